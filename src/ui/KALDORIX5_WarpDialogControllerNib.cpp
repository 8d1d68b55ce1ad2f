/*
 * Lays out the Warp dialog's window, 700 by 360, from the top down: the shared drag rows, the
 * margin row, the perspective checkbox and the footer. The names given to the controls are the
 * ones the dialog controller registers as outlets and actions.
 */
#include "KALDORIX5_WarpDialogController.h"
#include "appkit/Bundle.h"
#include "tools/warp/WarpDrivers.h"

namespace {

using appkit::makeRect;

constexpr double kWarpWidth = 700, kWarpHeight = 360, kWarpControlsWidth = 340;
constexpr double kWarpLeft = 12;

}  // namespace

void addWarpDialogControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("WarpDialogController_US", [](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, kWarpWidth, kWarpHeight), "Warp");
    appkit::View& content = *window.contentView();
    double y = kWarpHeight - 36;
    addDragEffectRows(nib, content, "wpBtn", kWarpTransformCount, y);
    // The final false goes with the controller having no marginRatioSlider outlet; the Wave dialog
    // passes true for its cycle row.
    addEffectValueRow(nib, content, y, "Margin (%):", "marginRatio", false);
    // Moves down one 26-point row before the 22-point checkbox is placed.
    y -= 26;
    auto& perspective =
        nib.add<appkit::Button>(content, makeRect(kWarpLeft, y, 120, 22), "perspective_f", "perspective_fAction:");
    perspective.setButtonType(appkit::Button::Type::checkbox);
    perspective.setTitle("Perspective");
    addEffectDialogFooter(nib, content, kWarpWidth, kWarpHeight, kWarpControlsWidth);
  });
}
