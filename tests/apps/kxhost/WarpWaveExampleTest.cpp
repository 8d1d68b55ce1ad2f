// The example script examples/warp-wave.kx: shapes dragged with the Warp and
// Wave tools, saved as the SVG file it must give (set KX_UPDATE_GOLDEN=1 to
// write the file anew).
#include "ExampleScriptTest.h"

namespace {

using WarpWaveExample = ExampleScript;

TEST_F(WarpWaveExample, GivesTheDrawingItGaveBefore) {
  EXPECT_EQ(run("warp-wave.kx"), "saved warp-wave.svg\n");
  expectSvgAsKept("warp-wave.svg", "warp-wave.svg");
  EXPECT_EQ(g->matchingArts, nullptr);
  EXPECT_EQ(g->segmentBuffer, nullptr);
}

}  // namespace
