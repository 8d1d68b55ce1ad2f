#include <gtest/gtest.h>

#include "InProcessPlugin.h"
#include "core/PathHelpers.h"

namespace {

AIPathSegment at(AIReal h, AIReal v) { return {{h, v}, {h, v}, {h, v}, true}; }

bool samePoint(const AIRealPoint& a, const AIRealPoint& b) { return a.h == b.h && a.v == b.v; }

AIRealPoint cubicAt(const AIRealBezier& b, double t) {
  double s = 1 - t, w0 = s * s * s, w1 = 3 * s * s * t, w2 = 3 * s * t * t, w3 = t * t * t;
  return {AIReal(w0 * b.p0.h + w1 * b.p1.h + w2 * b.p2.h + w3 * b.p3.h),
          AIReal(w0 * b.p0.v + w1 * b.p1.v + w2 * b.p2.v + w3 * b.p3.v)};
}

// The curve from segments[k] to segments[k + 1].
AIRealBezier pieceAt(const AIPathSegment* s, int k) { return {s[k].p, s[k].out, s[k + 1].in, s[k + 1].p}; }

// Both pieces around the inserted anchor retrace the curve split at t.
void expectRetraces(const AIPathSegment* s, const AIRealBezier& curve, double t) {
  for (double u : {0.2, 0.5, 0.9}) {
    AIRealPoint a = cubicAt(pieceAt(s, 0), u), b = cubicAt(curve, u * t);
    EXPECT_NEAR(a.h, b.h, 1e-9);
    EXPECT_NEAR(a.v, b.v, 1e-9);
    a = cubicAt(pieceAt(s, 1), u), b = cubicAt(curve, t + u * (1 - t));
    EXPECT_NEAR(a.h, b.h, 1e-9);
    EXPECT_NEAR(a.v, b.v, 1e-9);
  }
}

class PathHelpers : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(plugin.start(), kNoErr); }
  void TearDown() override { plugin.host.quitApplication(); }
  InProcessPlugin plugin;
};

const AIPathSegment kCurve[] = {{{0, 0}, {0, 0}, {10, 30}, false}, {{60, 0}, {40, -20}, {70, 5}, false}};

TEST(PathHelpersPoints, AreNearWithinTheToleranceInBothCoordinates) {
  AIRealPoint a = {0, 0}, b = {1, 1}, c = {1, 1.5};
  EXPECT_TRUE(areNearRealPoints(&a, &b, 1));
  EXPECT_FALSE(areNearRealPoints(&a, &b, 0.999));
  EXPECT_FALSE(areNearRealPoints(&a, &c, 1));
}

TEST(PathHelpersPoints, AddPointHalvesAStraightPieceAndKeepsTheOrder) {
  // De Casteljau at one half: the handles of the new anchor come from the split.
  AIPathSegment s[4] = {at(0, 0), at(10, 0), at(20, 5)};
  ASSERT_EQ(addPoint(s, 0, 3), kNoErr);
  EXPECT_TRUE(samePoint(s[1].p, {5, 0}) && samePoint(s[1].in, {2.5, 0}) && samePoint(s[1].out, {7.5, 0}));
  EXPECT_FALSE(s[1].corner);
  EXPECT_TRUE(samePoint(s[0].out, {0, 0}) && samePoint(s[2].in, {10, 0}));
  EXPECT_TRUE(samePoint(s[2].p, {10, 0}) && samePoint(s[3].p, {20, 5}));
}

TEST(PathHelpersPoints, AddPointSplitsACurveAtItsMiddle) {
  AIPathSegment s[3] = {kCurve[0], kCurve[1]};
  ASSERT_EQ(addPoint(s, 0, 2), kNoErr);
  expectRetraces(s, pieceAt(kCurve, 0), 0.5);
  EXPECT_TRUE(samePoint(s[2].out, kCurve[1].out));
}

TEST_F(PathHelpers, AddPointTSplitsThroughTheHost) {
  AIPathSegment s[3] = {kCurve[0], kCurve[1]};
  const AIRealBezier curve = pieceAt(kCurve, 0);
  ASSERT_EQ(addPointT(&curve, s, 0, 2, 0.25), kNoErr);
  expectRetraces(s, curve, 0.25);
  EXPECT_FALSE(s[1].corner);
}

TEST_F(PathHelpers, AddPointTOutsideTheCurveDoesNothing) {
  for (double t : {-0.1, 1.2}) {
    AIPathSegment s[3] = {kCurve[0], kCurve[1], at(99, 99)};
    const AIRealBezier curve = pieceAt(kCurve, 0);
    EXPECT_EQ(addPointT(&curve, s, 0, 2, t), kNoErr);
    EXPECT_TRUE(samePoint(s[1].p, kCurve[1].p) && samePoint(s[2].p, {99, 99}));
  }
}

TEST_F(PathHelpers, IntersectsRectFindsWhereTheCurveMeetsTheRectangle) {
  // Handles at the thirds: h = 100 t.
  const AIRealBezier line = {{0, 0}, {100.0 / 3, 0}, {200.0 / 3, 0}, {100, 0}};
  struct Case {
    AIRealRect rect;
    bool meets;
    double t;
  };
  const Case cases[] = {
      {{-10, 10, 110, -10}, true, 0.5},  // wholly inside
      {{40, 10, 60, -10}, true, 0.5},    // the middle
      {{90, 10, 110, -10}, true, 0.95},  // the end
      {{-10, 10, 0, -10}, true, 0},      // only the start, on the border
      {{40, 30, 60, 10}, false, -7},     // beside it
  };
  for (const Case& c : cases) {
    double t = -7;
    bool meets = !c.meets;
    EXPECT_EQ(IntersectsRect_qvr(&line, &c.rect, &t, &meets), kNoErr) << c.rect.left;
    EXPECT_EQ(meets, c.meets) << c.rect.left;
    EXPECT_NEAR(t, c.t, 0.011) << c.rect.left;
  }
}

}  // namespace
