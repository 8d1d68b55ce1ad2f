// The Craft and Broom procedures (the falloff from the brush centre to its
// rim) and drivers: the Craft rebuilds what lies in the brush, the Broom moves
// whole paths by their reference point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <ostream>
#include <vector>

#include "AIErrors.h"
#include "AreaPaths.h"
#include "RefitProperty.h"
#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/broom/BroomDrivers.h"
#include "tools/broom/BroomToolParams.h"
#include "tools/common/BezierRefit.h"
#include "tools/craft/CraftDrivers.h"
#include "tools/craft/CraftProcedures.h"
#include "tools/craft/CraftToolParams.h"

namespace {

// A brush of radius 100 about (0, 0), the drag from there to (40, 20).
class CraftEngine : public ToolEngineTest {
 protected:
  // Both records start afresh for a test and the globals are pointed at the fixture's own copies,
  // since the calls below take no record as an argument. The last step, (30, 10) to (40, 20), is
  // (10, 10) and differs from the whole drag of (40, 20), so a test can tell which of the two was
  // used.
  void SetUp() override {
    craft_ = {};
    craft_.radius = 100;
    broom_ = {};
    broom_.radius = 100;
    gCfTpp = &craft_;
    gBmTpp = &broom_;
    g->centerIsCurrent_f = 0;
    g->downPoint = g->areaCenter = {0, 0};
    g->lastPoint = {30, 10};
    g->currentPoint = {40, 20};
    g->scaleAmount = g->twirlAngle = 0;
  }
  // The records die with the fixture, so the globals must let go of them or they would dangle into
  // the next test.
  void TearDown() override { gCfTpp = nullptr, gBmTpp = nullptr; }

