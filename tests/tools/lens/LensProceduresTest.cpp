// The lens procedures on a lens of radius 100 about the origin (an ellipse
// 200 wide and 100 high where a case says so).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <ostream>

#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/common/BezierRefit.h"
#include "tools/lens/LensProcedures.h"

namespace {

constexpr AIRealPoint kCircle = {200, 200};
constexpr AIRealPoint kEllipse = {200, 100};

struct ProcCase {
  const char* name;
  LensPointProc procedure;
  AIRealPoint size;
  double amount;
  int16_t cycle;
  AIRealPoint in;
  double h, v;  // kOutside: the point lies outside and stays
};

void PrintTo(const ProcCase& c, std::ostream* os) { *os << c.name; }

const double kHalfRoot = 50 / std::sqrt(2.0);

const ProcCase kCases[] = {
    {"fish-eye on the rim", transPositiveFishEyeProc_LnT, kCircle, 1, 0, {100, 0}, kOutside, 0},
    {"pinch on the rim", transNegativeFishEyeProc_LnT, kCircle, -1, 0, {0, -100}, kOutside, 0},
    {"lupe on the rim", transLupeProc_LnT, kCircle, 4, 0, {0, 100}, kOutside, 0},
    {"twirl on the rim", transTwirlProc_LnT, kCircle, 1, 1, {-100, 0}, kOutside, 0},
    {"fish-eye +1 at a fifth", transPositiveFishEyeProc_LnT, kCircle, 1, 0, {20, 0}, 400000.0 / 10400, 0},
    {"fish-eye above 1 counts as 1", transPositiveFishEyeProc_LnT, kCircle, 3, 0, {20, 0}, 400000.0 / 10400, 0},
    {"fish-eye -1 at a fifth", transNegativeFishEyeProc_LnT, kCircle, -1, 0, {0, 20}, 0,
     20 / (1 + std::sqrt(0.96))},
    // The pole's sphere lies 75 below the lens, 125 from its rim.
    {"fish-eye 0.5 at half the radius", transPositiveFishEyeProc_LnT, kCircle, 0.5, 0, {-50, 0}, -65.67764362830022, 0},
    {"fish-eye -0.5 at half the radius", transNegativeFishEyeProc_LnT, kCircle, -0.5, 0, {0, 50}, 0,
     35.825756949558404},
    {"fish-eye keeps the centre", transPositiveFishEyeProc_LnT, kCircle, 0.5, 0, {0, 0}, 0, 0},
    {"lupe 4 inside half the radius", transLupeProc_LnT, kCircle, 4, 0, {30, -10}, 60, -20},
    {"lupe 4 outside half the radius", transLupeProc_LnT, kCircle, 4, 0, {60, 0}, 100, 0},
    {"lupe 1 does nothing", transLupeProc_LnT, kCircle, 1, 0, {60, 30}, 60, 30},
    {"the ellipse's edge is outside", transLupeProc_LnT, kEllipse, 4, 0, {0, 50}, kOutside, 0},
    {"the ellipse magnifies in its own frame", transLupeProc_LnT, kEllipse, 4, 0, {0, 25}, 0, 50},
    {"twirl turns half way at half the radius", transTwirlProc_LnT, kCircle, std::numbers::pi / 2, 1, {50, 0}, kHalfRoot,
     -kHalfRoot},
    {"twirl keeps the centre", transTwirlProc_LnT, kCircle, std::numbers::pi, 1, {0, 0}, 0, 0},
    {"twirl in an ellipse keeps to it", transTwirlProc_LnT, kEllipse, std::numbers::pi, 1, {50, 0}, 0, -25},
    {"cycle 2 turns -twirl/2 at half the radius", transRepTwirlProc_LnT, kCircle, std::numbers::pi, 2, {50, 0}, 0, -50},
    {"cycle 2 keeps the centre", transRepTwirlProc_LnT, kCircle, std::numbers::pi, 2, {0, 0}, 0, 0},
    {"cycle 3 keeps a point next to the rim", transRepTwirlProc_LnT, kCircle, std::numbers::pi, 3, {99.9999, 0}, 99.9999, 0},
    {"no width does nothing", transTwirlProc_LnT, {0, 200}, std::numbers::pi, 1, {0, 0}, kOutside, 0},
    {"no height does nothing", transLupeProc_LnT, {200, 0}, 4, 0, {0, 0}, kOutside, 0},
};

class LensProcedure : public ToolEngineParamTest<ProcCase> {};

TEST_P(LensProcedure, MapsThePointOrLeavesItOutside) {
  const ProcCase& c = GetParam();
  g->areaCenter = {0, 0};
  AIRealPoint p = c.in;
  const AIErr answer = c.procedure(&p, c.size, c.amount, c.cycle);
  expectMappedOrOutside(answer, c.in, p, c.h, c.v, 1e-4 + kRealSlack * 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, LensProcedure, ::testing::ValuesIn(kCases));

// The lens sits anywhere: the same mapping about another centre.
TEST_F(ToolEngineTest, LensProceduresFollowTheAreaCentre) {
  g->areaCenter = {300, -40};
  AIRealPoint p = {330, -50};
  ASSERT_EQ(transLupeProc_LnT(&p, kCircle, 4, 0), kNoErr);
  EXPECT_NEAR(p.h, 360, kRealSlack * 10);
  EXPECT_NEAR(p.v, -60, kRealSlack * 10);
}

TEST_F(ToolEngineTest, OpticalScalesTheWholeSegmentAboutTheReference) {
  g->areaCenter = {0, 0};
  const AIRealPoint amounts = {0.5, 0.25};
  struct Case {
    AIRealPoint reference;
    double sx, sy;
  };
  // At the centre the amounts; half way out half way to 1.
  for (const Case& c : {Case{{0, 0}, 0.5, 0.25}, Case{{50, 0}, 0.75, 0.625}}) {
    AIPathSegment s = {{c.reference.h + 10, c.reference.v + 20}, {c.reference.h, c.reference.v + 20},
                       {c.reference.h + 20, c.reference.v + 20}, false};
    ASSERT_EQ(transOpticalProc_LnT(&c.reference, &s, kCircle, amounts), kNoErr);
    EXPECT_NEAR(s.p.h - c.reference.h, 10 * c.sx, kRealSlack);
    EXPECT_NEAR(s.p.v - c.reference.v, 20 * c.sy, kRealSlack);
    EXPECT_NEAR(s.in.h - c.reference.h, 0, kRealSlack);
    EXPECT_NEAR(s.out.h - c.reference.h, 20 * c.sx, kRealSlack);
    EXPECT_NEAR(s.out.v - c.reference.v, 20 * c.sy, kRealSlack);
  }
  const AIRealPoint outside = {100, 0};
  AIPathSegment s = {{1, 2}, {1, 2}, {1, 2}, true};
  EXPECT_EQ(transOpticalProc_LnT(&outside, &s, kCircle, amounts), kOutsideToolAreaStatus);
  EXPECT_EQ(transOpticalProc_LnT(nullptr, &s, kCircle, amounts), kNoErr);
  EXPECT_EQ(s.p.h, 1);
  EXPECT_EQ(s.out.v, 2);
}

// The lupe as measured point by point: r = hypot in the lens's circular
// frame, outside from the rim on, the scale 1/k within R·k and R/r beyond.
AIErr measuredLupe(AIRealPoint* point, AIRealPoint size, double amount) {
  const AIRealPoint& c = g->areaCenter;
  const double stretch = size.v != size.h ? double(size.h) / size.v : 1;
  const double dh = double(point->h) - c.h, dv = (double(point->v) - c.v) * stretch;
  const double r = std::hypot(dh, dv), radius = size.h / 2.0;
  if (!(r < radius)) return kOutsideToolAreaStatus;
  if (amount <= 0) return kNoErr;
  const double k = std::sqrt(1 / amount);
  const double scale = r > radius * k ? radius / r : 1 / k;
  *point = {static_cast<AIReal>(c.h + scale * (double(point->h) - c.h)),
            static_cast<AIReal>(c.v + scale * (double(point->v) - c.v))};
  return kNoErr;
}

// The lupe does not measure a point's distance where its answer does not
// depend on it: points a hair either side of the rim and of R·k, in both
// directions and both lens shapes, map exactly as the measure says.
TEST_F(ToolEngineTest, LupeAnswersAsMeasuredAtItsRimAndInnerCircle) {
  g->areaCenter = {3.25f, -7.5f};
  for (const AIRealPoint size : {kCircle, kEllipse, AIRealPoint{-200, 200}})
    for (double amount : {4.0, 2.0, 0.5, 0.0, -1.0, std::nan("")})
      for (double bound : {1.0, amount > 0 ? 1 / std::sqrt(amount) : 0.5})
        for (double hair : {-1e-3, -1e-7, -1e-12, 0.0, 1e-12, 1e-7, 1e-3})
          for (double angle : {0.0, 0.7, 2.0, 4.5}) {
            const double r = size.h / 2 * bound * (1 + hair);
            const double vScale = size.v != size.h ? size.v / size.h : 1.0;
            AIRealPoint got = {AIReal(g->areaCenter.h + r * std::cos(angle)),
                               AIReal(g->areaCenter.v + r * std::sin(angle) * vScale)};
            AIRealPoint want = got;
            SCOPED_TRACE(::testing::Message() << "size " << size.h << "x" << size.v << ", amount " << amount
                                              << ", bound " << bound << ", hair " << hair << ", angle " << angle);
            ASSERT_EQ(transLupeProc_LnT(&got, size, amount, 0), measuredLupe(&want, size, amount));
            EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << got.h << " " << got.v;
          }
}

// The twirls as measured point by point: the turn's angle from r = hypot in
// the lens's circular frame, outside from the rim on.
AIErr measuredTwirl(AIRealPoint* point, AIRealPoint size, double amount, int16_t cycle, bool repeated) {
  const AIRealPoint& c = g->areaCenter;
  const double stretch = size.v != size.h ? double(size.h) / size.v : 1;
  const double dh = double(point->h) - c.h, dv = (double(point->v) - c.v) * stretch;
  const double r = std::hypot(dh, dv), radius = size.h / 2.0;
  if (!(r < radius)) return kOutsideToolAreaStatus;
  double angle = -(1 - r / radius) * amount;
  if (repeated) {
    const double u = r / radius, half = amount * u / 2;
    const double swing = half * std::cos(cycle * std::numbers::pi * u);
    angle = (cycle % 2 != 0 ? -swing : swing) - half;
  }
  const double turnedH = dh * std::cos(angle) - dv * std::sin(angle);
  const double turnedV = dh * std::sin(angle) + dv * std::cos(angle);
  const double back = size.v != size.h ? double(size.v) / size.h : 1;
  *point = {static_cast<AIReal>(c.h + turnedH), static_cast<AIReal>(c.v + turnedV * back)};
  return kNoErr;
}

struct StepCase {
  const char* name;
  LensPointProc procedure;
  double amount;
  int16_t cycle;
  AIErr (*measured)(AIRealPoint* point, AIRealPoint size, double amount, int16_t cycle) KX_NODISCARD;
  double innerBound;  // a second bound where the answer changes, as a share of R (0: none)
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

AIErr measuredLupeOf(AIRealPoint* point, AIRealPoint size, double amount, int16_t) {
  return measuredLupe(point, size, amount);
}
AIErr measuredOneTwirl(AIRealPoint* point, AIRealPoint size, double amount, int16_t cycle) {
  return measuredTwirl(point, size, amount, cycle, false);
}
AIErr measuredRepeatedTwirl(AIRealPoint* point, AIRealPoint size, double amount, int16_t cycle) {
  return measuredTwirl(point, size, amount, cycle, true);
}

const StepCase kStepCases[] = {
    {"lupe 4", transLupeProc_LnT, 4, 0, measuredLupeOf, 0.5},
    {"lupe 2", transLupeProc_LnT, 2, 0, measuredLupeOf, 1 / std::sqrt(2.0)},
    {"lupe 0.5", transLupeProc_LnT, 0.5, 0, measuredLupeOf, 0},
    {"twirl", transTwirlProc_LnT, 1, 1, measuredOneTwirl, 0},
    {"twirl 3 cycles", transRepTwirlProc_LnT, 2.5, 3, measuredRepeatedTwirl, 0},
};

class LensStep : public ToolEngineParamTest<StepCase> {};

// A step works out the lens's constants once: points a hair either side of
// the rim (and of the lupe's R·k), in lenses of every shape, map through it to
// the bits the point-by-point measure gives, about the centre it was made
// with, whatever the drag state holds when it maps.
TEST_P(LensStep, MapsAsMeasuredPointByPoint) {
  const StepCase& c = GetParam();
  for (const AIRealPoint size : {kCircle, kEllipse, AIRealPoint{150, 230}}) {
    for (double bound : {1.0, c.innerBound})
      for (double hair : {-1e-3, -1e-7, -1e-12, 0.0, 1e-12, 1e-7, 1e-3})
        for (double angle : {0.0, 0.7, 2.0, 4.5}) {
          if (bound == 0) continue;
          const AIRealPoint centre = {3.25f, -7.5f};
          const double r = size.h / 2 * bound * (1 + hair);
          const double vScale = size.v != size.h ? size.v / size.h : 1.0;
          AIRealPoint got = {AIReal(centre.h + r * std::cos(angle)),
                             AIReal(centre.v + r * std::sin(angle) * vScale)};
          AIRealPoint want = got;
          SCOPED_TRACE(::testing::Message() << "size " << size.h << "x" << size.v << ", bound " << bound << ", hair "
                                            << hair << ", angle " << angle);
          g->areaCenter = centre;
          const AIErr expected = c.measured(&want, size, c.amount, c.cycle);
          const LensStep_LnT step = lensStep_LnT(c.procedure, size, c.amount, c.cycle);
          g->areaCenter = {500, 500};
          ASSERT_EQ(step.map(&got, step), expected);
          EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << got.h << " " << got.v;
        }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LensStep, ::testing::ValuesIn(kStepCases));

// A procedure of another's is called as it is, with the step's own arguments.
TEST_F(ToolEngineTest, LensStepCallsAForeignProcedureAsItIs) {
  const LensPointProc foreign = [](AIRealPoint* p, AIRealPoint size, double amount, int16_t cycle) -> AIErr {
    *p = {static_cast<AIReal>(size.h + amount), static_cast<AIReal>(size.v + cycle)};
    return kNoErr;
  };
  const LensStep_LnT step = lensStep_LnT(foreign, {0, 30}, 2, 5);
  AIRealPoint p = {1, 1};
  ASSERT_EQ(step.map(&p, step), kNoErr);
  EXPECT_EQ(p.h, 2);
  EXPECT_EQ(p.v, 35);
}

}  // namespace
