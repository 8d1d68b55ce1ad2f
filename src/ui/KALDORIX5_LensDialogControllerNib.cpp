/*
 * Builds the lens dialog's window from top to bottom: the kind buttons, the stacked kind boxes,
 * the centre and size rows, then style, reset and outline. A running y is lowered before each new
 * row, so moving one row shifts those below it. The outlet and action names must match those bound
 * in the controller's constructor.
 */
#include "KALDORIX5_LensDialogController.h"
#include "appkit/Bundle.h"

namespace {

using appkit::makeRect;

// The controls take the left 340 of the 700 wide window.
constexpr double kLensWidth = 700, kLensHeight = 440, kLensControlsWidth = 340;
constexpr double kLensLeft = 12, kLensFieldLeft = 140, kLensRow = 26;

}  // namespace

void addLensDialogControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("LensDialogController_US", [](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, kLensWidth, kLensHeight), "Lens");
    appkit::View& content = *window.contentView();
    // The first row lies at 440 - 36 = 404; y falls from there.
    double y = kLensHeight - 36;
    const char* const kinds[] = {"Fish-eye", "Magnifier", "Twirl", "Optical"};
    for (int k = 0; k < 4; ++k) {
      const std::string name = "transBtn0" + std::to_string(k + 1);
      // The x positions are 12, 92, 172 and 252, so the last button ends at 328, 12 short of the
      // controls' width. The order of the titles is the order of the kinds.
      nib.add<appkit::Button>(content, makeRect(kLensLeft + k * 80, y, 76, 24), name, name + "Action:").setTitle(kinds[k]);
    }
    // At 404 - 64 = 340 a box 56 high ends at 396, which leaves 8 below the buttons.
    y -= 64;
    // The four kinds' boxes lie on one another: one shows at a time.
    const appkit::Rect boxFrame = makeRect(kLensLeft, y, kLensControlsWidth - 2 * kLensLeft, 56);
    // Returns the box as a view, so that rows can be placed inside it with y counted from its own
    // origin: 28 for the upper row, 2 for the lower.
    auto box = [&](const char* outlet, const char* title) -> appkit::View& {
      auto& b = nib.add<appkit::Box>(content, boxFrame, outlet);
      b.setTitle(title);
      return b;
    };
    addEffectValueRow(nib, box("fishEyeLensBox", "Fish-eye"), 28, "Amount (%):", "fishEyeAmount", true);
    addEffectValueRow(nib, box("lupeLensBox", "Magnifier"), 28, "Amount (%):", "lupeAmount", true);
    appkit::View& twirl = box("twirlLensBox", "Twirl");
    addEffectValueRow(nib, twirl, 28, "Angle (\xC2\xB0):", "twirlAmount", true);
    // The last argument is false for the repeat and optical rows, the ones for which the
    // controller binds no slider.
    addEffectValueRow(nib, twirl, 2, "Repeat:", "twirlCycle", false);
    appkit::View& optical = box("opticalLensBox", "Optical");
    addEffectValueRow(nib, optical, 28, "Horizontal (%):", "opticalAmountH", false);
    addEffectValueRow(nib, optical, 2, "Vertical (%):", "opticalAmountV", false);
    auto& group = nib.add<appkit::Button>(optical, makeRect(kLensFieldLeft + 100, 28, 80, 22), "group_f", "group_fAction:");
    group.setButtonType(appkit::Button::Type::checkbox);
    group.setTitle("Group");
    y -= kLensRow;
    addEffectValueRow(nib, content, y, "Center H (%):", "centerRatioH", true);
    y -= kLensRow;
    addEffectValueRow(nib, content, y, "Center V (%):", "centerRatioV", true);
    y -= kLensRow;
    addEffectValueRow(nib, content, y, "Width (%):", "sizeRatioH", true);
    y -= kLensRow;
    addEffectValueRow(nib, content, y, "Height (%):", "sizeRatioV", true);
    y -= kLensRow;
    auto& style = nib.add<appkit::Matrix>(content, makeRect(kLensLeft, y, 200, 22), "lensStyle", "lensStyleAction:");
    // One row of two cells: the controller stores the column as the lens style, so swapping the
    // cells would change what saved values mean.
    style.renewRows(1, 2);
    style.cellAtRow(0, 0).title = "Bounds";
    style.cellAtRow(0, 1).title = "Diagonal";
    nib.add<appkit::Button>(content, makeRect(kLensLeft + 210, y, 100, 22), "resetArea", "resetAreaAction:")
        .setTitle("Reset Area");
    y -= kLensRow;
    auto& outline = nib.add<appkit::Button>(content, makeRect(kLensLeft, y, 150, 22), "showLens_f", "showLens_fAction:");
    outline.setButtonType(appkit::Button::Type::checkbox);
    outline.setTitle("Show Lens Area");
    // The footer is given the full window size along with the controls' width, not the running y.
    addEffectDialogFooter(nib, content, kLensWidth, kLensHeight, kLensControlsWidth);
  });
}
