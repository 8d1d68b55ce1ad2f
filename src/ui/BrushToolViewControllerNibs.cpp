/*
 * Builds the nibs of the Craft and Broom panels from one shared set of controls, to which the
 * Broom adds a checkbox. The outlet and action names given here have to match those the panels'
 * controllers register, because the names are what connects a control to its controller.
 */
#include "KALDORIX5_BroomToolViewController.h"
#include "KALDORIX5_CraftToolViewController.h"
#include "ToolPanelNibParts.h"
#include "appkit/Bundle.h"

namespace {

// By CraftTransform.
constexpr const char* kBrushTitles[] = {"Move", "Step", "Scale", "Twirl"};
// By falloff exponent: 0 and 1 both fall off linearly.
constexpr const char* kResistTitles[] = {"Linear", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// The popup's index is sent as the falloff value itself, so the titles have to cover the choices
// one for one.
static_assert(std::size(kResistTitles) == kResistChoiceCount);

// The controls both panels have; the Broom's group switch goes beside the
// falloff.
void addBrushControls(appkit::NibBuilder& nib, appkit::View& root) {
  using appkit::makeRect;
  addTransformButtons(nib, root, "transBtn", kBrushTitles, 4, 174);
  auto& resist = nib.add<appkit::PopUpButton>(root, makeRect(100, 122, 80, 22), "resist", "resistAction:");
  for (const char* title : kResistTitles) resist.addItemWithTitle(title);
  addNumberRow(nib, root, 94, "Radius:", "radius", false);
  addTraceBlock(nib, root, 60, kTraceKindTitles);
  addHelpButton(nib, root);
}

}  // namespace

void addCraftToolViewControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("CraftToolViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(appkit::makeRect(0, 0, kToolPanelWidth, 180));
    addBrushControls(nib, root);
  });
}

void addBroomToolViewControllerNib(appkit::Bundle& bundle) {
  bundle.addNib("BroomToolViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(appkit::makeRect(0, 0, kToolPanelWidth, 180));
    addBrushControls(nib, root);
    // The falloff popup ends at x = 100 + 80 = 180, so the checkbox starts 5 points to its right
    // on the same row.
    auto& group = nib.add<appkit::Button>(root, appkit::makeRect(185, 122, 55, 22), "group_f", "group_fAction:");
    group.setButtonType(appkit::Button::Type::checkbox);
    group.setTitle("Group");
  });
}
