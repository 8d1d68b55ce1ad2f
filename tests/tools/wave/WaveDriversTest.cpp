#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/wave/WaveDrivers.h"
#include "tools/wave/WaveProcedures.h"

namespace {


// Bounds 400 wide and 200 high (base ratio 0.005, centre (300, 200), half
// width 200); the drag starts at (200, 150) and ends at h = 250.
const AIRealRect kBounds = {100, 300, 500, 100};
constexpr double kCycle = 2;

void dragTo(double dv, const AIRealRect& bounds = kBounds, double h = 250) {
  g->bounds = bounds;
  g->downPoint = {200, 150};
  g->currentPoint = {static_cast<AIReal>(h), static_cast<AIReal>(150 + dv)};
}

struct KindRow {
  int16_t kind;
  WavePointProc procedure;
  double originH, originV, ratio, halfWidth;
  int sign;  // of the offset against the drag
};

const KindRow kRows[] = {
    {0, transCenterWaveProc_WvT, 250, 200, 0.005, 200, 1},
    {1, transCenterWaveProc_WvT, 250, 100, 0.0025, 200, 1},
    {2, transCenterWaveProc_WvT, 250, 300, 0.0025, 200, -1},
    {3, transWaveProc_WvT, 250, 200, 1, 200, 1},
    {4, transSpiralProc_WvT, 300, 200, 0.3185 / kCycle, 200 / (std::numbers::pi * kCycle), 1},
};

void PrintTo(const KindRow& row, std::ostream* os) { *os << "kind " << row.kind; }

class WaveKindSetUp : public ToolEngineParamTest<KindRow> {};

TEST_P(WaveKindSetUp, SetsOriginRatioHalfWidthAndOffset) {
  const KindRow& row = GetParam();
  dragTo(40);
  WaveDrag drag;
  ASSERT_TRUE(setUpDrag_WvT(row.kind, kCycle, &drag));
  EXPECT_EQ(drag.procedure, row.procedure);
  EXPECT_DOUBLE_EQ(wave_source::gOrgPoint.h, row.originH);
  EXPECT_DOUBLE_EQ(wave_source::gOrgPoint.v, row.originV);
  EXPECT_DOUBLE_EQ(wave_source::gBoundsCenter.h, 300);
  EXPECT_DOUBLE_EQ(wave_source::gBoundsCenter.v, 200);
  EXPECT_DOUBLE_EQ(wave_source::gDragRatio, row.ratio);
  // The refit's own copy, the drag point with it.
  EXPECT_TRUE(drag.step.origin.h == wave_source::gOrgPoint.h && drag.step.origin.v == wave_source::gOrgPoint.v);
  EXPECT_TRUE(drag.step.centre.h == 300 && drag.step.centre.v == 200);
  EXPECT_EQ(drag.step.dragRatio, wave_source::gDragRatio);
  EXPECT_TRUE(drag.step.current.h == 250 && drag.step.current.v == 190);
  EXPECT_DOUBLE_EQ(drag.halfWidth, row.halfWidth);
  EXPECT_DOUBLE_EQ(drag.squeeze, row.kind == 4 ? 1 / (std::numbers::pi * kCycle) : 1);
  EXPECT_TRUE(drag.offset.h == 0 && drag.offset.v == row.sign * 40);
}

// A step's refits may run on the workers while the host's thread goes on: they
// read the step they were handed, not what the next step sets up.
TEST_P(WaveKindSetUp, TheRefitReadsItsStepNotTheNextOne) {
  const KindRow& row = GetParam();
  const std::vector<AIPathSegment> path = {corner(120, 180), corner(300, 260), corner(480, 150)};
  dragTo(40);
  WaveDrag drag;
  ASSERT_TRUE(setUpDrag_WvT(row.kind, kCycle, &drag));
  const auto refit = [&] {
    std::vector<AIPathSegment> source = path, out(kSegmentBufferCount);
    out.resize(size_t(std::max(0, refitDrag_WvT(drag, row.kind, kCycle, false, source, false, out.data()))));
    return out;
  };
  const std::vector<AIPathSegment> handed = refit();
  ASSERT_GE(handed.size(), path.size());
  dragTo(-70, {0, 90, 60, 10}, 20);
  WaveDrag next;
  ASSERT_TRUE(setUpDrag_WvT(row.kind, 0.5, &next));
  const std::vector<AIPathSegment> after = refit();
  ASSERT_EQ(after.size(), handed.size());
  EXPECT_TRUE(std::equal(after.begin(), after.end(), handed.begin(), sameSegment));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, WaveKindSetUp, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "kind" + std::to_string(info.param.kind); });

