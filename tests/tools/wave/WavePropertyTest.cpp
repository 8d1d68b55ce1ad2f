// Every Wave kind at a few cycles, over lines, curves with inflections, closed
// and open paths, tiny and huge: the refitted path follows the source mapped
// point by point.
#include <gtest/gtest.h>

#include <cmath>

#include "AIErrors.h"
#include "RefitProperty.h"
#include "ToolEngineTest.h"
#include "tools/wave/WaveDrivers.h"
#include "tools/wave/WaveProcedures.h"

namespace {

// With the limits in allowedDeviation, cycles 0.5 and 1 both meet the upper limit, and 2.5 falls
// below it for the wave kinds.
const double kCycles[] = {0.5, 1, 2.5};

// A drag from 30 % of the frame's width, a bit along and 30 % of its height
// across.
void setDrag(const Frame& f, bool horizontal) {
  AIRealRect bounds = boundsOf(f);
  AIRealPoint down = {AIReal(f.left + 0.3 * f.size), AIReal(f.bottom + 0.5 * f.size)};
  // The drag across stops growing at a frame size of 1000: a size of 200 gives 60, a size of 5000
  // still gives 300.
  AIRealPoint current = {AIReal(f.left + 0.35 * f.size), AIReal(down.v + 0.3 * std::min(f.size, 1000.0))};
  // The drag is worked out once for the vertical driver; the horizontal one gets the same bounds
  // and points with h and v exchanged.
  g->bounds = horizontal ? transposed(bounds) : bounds;
  g->downPoint = horizontal ? transposed(down) : down;
  g->currentPoint = horizontal ? transposed(current) : current;
}

// Both tests call setDrag first, then read as many segments from g->segmentBuffer as this returns.
int32_t runDriver(TestPath path, int16_t kind, double cycle, bool horizontal) {
  return horizontal ? hrz_transformPath2_WvT(path.segments, path.closed, kind, cycle)
                    : transformPath2_WvT(path.segments, path.closed, kind, cycle);
}

// The refit's tolerance, per coordinate.
double allowedDeviation(int16_t kind, double cycle) {
  // For a wave at cycle 2.5 this is 1 / 2.5 = 0.4; the coil at the same cycle is cut to 0.1.
  double tolerance = kind == kWaveSpiral ? std::clamp(1 / cycle, 0.01, 0.1) : std::clamp(1 / cycle, 0.05, 0.5);
  // A point off by the tolerance in both h and v lies sqrt(2) times as far away: 0.5 becomes about
  // 0.707.
  return tolerance * std::sqrt(2.0);
}

// The coil's squeeze along about the bounds' centre, as the driver makes it.
AIRealPoint squeezed(AIRealPoint p, const WaveDrag& drag, bool horizontal) {
  AIRealPoint centre = wave_source::gBoundsCenter;
  AIReal& along = horizontal ? p.v : p.h;
  const double about = horizontal ? centre.v : centre.h;
  // With a squeeze of 0.5 a point 40 from the centre ends 20 from it; the coordinate across stays
  // as it is.
  along = static_cast<AIReal>(about + (along - about) * drag.squeeze);
  return p;
}

class WaveKindProperty : public ToolEngineParamTest<int16_t> {};

TEST_P(WaveKindProperty, RefittedPathFollowsTheExactMapping) {
  const int16_t kind = GetParam();
  for (const TestPath& unit : unitPaths())
    for (const Frame& frame : kFrames)
      for (double cycle : kCycles)
        for (bool horizontal : {false, true}) {
          SCOPED_TRACE(std::string(unit.name) + " " + frame.name + " cycle " + std::to_string(cycle) +
                       (horizontal ? " horizontal" : " vertical"));
          TestPath path = placed(unit, frame, horizontal);
          setDrag(frame, horizontal);
          int32_t count = runDriver(path, kind, cycle, horizontal);
          ASSERT_GT(count, 0);
          // The driver has run by now; the same drag is set up again to get the procedure, offset
          // and squeeze for mapping the source directly.
          WaveDrag drag;
          ASSERT_TRUE(horizontal ? hrz_setUpDrag_WvT(kind, cycle, &drag) : setUpDrag_WvT(kind, cycle, &drag));
          auto mapped = [&](AIRealPoint p) {
            // The squeeze has to come before the procedure, which winds the already squeezed path.
            if (drag.squeeze != 1) p = squeezed(p, drag, horizontal);
            EXPECT_EQ(drag.procedure(&p, drag.halfWidth, drag.offset, cycle), kNoErr);
            return p;
          };
          auto allowed = [&](double) { return allowedDeviation(kind, cycle); };
          EXPECT_LE(worstDeviationRatio(path, g->segmentBuffer, count, mapped, allowed), kBetweenProbesAllowance);
        }
}

TEST_P(WaveKindProperty, HorizontalTwinIsTheVerticalWithTheAxesExchanged) {
  const int16_t kind = GetParam();
  const Frame& frame = kFrames[0];
  for (const TestPath& unit : unitPaths())
    for (double cycle : kCycles) {
      SCOPED_TRACE(std::string(unit.name) + " cycle " + std::to_string(cycle));
      setDrag(frame, false);
      int32_t count = runDriver(placed(unit, frame, false), kind, cycle, false);
      ASSERT_GT(count, 0);
      // Copied, because the horizontal run below writes its result into the same buffer.
      std::vector<AIPathSegment> vertical(g->segmentBuffer, g->segmentBuffer + count);
      setDrag(frame, true);
      ASSERT_EQ(runDriver(placed(unit, frame, true), kind, cycle, true), count);
      expectTransposed(g->segmentBuffer, vertical);
    }
}

// Range leaves out its end, so the last kind run is kWaveTransformCount - 1.
INSTANTIATE_TEST_SUITE_P(AllKinds, WaveKindProperty, ::testing::Range<int16_t>(0, kWaveTransformCount));

}  // namespace
