/*
 * Builds the lens panel's views and registers them under the name that
 * KALDORIX5_LensToolViewController passes to its base class. The control names given here are the
 * ones its constructor looks up, so both must change together.
 */
#include "KALDORIX5_LensToolViewController.h"
#include "ToolPanelNibParts.h"
#include "appkit/Bundle.h"

namespace {

// By LensTransform.
constexpr const char* kLensTitles[] = {"Fish-eye", "Lupe", "Twirl", "Optical"};

}  // namespace

void addLensToolViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("LensToolViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, kToolPanelWidth, 250));
    // The count must agree with the titles above, whose order is also the kind number that
    // updateTransformItems compares against.
    addTransformButtons(nib, root, "transBtn", kLensTitles, 4, 244);
    // The four kinds' boxes lie on one another: only the chosen one shows.
    const appkit::Rect boxFrame = makeRect(0, 160, kToolPanelWidth, 60);
    auto& fishEye = nib.add<appkit::Box>(root, boxFrame, "fishEyeLensBox");
    addNumberRow(nib, fishEye, 30, "Amount (%):", "fishEyeAmount", false);
    auto& lupe = nib.add<appkit::Box>(root, boxFrame, "lupeLensBox");
    addNumberRow(nib, lupe, 30, "Zoom (%):", "lupeAmount", false);
    auto& twirl = nib.add<appkit::Box>(root, boxFrame, "twirlLensBox");
    addNumberRow(nib, twirl, 30, "Angle (deg):", "twirlAmount", false);
    addNumberRow(nib, twirl, 4, "Cycles:", "twirlCycle", false);
    auto& optical = nib.add<appkit::Box>(root, boxFrame, "opticalLensBox");
    addNumberRow(nib, optical, 30, "Width (%):", "opticalAmountH", false);
    addNumberRow(nib, optical, 4, "Height (%):", "opticalAmountV", false);
    // The checkbox is a child of the optical box, so it is hidden together with it.
    auto& group = nib.add<appkit::Button>(optical, makeRect(190, 30, 50, 22), "group_f", "group_fAction:");
    group.setButtonType(appkit::Button::Type::checkbox);
    group.setTitle("Group");
    // The area rows hang on the root rather than on a kind's box, so they stay visible whichever
    // lens is chosen.
    addNumberRow(nib, root, 130, "Width:", "areaSizeH", false);
    addNumberRow(nib, root, 104, "Height:", "areaSizeV", false);
    addTraceBlock(nib, root, 60, kTraceKindTitles);
    addHelpButton(nib, root);
  });
}
