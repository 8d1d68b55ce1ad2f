// What is the Warp tool's own in a drag: a kind whose guard holds leaves the
// paths unwritten, so a drag of nothing but such steps leaves no undo step.
#include "AITool.h"
#include "ToolMouseTest.h"

namespace {

using WarpToolMouse = ToolMouseTest<WarpTool>;

TEST_F(WarpToolMouse, ADragAgainstThePerspectiveKindsDirectionChangesNothing) {
  auto paths = selectedShapes();
  record().transform = 0;  // edge oval about the centre line: stretches upward only
  record().perspective_f = 1;
  settle();
  const size_t steps = undoSteps();
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  ASSERT_EQ(host.mouseDrag({200, 450}), kNoErr);
  expectUntouched(paths, "downward");
  EXPECT_EQ(g->segmentBuffer, nullptr);
  ASSERT_EQ(host.mouseDrag({200, 560}), kNoErr);
  expectSingleTransforms(paths, false, "upward");
  ASSERT_EQ(host.mouseDrag({200, 440}), kNoErr);
  expectUntouched(paths, "downward again");
  ASSERT_EQ(host.mouseUp({200, 440}), kNoErr);
  EXPECT_EQ(undoSteps(), steps);
}

}  // namespace
