// Each kind's set-up and point procedure, one row per kind's edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ThreeDRecord.h"
#include "tools/ToolEngineTest.h"

namespace {

// Runs each kind's set-up and point procedure on simple bounds and compares the mapped points with
// figures worked by hand. Each row of one table starts from a kind's defaults, changes a few
// fields, is prepared for its bounds and then checks the record and some points. Points are given
// relative to the core, not to the page. A set-up that answers an error does not end its row,
// because its point procedure must still give usable points.
constexpr AIRealRect kArt = {0, 50, 100, 0};  // 100 wide, 50 high
constexpr AIRealRect kUpright = {0, 50, 0, 0};  // no width

// The change is made before the bounds are applied, so derived fields follow it; the check gets
// the finished record. setupAnswer is the set-up's own answer, while errors of a point procedure
// are read inside check.
struct KindCase {
  const char* name;
  int16_t kind;
  std::function<void(_3DTFilterParams&)> change;
  AIRealRect bounds;
  AIErr setupAnswer;
  std::function<void(const _3DTFilterParams&)> check;
};

void noChange(_3DTFilterParams&) {}
// Both sets of angles are cleared, so that the check sees the kind's own mapping and not a turned
// one.
void noRotations(_3DTFilterParams& r) { r.x0Rot = r.y0Rot = r.z0Rot = r.xRot = r.yRot = r.zRot = 0; }

void expectPoint(const AIReal3DPoint& got, double x, double y, double z, double slack = 1e-9) {
  EXPECT_NEAR(got.x, x, slack);
  EXPECT_NEAR(got.y, y, slack);
  EXPECT_NEAR(got.z, z, slack);
}

bool finitePoint(const AIReal3DPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

const KindCase kCases[] = {
    {"simple rotation turns about the core at centre plus offset", k3DSimpleRotation,
     [](auto& r) { r.x0Rot = 0, r.z0Rot = 90; }, kArt, kNoErr,
     [](const auto& r) {
       // The centre of the art is (50, 25), so the default offset is (50, -25). A turn of 90
       // degrees about z then takes (10, 0) to (0, 10).
       EXPECT_DOUBLE_EQ(r.core.h, 100);
       EXPECT_DOUBLE_EQ(r.core.v, 0);
       EXPECT_EQ(r.pointProc, trans3D);
       expectPoint(shaped(r, 10, 0), 0, 10, 0);
     }},
    {"any kind with whichRot 0 only turns, about the centre", k3DWaveHV,
     [](auto& r) { r.whichRot = 0, r.coreOfstRatioH = 1; }, kArt, kNoErr,
     [](const auto& r) {
       // The changed offset ratio would move the core, but with whichRot 0 it stays at the centre,
       // 100 / 2 = 50.
       EXPECT_DOUBLE_EQ(r.core.h, 50);
       EXPECT_EQ(r.pointProc, trans3D);
     }},
    {"twist with no angle applies the rotations only", k3DTwist, [](auto& r) { r.common1 = 0; }, kArt, kNoErr,
     [](const auto& r) { expectPoint(shaped(r, 30, 10), 30, 10, 0); }},
    {"twist grows to its angle at the right edge", k3DTwist, noChange, kArt, kNoErr,
     [](const auto& r) {
       // The turn about the x axis grows from none at the left edge, x = -50, to a half turn at
       // the right edge, where y 10 becomes -10.
       expectPoint(shaped(r, 50, 10), 50, -10, 0);
       expectPoint(shaped(r, -50, 10), -50, 10, 0);
     }},
    {"twist of no width turns nothing", k3DTwist, noChange, kUpright, kNoErr,
     [](const auto& r) { expectPoint(shaped(r, 0, 10), 0, 10, 0); }},
    {"arc without increase keeps each point's distance from the core", k3DArc, noChange, kArt, kNoErr,
     [](const auto& r) {
       // A point's y becomes its distance from the core and its x the angle, measured from
       // straight up. At x = 50 that is 60 degrees, so (50, 20) lands at 30 degrees and distance
       // 20, about (17.3, 10).
       expectPoint(shaped(r, 0, 20), 0, 20, 0);
       const AIReal3DPoint q = shaped(r, 50, 20);
       EXPECT_NEAR(std::hypot(q.x, q.y), 20, 1e-9);
       EXPECT_NEAR(std::atan2(q.y, q.x), kPi / 2 - radiansFromDegrees(60), 1e-9);
     }},
    {"arc of no width overflows", k3DArc, noChange, kUpright, kNoErr,
     [](const auto& r) {
       // The set-up accepts bounds without width; the error comes from the point procedure, so a
       // caller has to look at the answer for each point.
       AIErr err = kNoErr;
       shaped(r, 0, 10, &err);
       EXPECT_EQ(err, k3DOverflowErr);
     }},
    {"screw rises by the art's height per turn", k3DScrew, noRotations, kArt, kNoErr,
     [](const auto& r) {
       // Core above the art: the turn runs backward, 720 degrees over the width.
       const AIReal3DPoint start = shaped(r, 0, 0), turned = shaped(r, 50, 0);
       // 720 degrees over a width of 100 make x = 50 one full turn, and a turn rises by the height
       // of 50, here downward because it runs backward.
       EXPECT_NEAR(start.z, -12.5, 1e-9);
       EXPECT_NEAR(turned.z - start.z, -50, 1e-9);
     }},
    {"twirl once turns the core by the angle and the half diagonal not at all", k3DTwirl, noChange, kArt, kNoErr,
     [](const auto& r) {
       // A point just beside the core is used because the core itself has no direction to measure.
       const AIReal3DPoint nearCore = shaped(r, 1e-6, 0);
       EXPECT_NEAR(std::atan2(nearCore.y, nearCore.x), radiansFromDegrees(-60), 1e-6);
       const double reach = r.halfDiagonal;
       expectPoint(shaped(r, reach, 0), reach, 0, 0);
     }},
    {"twirl of an even cycle leaves the core", k3DTwirl, [](auto& r) { r.common2 = 2; }, kArt, kNoErr,
     [](const auto& r) {
       EXPECT_EQ(r.pointProc, transRepTwirl);
       const AIReal3DPoint nearCore = shaped(r, 1e-6, 0);
       EXPECT_NEAR(std::atan2(nearCore.y, nearCore.x), 0, 1e-6);
     }},
    {"waves of no amplitude change nothing", k3DWaveHV, [](auto& r) { r.common1 = r.common3 = 0; }, kArt, kNoErr,
     [](const auto& r) {
       EXPECT_EQ(r.pointProc, transWaveH);
       expectPoint(shaped(r, 12.5, 7), 12.5, 7, 0);
     }},
    {"wave H/V moves y by the H wave and x by the V wave", k3DWaveHV, noChange, kArt, kNoErr,
     [](const auto& r) {
       // 25 is a quarter of the width and 12.5 a quarter of the height. The H wave adds 10 to y
       // and the V wave takes 5 from x, which gives (20, 22.5).
       EXPECT_EQ(r.pointProc, transWaveHV);
       // A quarter cycle each way: the full half amplitude.
       expectPoint(shaped(r, 25, 12.5), 25 - 0.5 * 10, 12.5 + 0.5 * 20, 0);
     }},
    {"wave Z lifts z by both waves", k3DWaveZ, noChange, kArt, kNoErr,
     [](const auto& r) {
       EXPECT_EQ(r.pointProc, transWaveZHV);
       expectPoint(shaped(r, 25, 12.5), 25, 12.5, 10 + 5);
     }},
    {"radial wave without cycles lifts by a constant", k3DWaveR, [](auto& r) { r.common2 = 0; }, kArt, kNoErr,
     [](const auto& r) {
       // A point away from the core and the core itself must get the same lift: without cycles,
       // distance has no effect.
       const double lift = 0.5 * r.halfDiagonal * 0.2;
       expectPoint(shaped(r, 30, -5), 30, -5, lift);
       expectPoint(shaped(r, 0, 0), 0, 0, lift);
     }},
    {"sphere puts every point at its radius from the core", k3DSphere, noRotations, kArt, kNoErr,
     [](const auto& r) {
       // x and y choose only the direction from the core; the distance stays 100 for each pair.
       for (double x : {-50.0, -10.0, 0.0, 33.0})
         for (double y : {-25.0, 0.0, 20.0}) {
           const AIReal3DPoint q = shaped(r, x, y);
           EXPECT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z), 100, 1e-9);
         }
     }},
    {"sphere without a core offset puts points on its axis", k3DSphere,
     [](auto& r) { noRotations(r), r.coreOfstRatioV = 0; }, kArt, k3DDegenerateRadius,
     [](const auto& r) { expectPoint(shaped(r, 20, 10), 0, 0, 0); }},
    {"sphere of no width stays finite", k3DSphere, noChange, kUpright, kNoErr,
     [](const auto& r) {
       // The scale is 0 where dividing by the width would be impossible, so points stay finite and
       // no error is given, unlike the arc and the cylinder.
       EXPECT_EQ(r.scaleH, 0);
       AIErr err = kNoErr;
       EXPECT_TRUE(finitePoint(shaped(r, 0, 10, &err)));
       EXPECT_EQ(err, kNoErr);
     }},
    {"torus keeps points within its tube around the ring", k3DTorus, noRotations, kArt, kNoErr,
     [](const auto& r) {
       for (double x : {-50.0, 0.0, 40.0})
         for (double y : {-25.0, -10.0, 0.0, 25.0}) {
           const AIReal3DPoint q = shaped(r, x, y);
           // The core offset's v is the ring's radius and its h the tube's, both taken without
           // sign. The distance from the axis less the ring radius, combined with z, must equal
           // the tube radius.
           const double fromAxis = std::hypot(q.x, q.y);
           EXPECT_NEAR(std::hypot(fromAxis - std::abs(r.coreOffset.v), q.z), std::abs(r.coreOffset.h), 1e-9);
         }
     }},
    {"torus without a ring radius stays finite", k3DTorus, [](auto& r) { r.coreOfstRatioV = 0; }, kArt,
     k3DDegenerateRadius, [](const auto& r) { EXPECT_TRUE(finitePoint(shaped(r, 20, 10))); }},
    {"spiral without a ring radius stays finite", k3DSpiral, [](auto& r) { r.coreOfstRatioV = 0; }, kArt,
     k3DDegenerateRadius, [](const auto& r) { EXPECT_TRUE(finitePoint(shaped(r, 20, 10))); }},
    {"spiral of no height stays finite", k3DSpiral, noChange, {0, 0, 100, 0}, kNoErr,
     [](const auto& r) {
       // The same rule as for the sphere's width: a height of 0 gives a scale of 0 and not a
       // division by zero.
       EXPECT_EQ(r.scaleV, 0);
       EXPECT_TRUE(finitePoint(shaped(r, 20, 0)));
     }},
    {"cylinder wraps x around the core at the point's y", k3DCylinder,
     [](auto& r) { noRotations(r), r.common2 = 100; }, kArt, kNoErr,
     [](const auto& r) {
       // x becomes an angle around the core, so the distance of 20 is the point's own y.
       const AIReal3DPoint q = shaped(r, 25, 20);
       EXPECT_NEAR(std::hypot(q.x, q.y), 20, 1e-9);
     }},
    {"cylinder of no width overflows", k3DCylinder, noChange, kUpright, kNoErr,
     [](const auto& r) {
       AIErr err = kNoErr;
       shaped(r, 0, 10, &err);
       EXPECT_EQ(err, k3DOverflowErr);
     }},
};

using ThreeDKinds = ToolEngineTest;

// A wrong set-up answer ends the whole test, so later rows do not run; a failed EXPECT in a check
// lets them go on. The trace names the row in either case.
TEST_F(ThreeDKinds, SetUpsAndProceduresMeetTheirEdgeCases) {
  for (const KindCase& c : kCases) {
    SCOPED_TRACE(c.name);
    _3DTFilterParams r = defaultRecord(c.kind);
    c.change(r);
    ASSERT_EQ(prepare(r, c.bounds), c.setupAnswer);
    c.check(r);
  }
}

TEST_F(ThreeDKinds, AKindOutsideTheTableIsSimpleRotation) {
  // Values below and above the table are tried. whichRot is 1, so the result cannot come from the
  // rule that whichRot 0 only turns.
  for (int16_t kind : {int16_t(-1), int16_t(12), int16_t(300)}) {
    EXPECT_EQ(setupOfKind_3DT(kind, 1), setup3DSpec);
  }
}

}  // namespace
