// The example script examples/neon.kx: Live Neon applied from the menu and
// its panel with one to three tracks, the luster, a shadow written into the
// fill and custom steps; one application recorded and played back, and its
// object's result art printed. What it prints and the SVG it saves are kept;
// KX_UPDATE_GOLDEN=1 rewrites the stored SVG after a change that is meant.
#include "ExampleScriptTest.h"

namespace {

using NeonExample = ExampleScript;

TEST_F(NeonExample, PrintsWhatThePanelKeptTheRecordedActionAndAResultAndSavesTheTubes) {
  EXPECT_EQ(run("neon.kx"),
            "panel KALDORIX5: Live Neon: shown, 260 x 632\n"
            "trackNum: \"1\"\n"
            "step: \"2\"\n"
            "contrastSlider: \"100\"\n"
            "Live Neon\n"
            "  Tracks: 1\n"
            "  Gradient Arc: 0 %\n"
            "  Contrast: 150 %\n"
            "  Auto Stroke Style: on\n"
            "  stSy: 3\n"
            "  Steps: \"5\"\n"
            "  Offset: 80 %\n"
            "  Angle: -45 deg\n"
            "  Luster: off\n"
            "  - Width: 50 %\n"
            "  - Gradient Arc: 0 %\n"
            "  - Contrast: 50 %\n"
            "  Shadow: off\n"
            "  - Tint: 70 %\n"
            "  - Reverse: on\n"
            "  - Offset: 4 pt\n"
            "  - Light Angle: 135 deg\n"
            "result tag:\n"
            "  path left 423.97 bottom 14.92 right 565.08 top 96.03 fill none stroke rgb(1,1,1) 1.11 opacity 1\n"
            "  path left 421.73 bottom 14.94 right 565.06 top 98.27 fill none stroke rgb(1,1,1) 3.33 opacity 1\n"
            "  path left 419.48 bottom 14.96 right 565.04 top 100.52 fill none stroke rgb(0.901,0.855,1) 5.56 opacity 1\n"
            "  path left 417.24 bottom 14.98 right 565.02 top 102.76 fill none stroke rgb(0.752,0.637,1) 7.78 opacity 1\n"
            "  path left 415 bottom 15 right 565 top 105 fill none stroke rgb(0.604,0.42,1) 10 opacity 1\n"
            "saved neon.svg\n");
  expectSvgAsKept("neon.svg", "neon-expected.svg");
}

}  // namespace
