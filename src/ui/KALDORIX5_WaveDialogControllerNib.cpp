/*
 * Lays out the Wave dialog's window, 640 by 300, with the shared drag rows first, then the cycle
 * row and the footer. The dialog controller finds the controls by the names given here.
 */
#include "KALDORIX5_WaveDialogController.h"
#include "appkit/Bundle.h"
#include "tools/wave/WaveDrivers.h"

namespace {

using appkit::makeRect;

constexpr double kWaveWidth = 640, kWaveHeight = 300, kWaveControlsWidth = 300;

}  // namespace

void addWaveDialogControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("WaveDialogController_US", [](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, kWaveWidth, kWaveHeight), "Wave");
    appkit::View& content = *window.contentView();
    double y = kWaveHeight - 36;
    addDragEffectRows(nib, content, "wpBtn", kWaveTransformCount, y);
    // The final true asks for a slider as well, which the controller expects as cycleSlider.
    addEffectValueRow(nib, content, y, "Cycle:", "cycle", true);
    addEffectDialogFooter(nib, content, kWaveWidth, kWaveHeight, kWaveControlsWidth);
  });
}
