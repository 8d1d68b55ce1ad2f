// The Lens drivers: a path rebuilt through the refit follows the mapped curve
// inside the lens, is left as it was outside it, and neutral or degenerate
// lenses leave it alone.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "AIErrors.h"
#include "AreaPaths.h"
#include "RefitProperty.h"
#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/common/BezierRefit.h"
#include "tools/lens/LensDrivers.h"
#include "tools/lens/LensProcedures.h"

namespace {

constexpr AIRealPoint kSize = {160, 120};

// The lens about (150, 150): the cursor at the area's lower right corner.
void placeLens() {
  // The cursor lies half of kSize from the centre, at 150 + 80 and 150 - 60, so v grows upwards.
  g->areaCenter = {150, 150};
  g->currentPoint = {230, 90};
}

// The fields up to cycle go to the driver; procedure and amount name the point mapping that the
// driver's result must match.
struct KindRow {
  const char* name;
  int16_t kind;
  double fishEye, lupe, twirl;
  int16_t cycle;
  LensPointProc procedure;
  double amount;
};

void PrintTo(const KindRow& r, std::ostream* os) { *os << r.name; }

// For kind 0 the sign of fishEye decides between the two fish-eye procedures, and for kind 2 a
// cycle above 1 calls for the repeated twirl.
const KindRow kKinds[] = {
    {"bulge", 0, 0.6, 1, 0, 1, transPositiveFishEyeProc_LnT, 0.6},
    {"pinch", 0, -1, 1, 0, 1, transNegativeFishEyeProc_LnT, -1},
    {"twirl", 2, 0, 1, std::numbers::pi, 1, transTwirlProc_LnT, std::numbers::pi},
    {"repeated twirl", 2, 0, 1, std::numbers::pi, 3, transRepTwirlProc_LnT, std::numbers::pi},
};

class LensDriver : public ToolEngineParamTest<KindRow> {};

TEST_P(LensDriver, FollowsTheMappedCurveWithinTheTolerance) {
  const KindRow& row = GetParam();
  placeLens();
  for (const TestPath& unit : unitPaths()) {
    SCOPED_TRACE(unit.name);
    // A unit span becomes 50 to 250, centred on the lens but wider than its 160 by 120, so a path
    // can cross the rim and have parts on both sides.
    TestPath path = scaled(unit, 200, 50, 50);
    std::vector<AIPathSegment> source = path.segments;
    const int32_t count = lensPath(source, path.closed, row.kind, row.fishEye, row.lupe, row.twirl, row.cycle, kSize);
    ASSERT_GT(count, 0);
    // Points outside come back unmoved, so one mapping describes the curve on both sides of the
    // rim.
    auto mapped = [&](AIRealPoint p) {
      const AIErr status = row.procedure(&p, kSize, row.amount, row.cycle);
      EXPECT_TRUE(status == kNoErr || status == kOutsideToolAreaStatus) << status;
      return p;
    };
    auto allowed = [](double) { return 0.1; };
    EXPECT_LE(worstDeviationRatio(path, g->segmentBuffer, count, mapped, allowed), kBetweenProbesAllowance);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LensDriver, ::testing::ValuesIn(kKinds));

// The path starts at 400 while the lens ends at 230 and 210. The driver still writes it to
// g->segmentBuffer and returns its full count, unlike the neutral lenses below, which return 0.
TEST_F(ToolEngineTest, LensDriverLeavesAPathOutsideTheLensAsItWas) {
  placeLens();
  const TestPath far = scaled(unitPaths()[1], 50, 400, 400);
  std::vector<AIPathSegment> source = far.segments;
  const int32_t count = lensPath(source, far.closed, kLensTwirl, 0, 1, std::numbers::pi, 1, kSize);
  ASSERT_EQ(count, int32_t(far.segments.size()));
  for (int32_t k = 0; k < count; ++k) EXPECT_TRUE(sameSegment(g->segmentBuffer[k], far.segments[k])) << k;
}

// In the neutral rows the amounts that belong to the other kinds are left active, so a 0 shows
// that only the kind's own amount decides.
TEST_F(ToolEngineTest, NeutralOrDegenerateLensesAndTheOpticalKindWriteNothing) {
  placeLens();
  const TestPath line = scaled(unitPaths()[0], 200, 50, 50);
  struct Case {
    const char* name;
    int16_t kind;
    double fishEye, lupe, twirl;
    AIRealPoint size;
  };
  for (const Case& c : {Case{"fish-eye 0", 0, 0, 2, 1, kSize}, Case{"lupe 1", 1, 0.5, 1, 1, kSize},
                        Case{"twirl 0", 2, 0.5, 2, 0, kSize}, Case{"optical", 3, 0.5, 2, 1, kSize},
                        Case{"no width", 2, 0.5, 2, 1, {0, 120}}, Case{"no height", 1, 0.5, 2, 1, {160, 0}}}) {
    std::vector<AIPathSegment> source = line.segments;
    EXPECT_EQ(lensPath(source, false, c.kind, c.fishEye, c.lupe, c.twirl, 1, c.size), 0) << c.name;
  }
}

// With the reference at the lens centre the amounts apply in full, so a coordinate of 160 goes to
// 150 + 10 * 0.5 = 155. The driver rewrites the segments in place and returns their count, or 0
// when nothing is to be done.
TEST_F(ToolEngineTest, OpticalDriverScalesThePathAsAWholeOrNotAtAll) {
  placeLens();
  const TestPath shape = scaled(unitPaths()[3], 20, 140, 140);
  const AIRealPoint inside = {150, 150}, outside = {400, 150}, half = {0.5, 0.5};
  std::vector<AIPathSegment> source = shape.segments;
  ASSERT_EQ(transformPath_ForOpt_LnT(source, &inside, kLensOptical, half, kSize), 4);
  for (size_t k = 0; k < source.size(); ++k) {
    EXPECT_NEAR(source[k].p.h, 150 + (shape.segments[k].p.h - 150) * 0.5, kRealSlack);
    EXPECT_NEAR(source[k].out.v, 150 + (shape.segments[k].out.v - 150) * 0.5, kRealSlack);
  }
  // The first call has scaled source in place, so it is restored before the cases that must be
  // refused: a reference 250 from the centre, amounts of 1 and a lens without width.
  source = shape.segments;
  EXPECT_EQ(transformPath_ForOpt_LnT(source, &outside, kLensOptical, half, kSize), 0);
  EXPECT_EQ(transformPath_ForOpt_LnT(source, &inside, kLensOptical, {1, 1}, kSize), 0);
  EXPECT_EQ(transformPath_ForOpt_LnT(source, &inside, kLensOptical, half, {0, 120}), 0);
}

}  // namespace
