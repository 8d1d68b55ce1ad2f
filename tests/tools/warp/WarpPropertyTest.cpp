// Every Warp kind, over lines, curves with inflections, closed and open paths,
// tiny and huge: the refitted path follows the source mapped point by point.
#include <gtest/gtest.h>

#include <cmath>

#include "AIErrors.h"
#include "RefitProperty.h"
#include "ToolEngineTest.h"
#include "tools/warp/WarpDrivers.h"

namespace {

// The members of a family anchored at the top edge stretch downward.
bool anchoredAtTop(int16_t kind) {
  return kind == 2 || kind == 5 || kind == 9 || kind == 12 || kind == 17 || kind == 20;
}

// A drag that every kind acts on: from 30 % of the frame's width, a bit along
// and 30 % of its height across.
void setDrag(const Frame& f, int16_t kind, bool horizontal) {
  AIRealRect bounds = boundsOf(f);
  double across = 0.3 * std::min(f.size, 1000.0) * (anchoredAtTop(kind) ? -1 : 1);
  AIRealPoint down = {AIReal(f.left + 0.3 * f.size), AIReal(f.bottom + 0.5 * f.size)};
  AIRealPoint current = {AIReal(f.left + 0.35 * f.size), AIReal(down.v + across)};
  g->bounds = horizontal ? transposed(bounds) : bounds;
  g->downPoint = horizontal ? transposed(down) : down;
  g->currentPoint = horizontal ? transposed(current) : current;
}

int32_t runDriver(TestPath path, int16_t kind, uint8_t perspective_f, bool horizontal) {
  return horizontal ? hrz_transformPath2_WpT(path.segments, path.closed, kind, 0.1, perspective_f)
                    : transformPath2_WpT(path.segments, path.closed, kind, 0.1, perspective_f);
}

// The refit's tolerance for a piece no longer than length, per coordinate.
double allowedDeviation(int16_t kind, double length) {
  double tolerance =
      kind >= 15 && kind <= 20 ? std::clamp(length / 100, 0.01, 0.1) : std::clamp(length / 100, 0.1, 1.0);
  return tolerance * std::sqrt(2.0);
}

class WarpKindProperty : public ToolEngineParamTest<int16_t> {};

TEST_P(WarpKindProperty, RefittedPathFollowsTheExactMapping) {
  const int16_t kind = GetParam();
  for (const TestPath& unit : unitPaths())
    for (const Frame& frame : kFrames)
      for (uint8_t perspective_f : {0, 1})
        for (bool horizontal : {false, true}) {
          SCOPED_TRACE(std::string(unit.name) + " " + frame.name + (perspective_f ? " perspective" : "") +
                       (horizontal ? " horizontal" : " vertical"));
          TestPath path = placed(unit, frame, horizontal);
          setDrag(frame, kind, horizontal);
          int32_t count = runDriver(path, kind, perspective_f, horizontal);
          ASSERT_GT(count, 0);
          WarpDrag drag;
          ASSERT_TRUE(horizontal ? hrz_setUpDrag_WpT(kind, 0.1, perspective_f, &drag)
                                 : setUpDrag_WpT(kind, 0.1, perspective_f, &drag));
          auto mapped = [&](AIRealPoint p) {
            EXPECT_EQ(drag.procedure(&p, drag.width, drag.offset, perspective_f), kNoErr);
            return p;
          };
          auto allowed = [&](double length) { return allowedDeviation(kind, length); };
          EXPECT_LE(worstDeviationRatio(path, g->segmentBuffer, count, mapped, allowed), kBetweenProbesAllowance);
        }
}

TEST_P(WarpKindProperty, HorizontalTwinIsTheVerticalWithTheAxesExchanged) {
  const int16_t kind = GetParam();
  const Frame& frame = kFrames[0];
  for (const TestPath& unit : unitPaths())
    for (uint8_t perspective_f : {0, 1}) {
      SCOPED_TRACE(std::string(unit.name) + (perspective_f ? " perspective" : ""));
      setDrag(frame, kind, false);
      int32_t count = runDriver(placed(unit, frame, false), kind, perspective_f, false);
      ASSERT_GT(count, 0);
      std::vector<AIPathSegment> vertical(g->segmentBuffer, g->segmentBuffer + count);
      setDrag(frame, kind, true);
      ASSERT_EQ(runDriver(placed(unit, frame, true), kind, perspective_f, true), count);
      expectTransposed(g->segmentBuffer, vertical);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, WarpKindProperty, ::testing::Range<int16_t>(0, kWarpTransformCount));

}  // namespace
