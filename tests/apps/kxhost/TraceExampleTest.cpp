// The example script examples/trace.kx: trace copies of the Warp, Wave and
// Lens tools, saved as the SVG file it must give (set KX_UPDATE_GOLDEN=1 to
// write the file anew).
#include "ExampleScriptTest.h"

namespace {

using TraceExample = ExampleScript;

TEST_F(TraceExample, GivesTheDrawingItGaveBefore) {
  EXPECT_EQ(run("trace.kx"),
            "layer \"Layer 4\": 1 art current\n"
            "layer \"Layer 3\": 1 art\n"
            "layer \"Layer 2\": 1 art\n"
            "layer \"Layer 1\": 22 art\n"
            "saved trace.svg\n");
  expectSvgAsKept("trace.svg", "trace.svg");
  EXPECT_EQ(g->matchingArts, nullptr);
  EXPECT_EQ(g->segmentBuffer, nullptr);
  for (const kxhost::BlockInfo& b : plugin.host.blocks().live()) EXPECT_NE(b.name, "g buffer for trace");
}

}  // namespace