  CraftToolParams craft_;
  BroomToolParams broom_;
};

// A move reads offset as a displacement and a scale takes its amount from offset.h, while a twirl
// gets its angle through g->twirlAngle.
struct ProcCase {
  const char* name;
  CraftPointProc procedure;
  int16_t resist;
  AIRealPoint offset;
  double twirl;
  AIRealPoint in;
  // kOutside in h stands for the outside status with the point left where it was.
  double h, v;
};

void PrintTo(const ProcCase& c, std::ostream* os) { *os << c.name; }

// The falloff is 1 - r / 100 raised to resist, and resist 0 falls off linearly, as 1 does. Resist
// 3 at r = 50 gives 0.125, so the offset (40, 20) adds (5, 2.5) and -50 becomes -45. A scale
// multiplies the distance by 1 + amount * falloff, held at 0 from below: amount 1 at r = 10 gives
// 1.9 and so 19, while -5 would give -3.5 and yields 0.
const ProcCase kCases[] = {
    {"move at the centre takes the whole offset", transRadialProc_CfT, 0, {40, 20}, 0, {0, 0}, 40, 20},
    {"move half way, linear", transRadialProc_CfT, 1, {40, 20}, 0, {0, 50}, 20, 60},
    {"move half way, resist 3 gives an eighth", transRadialProc_CfT, 3, {40, 20}, 0, {-50, 0}, -45, 2.5},
    {"move on the rim stays", transRadialProc_CfT, 0, {40, 20}, 0, {100, 0}, kOutside, 0},
    {"scale near the centre", transRadialProc2_CfT, 0, {1, 0}, 0, {0, 10}, 0, 19},
    {"scale -1 collapses onto the centre", transRadialProc2_CfT, 0, {-1, 0}, 0, {0, 0.5}, 0, 0.0025},
    {"scale below -1 never turns over", transRadialProc2_CfT, 0, {-5, 0}, 0, {10, 0}, 0, 0},
    {"twirl half way turns half the angle", transTwirlProc2_CfT, 0, {0, 0}, std::numbers::pi, {50, 0}, 0, 50},
    {"twirl on the rim stays", transTwirlProc2_CfT, 0, {0, 0}, std::numbers::pi, {0, -100}, kOutside, 0},
    {"broom scale reads its own record", transRadialProc2_BmT, 2, {1, 0}, 0, {0, 50}, 0, 62.5},
    {"broom twirl reads its own record",
     transTwirlProc2_BmT,
     2,
     {0, 0},
     std::numbers::pi,
     {50, 0},
     50 / std::sqrt(2.0),
     50 / std::sqrt(2.0)},
};

class CraftProcedure : public CraftEngine, public ::testing::WithParamInterface<ProcCase> {};

TEST_P(CraftProcedure, MovesWithTheFalloffOrLeavesThePoint) {
  const ProcCase& c = GetParam();
  craft_.resist = broom_.resist = c.resist;
  g->twirlAngle = c.twirl;
  AIRealPoint p = c.in;
  const AIErr answer = c.procedure(&p, 100, c.offset);
  expectMappedOrOutside(answer, c.in, p, c.h, c.v, 1e-9 + kRealSlack * 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, CraftProcedure, ::testing::ValuesIn(kCases));

// A Craft step takes the centre, the twirl angle and the falloff exponent when
// it is set up, on the host's thread: it maps to the bits the procedure gives
// then, whatever the drag state and the record hold when a worker maps (the
// Broom's, which map one point a path on the host's thread, are not steps).
TEST_F(CraftEngine, AStepMapsAsItsProcedureDidWhenItWasSetUp) {
  for (const ProcCase& c : kCases) {
    if (c.procedure == transRadialProc2_BmT || c.procedure == transTwirlProc2_BmT) continue;
    SCOPED_TRACE(c.name);
    craft_.resist = c.resist;
    g->twirlAngle = c.twirl;
    g->centerIsCurrent_f = 1;
    g->currentPoint = {3.25f, -7.5f};
    // Shifting the row's point by the current point, which is the centre here, keeps its distance
    // from the centre and so the row's falloff.
    const AIRealPoint in = {c.in.h + g->currentPoint.h, c.in.v + g->currentPoint.v};
    AIRealPoint want = in, got = in;
    const AIErr expected = c.procedure(&want, 100, c.offset);
    const CraftStep_CfT step = craftStep_CfT(c.procedure, 100, c.offset, craftResist_CfT());
    // The expected point is already taken, so exponent, angle and centre can all change now; a
    // step that still read one of them would differ in the rows that depend on it.
    craft_.resist = 5;
    g->twirlAngle = 0.25;
    g->currentPoint = {-60, 70};
    ASSERT_EQ(step.map(&got, step), expected);
    // Comparing bytes is stricter than comparing values, as it also tells 0 from -0.
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << got.h << " " << got.v;
  }
}

// Whether a point lies in the brush is its measured distance's answer right
// at the rim too, for every motion and a brush about an uneven centre.
TEST_F(CraftEngine, ThePointsAHairEitherSideOfTheRimAnswerAsTheirDistance) {
  g->downPoint = {3.25f, -7.5f};
  g->twirlAngle = 1;
  for (CraftPointProc procedure : {transRadialProc_CfT, transRadialProc2_CfT, transTwirlProc2_CfT})
    for (double radius : {100.0, 0.37})
      for (double hair : {-1e-7, -1e-12, 0.0, 1e-12, 1e-7, 1e-3})
        for (double angle : {0.0, 0.7, 2.0, 4.5}) {
          const double r = radius * (1 + hair);
          AIRealPoint p = {AIReal(g->downPoint.h + r * std::cos(angle)), AIReal(g->downPoint.v + r * std::sin(angle))};
          // Rounding to AIReal can carry a point across the rim, so the expected answer comes from
          // the stored coordinates and not from the sign of hair. A distance equal to the radius
          // counts as outside.
          const bool inside = std::hypot(double(p.h) - g->downPoint.h, double(p.v) - g->downPoint.v) < radius;
          EXPECT_EQ(procedure(&p, radius, {0.5f, 0.25f}), inside ? kNoErr : kOutsideToolAreaStatus)
              << "radius " << radius << ", hair " << hair << ", angle " << angle;
        }
}

// The point sits on the cursor, so it takes the whole step and h goes from 40 to 50. Measured from
// the down point it would lie about 44.7 away, take about 0.553 of the step and end near 45.5.
TEST_F(CraftEngine, TheIncrementalMoveIsCentredOnTheCursorAndMovesByTheLastStep) {
  g->centerIsCurrent_f = 1;
  EXPECT_EQ(craftCentre_CfT().h, 40);
  const AIRealPoint offset = craftOffset_CfT(kCraftStepMove);
  EXPECT_EQ(offset.h, 10);
  EXPECT_EQ(offset.v, 10);
  AIRealPoint p = {40, 20};
  ASSERT_EQ(transRadialProc_CfT(&p, 100, offset), kNoErr);
  EXPECT_EQ(p.h, 50);
}

// The driver reads its kind from the record and leaves the rebuilt path in g->segmentBuffer. The
// reference is the procedure applied to points of the original curve, so offset and procedure must
// match the kind set in craft_.transform.
TEST_F(CraftEngine, CraftDriverFollowsTheMappedCurveForEveryKind) {
  for (int16_t kind : {kCraftMove, kCraftScale, kCraftTwirl}) {
    craft_.transform = kind;
    craft_.resist = 2;
    g->scaleAmount = 0.8;
    g->twirlAngle = std::numbers::pi / 2;
    const AIRealPoint offset = craftOffset_CfT(kind);
    const CraftPointProc procedure = kind == kCraftScale   ? transRadialProc2_CfT
                                     : kind == kCraftTwirl ? transTwirlProc2_CfT
                                                           : transRadialProc_CfT;
    for (const TestPath& unit : unitPaths()) {
      SCOPED_TRACE(std::string(unit.name) + " kind " + std::to_string(kind));
      TestPath path = scaled(unit, 200, -100, -100);
      // The driver works on a copy because the untouched path is still needed as the reference
      // curve.
      std::vector<AIPathSegment> source = path.segments;
      const int32_t count = craftPath(source, path.closed);
      ASSERT_GT(count, 0);
      auto mapped = [&](AIRealPoint p) {
        const AIErr status = procedure(&p, 100, offset);
        // The outside status is a valid answer too: the point then comes back unmoved, and the
        // rebuilt path has to follow it there.
        EXPECT_TRUE(status == kNoErr || status == kOutsideToolAreaStatus) << status;
        return p;
      };
      auto allowed = [](double) { return 1.0; };
      EXPECT_LE(worstDeviationRatio(path, g->segmentBuffer, count, mapped, allowed), kBetweenProbesAllowance);
    }
  }
}

// The falloff is taken at the reference point alone, and the shift it gives applies to anchors and
// handles alike, so the path is neither stretched nor turned. For the scale at (0, 50) the factor
// is 1 + 0.5, the reference goes to (0, 75) and the shift is (0, 25). The twirl turns (50, 0) by
// half of pi to (0, 50), a shift of (-50, 50).
TEST_F(CraftEngine, BroomMovesAPathRigidlyByItsReferencePoint) {
  const TestPath shape = scaled(unitPaths()[3], 40, -20, -20);
  struct Case {
    const char* name;
    int16_t kind;
    AIRealPoint reference;
    double dh, dv;  // NAN: not written
  };
  g->scaleAmount = 1;
  g->twirlAngle = std::numbers::pi;
  for (const Case& c :
       {Case{"move at the centre", kCraftMove, {0, 0}, 40, 20}, Case{"move half way", kCraftMove, {50, 0}, 20, 10},
        Case{"move outside", kCraftMove, {100, 0}, NAN, 0}, Case{"scale carries the path", kCraftScale, {0, 50}, 0, 25},
        Case{"twirl carries the path", kCraftTwirl, {50, 0}, -50, 50},
        Case{"twirl outside", kCraftTwirl, {0, 120}, NAN, 0},
        Case{"a kind outside the table stays", 7, {0, 0}, 0, 0}}) {
    broom_.transform = c.kind;
    std::vector<AIPathSegment> source = shape.segments;
    const int32_t count = transformPath_BmT(source, c.reference);
    // NAN compares unequal even to itself, hence isnan. Such a row expects a count of 0, whereas
    // the unknown kind 7 still returns the full count with a zero shift.
    if (std::isnan(c.dh)) {
      EXPECT_EQ(count, 0) << c.name;
      continue;
    }
    ASSERT_EQ(count, 4) << c.name;
    for (size_t k = 0; k < source.size(); ++k) {
      EXPECT_NEAR(source[k].p.h - shape.segments[k].p.h, c.dh, kRealSlack * 10) << c.name;
      EXPECT_NEAR(source[k].in.v - shape.segments[k].in.v, c.dv, kRealSlack * 10) << c.name;
      EXPECT_NEAR(source[k].out.h - shape.segments[k].out.h, c.dh, kRealSlack * 10) << c.name;
    }
  }
}

}  // namespace