// What a driver did with a path: "none" (0: the path stays unwritten), "kept"
// (written with its pieces as they were, the open ends retracted), "squeezed"
// (the same after the coil's squeeze along) or "moved".
std::string outcome(const std::vector<AIPathSegment>& before, int32_t count, bool horizontal) {
  if (count == 0) return "none";
  if (count != static_cast<int32_t>(before.size())) return "moved";
  auto alongOf = [&](const AIRealPoint& p) { return double(horizontal ? p.v : p.h); };
  const AIRealRect& b = g->bounds;
  const double centre = horizontal ? (b.top + b.bottom) / 2.0 : (b.left + b.right) / 2.0;
  for (const char* name : {"kept", "squeezed"}) {
    bool same = true;
    for (int32_t k = 0; k < count; ++k) {
      AIPathSegment expected = before[k];
      if (k == 0) expected.in = expected.p;
      if (k == count - 1) expected.out = expected.p;
      const AIPathSegment& got = g->segmentBuffer[k];
      const std::pair<AIRealPoint, AIRealPoint> points[] = {
          {expected.p, got.p}, {expected.in, got.in}, {expected.out, got.out}};
      for (auto [e, o] : points) {
        double along = alongOf(e), acrossE = horizontal ? e.h : e.v, acrossO = horizontal ? o.h : o.v;
        if (name == std::string("squeezed")) along = centre + (along - centre) / (std::numbers::pi * kCycle);
        same &= std::abs(alongOf(o) - along) <= kRealSlack * 100 && std::abs(acrossO - acrossE) <= kRealSlack * 100;
      }
    }
    if (same) return name;
  }
  return "moved";
}

// A situation a Wave drag can meet, for the vertical driver; the horizontal
// twin meets it with everything transposed.
struct Situation {
  const char* name;
  AIRealRect bounds;
  std::vector<AIPathSegment> path;
  double dv;
  double cycle;
};

const std::vector<AIPathSegment> kCurve = {smooth(120, 150, 20, 30), smooth(300, 260, 40, 0),
                                           smooth(480, 120, 10, -20)};

const Situation kSituations[] = {
    {"a drag", kBounds, kCurve, 40, kCycle},
    {"no drag across", kBounds, kCurve, 0, kCycle},
    {"a cycle of 0", kBounds, kCurve, 40, 0},
    {"no width", {300, 300, 300, 100}, {corner(300, 100), corner(300, 200), corner(300, 300)}, 40, kCycle},
    // Handles along the line: a straight piece would get handles at its thirds.
    {"no height",
     {100, 200, 500, 200},
     {smooth(100, 200, 30, 0), smooth(250, 200, 50, 0), smooth(500, 200, 30, 0)},
     40,
     kCycle},
    {"no width and no height", {300, 200, 300, 200}, {corner(300, 200), corner(300, 200)}, 40, kCycle},
};

struct GuardRow {
  int16_t kind;
  // The outcome in each situation, in order.
  std::vector<std::string> outcomes;
};

const GuardRow kGuardRows[] = {
    // The centre waves stretch about a line the flat path lies on.
    {0, {"moved", "kept", "kept", "none", "kept", "none"}},
    {1, {"moved", "kept", "kept", "none", "kept", "none"}},
    {2, {"moved", "kept", "kept", "none", "kept", "none"}},
    {3, {"moved", "kept", "kept", "none", "moved", "none"}},
    // Without a drag across the coil is still squeezed along.
    {4, {"moved", "squeezed", "kept", "none", "moved", "none"}},
};

void PrintTo(const GuardRow& row, std::ostream* os) { *os << "kind " << row.kind; }

class WaveKindGuard : public ToolEngineParamTest<GuardRow> {};

