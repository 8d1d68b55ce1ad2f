// The example script examples/brushes.kx: shapes worked with the Lens, Craft,
// Roughening and Broom tools, saved as the SVG file it must give (set
// KX_UPDATE_GOLDEN=1 to write the file anew).
#include "ExampleScriptTest.h"

namespace {

using BrushesExample = ExampleScript;

TEST_F(BrushesExample, GivesTheDrawingItGaveBefore) {
  EXPECT_EQ(run("brushes.kx"),
            "areaSizeH: \"180 pt\"\n"
            "anchors wave: 4 open\n"
            "  0: 300 200 in 300 200 out 330 250 corner\n"
            "  1: 400 200 in 365 225 out 435 175 smooth\n"
            "  2: 500 200 in 470 150 out 560 300 smooth\n"
            "  3: 680 200 in 620 300 out 680 200 corner\n"
            "radius: \"90 pt\"\n"
            "saved brushes.svg\n");
  expectSvgAsKept("brushes.svg", "brushes.svg");
  EXPECT_EQ(g->matchingArts, nullptr);
  EXPECT_EQ(g->segmentBuffer, nullptr);
  EXPECT_EQ(g->feedbackArt, nullptr);
}

}  // namespace
