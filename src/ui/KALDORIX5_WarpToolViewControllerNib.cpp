#include "KALDORIX5_WarpToolViewController.h"
#include "ToolPanelNibParts.h"
#include "appkit/Bundle.h"

namespace {

// By WarpTransform: the edge and centre ovals, the bend, and the families
// after it, each about the centre line, the bottom and the top.
constexpr const char* kWarpTitles[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                                       "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22"};

}  // namespace

void addWarpToolViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("WarpToolViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, kToolPanelWidth, 196));
    addTransformButtons(nib, root, "wpBtn", kWarpTitles, 11, 190);
    addNumberRow(nib, root, 116, "Margin (%):", "marginRatio", false);
    auto& perspective =
        nib.add<appkit::Button>(root, makeRect(10, 88, 150, 22), "perspective_f", "perspective_fAction:");
    perspective.setButtonType(appkit::Button::Type::checkbox);
    perspective.setTitle("Perspective");
    addTraceBlock(nib, root, 60, kTraceKindTitles);
    addHelpButton(nib, root);
  });
}
