// The example script examples/spacing.kx: Live Tiling, Live Frame and Live
// Generation applied from their panels, a Frame and a Generation recorded
// and played back. What it prints and the SVG it saves are kept (Same
// Sequence is on, so the drawing does not follow the clock);
// KX_UPDATE_GOLDEN=1 rewrites the stored SVG after a change that is meant.
#include "ExampleScriptTest.h"

namespace {

using SpacingExample = ExampleScript;

TEST_F(SpacingExample, PrintsWhatThePanelsKeptAndTheRecordedActionsAndSavesTheArt) {
  EXPECT_EQ(run("spacing.kx"),
            "panel KALDORIX5: Live Tiling: shown, 260 x 700\n"
            "hrzCopy: \"1000\"\n"
            "roundStyle: \"Counterclockwise\"\n"
            "Live Frame\n"
            "  Side H: 6\n"
            "  Side V: 4\n"
            "  Keep Angle: off\n"
            "  mvSt: 0\n"
            "  Sides Space: 150 %\n"
            "  Corner Space: 100 %\n"
            "  Corner Offset: 0 %\n"
            "  Draw at Corner: on\n"
            "  Cycling: 1 \"Counterclockwise\"\n"
            "Live Generation\n"
            "  Total: 40\n"
            "  mvSt: 0\n"
            "  Space: 80 %\n"
            "  Recurrent Rate: 92 %\n"
            "  Angle: 0 deg\n"
            "  Angle Increase: 20 deg\n"
            "  Stacking: 0 \"Above\"\n"
            "saved spacing.svg\n");
  expectSvgAsKept("spacing.svg", "spacing-expected.svg");
}

}  // namespace
