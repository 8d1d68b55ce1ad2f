/*
 * Builds the nib for the roughening panel by placing each control and giving it the outlet and
 * action names that the view controller registers. The order of the style cells and of the trace
 * titles carries meaning, since their positions are what the controller stores.
 */
#include "KALDORIX5_RoughToolViewController.h"
#include "ToolPanelNibParts.h"
#include "appkit/Bundle.h"
#include "tools/rough/RoughToolParams.h"

namespace {

// The Roughening numbering: no free trace.
constexpr const char* kRoughTraceKindTitles[] = {"Linear",         "Ease In",         "Ease Out",
                                                 "Linear, Return", "Ease In, Return", "Ease Out, Return"};
// Stops the build if a kind is added without a title, or a title without a kind; there are six
// now.
static_assert(std::size(kRoughTraceKindTitles) == kRoughTraceKindCount);

}  // namespace

void addRoughToolViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("RoughToolViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, kToolPanelWidth, 150));
    auto& style = nib.add<appkit::Matrix>(root, makeRect(10, 122, 160, 20), "roughStyle", "roughStyleAction:");
    // One row of two columns has to exist before the cells can be titled.
    style.renewRows(1, 2);
    style.cellAtRow(0, 0).title = "Line";
    style.cellAtRow(0, 1).title = "Curve";
    addNumberRow(nib, root, 94, "Radius:", "radius", false);
    auto& trace = nib.add<appkit::Button>(root, makeRect(10, 60, 80, 22), "trace_f", "trace_fAction:");
    trace.setButtonType(appkit::Button::Type::checkbox);
    trace.setTitle("Trace");
    auto& kinds = nib.add<appkit::PopUpButton>(root, makeRect(100, 60, 130, 22), "traceKind", "traceKindAction:");
    // Added in table order, so "Ease Out" at index 2 is stored as trace kind 2.
    for (const char* title : kRoughTraceKindTitles) kinds.addItemWithTitle(title);
    // Passes true where the radius row passes false; the controller has an outlet for
    // traceStepLabel but none for a radius label.
    addNumberRow(nib, root, 32, "Steps:", "traceStep", true);
    auto& seed = nib.add<appkit::Button>(root, makeRect(10, 6, 150, 22), "traceChangeRndSeed_f",
                                         "traceChangeRndSeed_fAction:");
    seed.setButtonType(appkit::Button::Type::checkbox);
    seed.setTitle("New random numbers");
    addHelpButton(nib, root);
  });
}
