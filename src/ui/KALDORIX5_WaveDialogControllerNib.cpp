#include "KALDORIX5_WaveDialogController.h"
#include "appkit/Bundle.h"
#include "tools/wave/WaveDrivers.h"

namespace {

using appkit::makeRect;

constexpr double kWidth = 640, kHeight = 300, kControlsWidth = 300;
constexpr double kLeft = 12, kFieldLeft = 140;

}  // namespace

void addWaveDialogControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("WaveDialogController_US", [](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, kWidth, kHeight), "Wave");
    appkit::View& content = *window.contentView();
    double y = kHeight - 36;
    addDragEffectRows(nib, content, "wpBtn", kWaveTransformCount, y);
    auto& label = nib.add<appkit::TextField>(content, makeRect(kLeft, y, kFieldLeft - kLeft, 22));
    label.setEditable(false);
    label.setBezeled(false);
    label.setStringValue("Cycle:");
    nib.add<TvLmKdX5TextField>(content, makeRect(kFieldLeft, y, 70, 22), "cycle", "cycleAction:")
        .setSendsActionOnEndEditing(true);
    nib.add<appkit::Stepper>(content, makeRect(kFieldLeft + 73, y, 15, 22), "cycleStepper", "cycleAction:");
    nib.add<appkit::Slider>(content, makeRect(kFieldLeft + 95, y, 150, 22), "cycleSlider", "cycleAction:");
    addEffectDialogFooter(nib, content, kWidth, kHeight, kControlsWidth);
  });
}
