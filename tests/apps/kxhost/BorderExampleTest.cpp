// The example script examples/border.kx: Live Border applied in its styles
// from the menu and the panel, one application recorded and played back. What
// it prints and the SVG it saves are kept; KX_UPDATE_GOLDEN=1 rewrites the
// stored SVG after a change that is meant.
#include "ExampleScriptTest.h"

namespace {

using BorderExample = ExampleScript;

TEST_F(BorderExample, PrintsWhatThePanelKeptAndTheRecordedActionAndSavesTheBorders) {
  EXPECT_EQ(run("border.kx"),
            "panel KALDORIX5: Live Border: shown, 260 x 424\n"
            "step: \"1000\"\n"
            "brightness: \"-100\"\n"
            "brightness: \"-60\"\n"
            "Live Border\n"
            "  Style: 1 \"Inside\"\n"
            "  Gradient Arc: 100 %\n"
            "  Reverse: on\n"
            "  Auto Stroke Style: on\n"
            "  stSy: 1\n"
            "  Steps: \"Auto (Mid)\"\n"
            "  Offset: 0 %\n"
            "  Angle: -45 deg\n"
            "  Shadow:  off\n"
            "saved border.svg\n");
  expectSvgAsKept("border.svg", "border-expected.svg");
}

}  // namespace
