#include "KALDORIX5_WarpDialogController.h"
#include "appkit/Bundle.h"
#include "tools/warp/WarpDrivers.h"

namespace {

using appkit::makeRect;

constexpr double kWidth = 700, kHeight = 360, kControlsWidth = 340;
constexpr double kLeft = 12;

}  // namespace

void addWarpDialogControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("WarpDialogController_US", [](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, kWidth, kHeight), "Warp");
    appkit::View& content = *window.contentView();
    double y = kHeight - 36;
    addDragEffectRows(nib, content, "wpBtn", kWarpTransformCount, y);
    addEffectValueRow(nib, content, y, "Margin (%):", "marginRatio", false);
    y -= 26;
    auto& perspective =
        nib.add<appkit::Button>(content, makeRect(kLeft, y, 120, 22), "perspective_f", "perspective_fAction:");
    perspective.setButtonType(appkit::Button::Type::checkbox);
    perspective.setTitle("Perspective");
    addEffectDialogFooter(nib, content, kWidth, kHeight, kControlsWidth);
  });
}
