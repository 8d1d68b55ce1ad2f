// The example script examples/shading.kx: Live Shadow, Cutout and Emboss
// applied from their panels, a Shadow's result printed, an Emboss recorded
// and played back. What it prints and the SVG it saves are kept;
// KX_UPDATE_GOLDEN=1 rewrites the stored SVG after a change that is meant.
#include "ExampleScriptTest.h"

namespace {

using ShadingExample = ExampleScript;

TEST_F(ShadingExample, PrintsWhatThePanelsKeptTheShadowsPartsAndTheRecordedAction) {
  // The overlap group on top: the shifted copy over the clipping outline;
  // then the unchanged disc and the drop copy.
  EXPECT_EQ(run("shading.kx"),
            "transparency: \"50\"\n"
            "result disc:\n"
            "  path left 206.49 bottom 319.51 right 350.49 top 423.51 fill cmyk(0,0.7,1,0.042) "
            "stroke cmyk(0,0.633,0.917,0.092) 4 opacity 1\n"
            "  path left 200 bottom 330 right 340 top 430 fill none stroke none opacity 1 clip\n"
            "  path left 198 bottom 328 right 342 top 432 fill cmyk(0,0.6,0.9,0) stroke cmyk(0,0.8,1,0.3) 4 opacity 1\n"
            "  path left 206.49 bottom 319.51 right 350.49 top 423.51 fill cmyk(0,0.2,0.3,0.167) "
            "stroke cmyk(0,0.267,0.333,0.267) 4 opacity 1\n"
            "step: \"1\"\n"
            "Live Emboss\n"
            "  Style: 2 \"Shadow Only\"\n"
            "  Contrast: 66.67 %\n"
            "  Offset: 4 pt\n"
            "  Light Angle: 135 deg\n"
            "  Reverse: on\n"
            "  Steps: 4\n"
            "saved shading.svg\n");
  expectSvgAsKept("shading.svg", "shading-expected.svg");
}

}  // namespace
