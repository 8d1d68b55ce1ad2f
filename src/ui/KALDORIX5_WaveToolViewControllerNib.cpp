/*
 * Lays out the Wave tool's panel in a view 150 points high: the kind buttons at the top, then the
 * cycle row, the trace block and the help button. The names match the outlets, action and button
 * prefix that the view controller registers.
 */
#include "KALDORIX5_WaveToolViewController.h"
#include "ToolPanelNibParts.h"
#include "appkit/Bundle.h"

namespace {

// By WaveTransform.
constexpr const char* kWaveTitles[] = {"1", "2", "3", "4", "5"};

// The Wave numbering, with one wave period after the free trace.
constexpr const char* kWaveTraceKindTitles[] = {"Free",     "One Period",     "Linear",          "Ease In",
                                                "Ease Out", "Linear, Return", "Ease In, Return", "Ease Out, Return"};

}  // namespace

void addWaveToolViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("WaveToolViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, kToolPanelWidth, 150));
    addTransformButtons(nib, root, "transBtn", kWaveTitles, 5, 144);
    addNumberRow(nib, root, 92, "Cycles:", "cycle", false);
    // Wave passes its own titles because "One Period" comes second and moves the later kinds down
    // by one: "Linear" is at index 2, counted from 0. The order has to follow the trace kind
    // numbers in the record.
    addTraceBlock(nib, root, 60, kWaveTraceKindTitles);
    addHelpButton(nib, root);
  });
}
