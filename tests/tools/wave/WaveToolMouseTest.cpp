// The Wave coil in a drag: its driver squeezes its own copy of each path, so
// every step still starts from the untouched path and the art is never scaled.
#include "AITool.h"
#include "ToolMouseTest.h"

namespace {

using WaveToolMouse = ToolMouseTest<WaveTool>;

TEST_F(WaveToolMouse, TheCoilWindsTheUntouchedPathsAtEveryStep) {
  auto paths = selectedShapes();
  record().transform = kWaveSpiral;
  record().cycle = 1.5;
  ASSERT_EQ(host.mouseDown({200, 500}), kNoErr);
  ASSERT_EQ(host.mouseDrag({210, 540}), kNoErr);
  expectSingleTransforms(paths, false, "first step");
  ASSERT_EQ(host.mouseDrag({230, 500}), kNoErr);
  expectSingleTransforms(paths, false, "no drag across: only squeezed");
  ASSERT_FALSE(same(segmentsOf(paths[3].art), paths[3].source));
  ASSERT_EQ(host.mouseDrag({260, 470}, kToolModifierOption), kNoErr);
  expectSingleTransforms(paths, true, "horizontal coil");
  ASSERT_EQ(host.mouseUp({260, 470}, kToolModifierDiscard), kNoErr);
  expectUntouched(paths, "discarded");
}

}  // namespace