TEST_P(WaveKindGuard, EachSituationGivesItsOutcomeInBothDrivers) {
  const GuardRow& row = GetParam();
  for (size_t k = 0; k < std::size(kSituations); ++k) {
    const Situation& s = kSituations[k];
    SCOPED_TRACE(s.name);
    dragTo(s.dv, s.bounds);
    std::vector<AIPathSegment> source = s.path;
    EXPECT_EQ(outcome(s.path, transformPath2_WvT(source, false, row.kind, s.cycle), false), row.outcomes[k]);

    std::vector<AIPathSegment> transposedPath;
    for (const AIPathSegment& segment : s.path) transposedPath.push_back(transposed(segment));
    g->bounds = transposed(g->bounds);
    g->downPoint = transposed(g->downPoint);
    g->currentPoint = transposed(g->currentPoint);
    source = transposedPath;
    EXPECT_EQ(outcome(transposedPath, hrz_transformPath2_WvT(source, false, row.kind, s.cycle), true), row.outcomes[k])
        << "horizontal";
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, WaveKindGuard, ::testing::ValuesIn(kGuardRows),
                         [](const auto& info) { return "kind" + std::to_string(info.param.kind); });

using WaveDriver = ToolEngineTest;

TEST_F(WaveDriver, TheBaseRatioComesFromTheHeightWithinItsLimits) {
  struct Case {
    AIRealRect bounds;
    double ratio;
  };
  const Case cases[] = {{{100, 200, 500, 200}, 10}, {{100, 2100, 500, 100}, 0.001}, {{100, 100.05, 500, 100}, 10}};
  for (const Case& c : cases) {
    dragTo(40, c.bounds);
    WaveDrag drag;
    ASSERT_TRUE(setUpDrag_WvT(0, kCycle, &drag));
    EXPECT_DOUBLE_EQ(wave_source::gDragRatio, c.ratio);
  }
}

TEST_F(WaveDriver, KindsOutsideTheTableDoNothing) {
  for (int16_t kind : {int16_t(-1), int16_t(5), int16_t(32767), int16_t(-32768)}) {
    dragTo(40);
    WaveDrag drag;
    EXPECT_FALSE(setUpDrag_WvT(kind, kCycle, &drag)) << kind;
    EXPECT_FALSE(hrz_setUpDrag_WvT(kind, kCycle, &drag)) << kind;
    std::vector<AIPathSegment> source = kCurve;
    EXPECT_EQ(transformPath2_WvT(source, false, kind, kCycle), 0) << kind;
    EXPECT_EQ(hrz_transformPath2_WvT(source, false, kind, kCycle), 0) << kind;
  }
}

TEST_F(WaveDriver, TheWaveGoesOnBeyondTheBoundsWithTheSamePeriod) {
  // Kind 3 at cycle 1: a period of 2 hw = 400; the crest at the drag point.
  dragTo(40, kBounds, 300);
  std::vector<AIPathSegment> source = {corner(-500, 200), corner(1100, 200)};
  int32_t count = transformPath2_WvT(source, false, 3, 1);
  ASSERT_GT(count, 2);
  for (int32_t k = 0; k < count; ++k) {
    const AIPathSegment& s = g->segmentBuffer[k];
    EXPECT_NEAR(s.p.v, 200 + 40 * std::cos(std::numbers::pi * std::abs(s.p.h - 300) / 200), kRealSlack * 1e3) << s.p.h;
    EXPECT_TRUE(s.corner);
  }
  EXPECT_NEAR(g->segmentBuffer[0].p.v, 240, kRealSlack * 1e3);
}

TEST_F(WaveDriver, TheCoilTakesTheBoundsEdgesAboutTheDragAboveAndBelow) {
  // No sideways move since mouse-down: the coil is not turned past the centre.
  dragTo(40, kBounds, 300);
  g->downPoint.h = 300;
  std::vector<AIPathSegment> source = {corner(100, 200), corner(300, 200), corner(500, 200)};
  int32_t count = transformPath2_WvT(source, false, 4, 1);
  ASSERT_GT(count, 2);
  const AIPathSegment *first = g->segmentBuffer, *last = g->segmentBuffer + count - 1;
  EXPECT_NEAR(first->p.v, 200 - 40 * 0.3185 * std::numbers::pi, kRealSlack * 1e3);
  EXPECT_NEAR(last->p.v, 200 + 40 * 0.3185 * std::numbers::pi, kRealSlack * 1e3);
  // Both ends come round to the coil's axis.
  EXPECT_NEAR(first->p.h, 300, kRealSlack * 1e3);
  EXPECT_NEAR(last->p.h, 300, kRealSlack * 1e3);
}

TEST_F(WaveDriver, ADragThatWouldMakeInfinitiesLeavesThePath) {
  std::vector<AIPathSegment> far = {corner(150, 1e300), corner(450, 150)};
  for (double dv : {1e308, double(NAN)}) {
    dragTo(dv);
    std::vector<AIPathSegment> source = far;
    EXPECT_EQ(transformPath2_WvT(source, false, 0, kCycle), 0) << dv;
  }
}

}  // namespace
