// Rotations, the perspective view and the bounds-derived fields.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ThreeDRecord.h"
#include "tools/ToolEngineTest.h"

namespace {

// The point is passed as both source and destination, so this also relies on the transform working
// in place; p is a copy, and the caller's point stays as it was.
AIReal3DPoint turned(const AIReal3DMatrix& m, AIReal3DPoint p) {
  AIReal3DMatrixXformPoint(&m, &p, &p);
  return p;
}

TEST(ThreeDMath, RotationsAreOrthonormalTurningAboutZThenYThenX) {
  // The fixed seed gives the same angles on each run. They are radians, and -7 to 7 reaches past a
  // full turn (about 6.283) both ways.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> angle(-7, 7);
  for (int k = 0; k < 200; ++k) {
    const double a = angle(random), b = angle(random), c = angle(random);
    AIReal3DMatrix m{};
    AIReal3DMatrixSetRotateXYZ(&m, a, b, c);
    const double* r = m.m;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        // The dot product of rows i and j, with the nine values read as three consecutive rows: 1
        // for a row with itself, 0 for two different rows.
        const double dot = r[3 * i] * r[3 * j] + r[3 * i + 1] * r[3 * j + 1] + r[3 * i + 2] * r[3 * j + 2];
        EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-12);
      }
    // Orthonormal rows alone would also let a reflection through, whose determinant is -1; +1
    // leaves a pure rotation.
    const double det = r[0] * (r[4] * r[8] - r[5] * r[7]) - r[1] * (r[3] * r[8] - r[5] * r[6]) +
                       r[2] * (r[3] * r[7] - r[4] * r[6]);
    EXPECT_NEAR(det, 1, 1e-12);

    // About Z, then Y, then X, each right-handed.
    AIReal3DPoint p = {1.5, -2, 0.75};
    // The expected point is worked out by hand, starting with the last argument c although the
    // setter takes X, Y, Z. With c a quarter turn, (1.5, -2) would become (2, 1.5).
    AIReal3DPoint z = {p.x * std::cos(c) - p.y * std::sin(c), p.x * std::sin(c) + p.y * std::cos(c), p.z};
    AIReal3DPoint y = {z.x * std::cos(b) + z.z * std::sin(b), z.y, -z.x * std::sin(b) + z.z * std::cos(b)};
    rotateAboutX3D(&y, a);
    const AIReal3DPoint got = turned(m, p);
    EXPECT_NEAR(got.x, y.x, 1e-12);
    EXPECT_NEAR(got.y, y.y, 1e-12);
    EXPECT_NEAR(got.z, y.z, 1e-12);
  }
}

TEST(ThreeDMath, DivisionByZeroGivesTheHugeValueWithTheDividendsSign) {
  EXPECT_EQ(divide3D(3, 0), k3DHuge);
  EXPECT_EQ(divide3D(-3, 0), -k3DHuge);
  EXPECT_EQ(divide3D(3, 2), 1.5);
  EXPECT_TRUE(overflows3D(k3DHuge));
  EXPECT_TRUE(overflows3D(-k3DHuge));
  // NaN compares false with everything, so a plain magnitude comparison would miss it; it has to
  // count as an overflow too.
  EXPECT_TRUE(overflows3D(NAN));
  EXPECT_FALSE(overflows3D(1e300));
}

struct ViewCase {
  const char* name;
  double distance;
  AIReal3DPoint p;
  AIReal2DPoint seen;
};

TEST(ThreeDMath, ProjectionScalesByTheEyesDistanceAndIsParallelWhereItCannot) {
  // The scale is distance / (distance - z). At distance 100, z 50 gives 100/50 = 2 and z -100
  // gives 100/200 = 0.5. At z 100 the divisor is zero, and the point is expected back unscaled.
  const ViewCase cases[] = {
      {"no perspective", k3DHuge, {10, 20, 50}, {10, 20}},
      {"on the picture plane", 100, {10, 20, 0}, {10, 20}},
      {"nearer is larger", 100, {10, 20, 50}, {20, 40}},
      {"farther is smaller", 100, {10, 20, -100}, {5, 10}},
      {"at the eye", 100, {10, 20, 100}, {10, 20}},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.name);
    AIReal2DPoint out{};
    project3D(c.distance, &c.p, &out);
    EXPECT_DOUBLE_EQ(out.h, c.seen.h);
    EXPECT_DOUBLE_EQ(out.v, c.seen.v);
  }
}

TEST(ThreeDMath, PerspectiveDistanceIsHalfTheDiagonalOverThePerspective) {
  const AIRealRect bounds = {0, 40, 30, 0};  // diagonal 50
  EXPECT_EQ(getPersDistance(0, &bounds), k3DHuge);
  // Half the diagonal is 25, divided by the perspective as a fraction: 25 / 1 = 25 here, 25 / 0.1
  // = 250 below.
  EXPECT_DOUBLE_EQ(getPersDistance(100, &bounds), 25);
  EXPECT_DOUBLE_EQ(getPersDistance(10, &bounds), 250);
}

using ThreeDDerived = ToolEngineTest;

TEST_F(ThreeDDerived, ThinArtGetsACoreOffsetInItsThinDirection) {
  struct Case {
    AIRealRect bounds;
    double ratioH, ratioV;
    AIReal2DPoint offset;
  };
  // An offset is normally ratio times side: 0.5 * 100 = 50 and -1.5 * 50 = -75. Art 2 points thin
  // would get 2 from a ratio of 1, but 10 is expected; an empty box gives 0.
  const Case cases[] = {
      {{0, 2, 200, 0}, 0, 1, {0, 10}},
      {{0, 200, 2, 0}, 1, 0, {10, 0}},
      {{0, 50, 100, 0}, 0.5, -1.5, {50, -75}},
      {{5, 5, 5, 5}, 1, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    _3DTFilterParams r = defaultRecord(k3DTwist);
    r.coreOfstRatioH = AIReal(c.ratioH);
    r.coreOfstRatioV = AIReal(c.ratioV);
    setParmsByBounds(&r, &c.bounds);
    setupCoreLoc(&r);
    EXPECT_DOUBLE_EQ(r.coreOffset.h, c.offset.h);
    EXPECT_DOUBLE_EQ(r.coreOffset.v, c.offset.v);
  }
}

TEST_F(ThreeDDerived, InnerParmsTakeTheBoundsOfThePathsTable) {
  _3DTFilterParams r = defaultRecord(k3DSpiral);
  // The box is 80 by 60, so its diagonal is 100 and half of it 50. The distance of 500 below is 50
  // / 0.1, from a perspective of 10.
  ASSERT_EQ(prepare(r, {10, 60, 90, 0}), kNoErr);
  EXPECT_DOUBLE_EQ(r.center.h, 50);
  EXPECT_DOUBLE_EQ(r.center.v, 30);
  EXPECT_DOUBLE_EQ(r.width, 80);
  EXPECT_DOUBLE_EQ(r.height, 60);
  EXPECT_DOUBLE_EQ(r.halfDiagonal, 50);
  EXPECT_DOUBLE_EQ(r.persDistance, 500);
  EXPECT_DOUBLE_EQ(r.yRad, kPi / 2);
  // The ratios are the build's reals.
  EXPECT_NEAR(r.coreOffset.h, 8, 1e-5);
  EXPECT_NEAR(r.coreOffset.v, 60, 1e-5);
}

}  // namespace
