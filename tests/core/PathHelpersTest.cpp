#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "InProcessPlugin.h"
#include "core/PathHelpers.h"
#include "framework/Suites.h"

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
  void TearDown() override { EXPECT_EQ(plugin.host.quitApplication(), kNoErr); }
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
  addPoint(s, 0, 3);
  EXPECT_TRUE(samePoint(s[1].p, {5, 0}) && samePoint(s[1].in, {2.5, 0}) && samePoint(s[1].out, {7.5, 0}));
  EXPECT_FALSE(s[1].corner);
  EXPECT_TRUE(samePoint(s[0].out, {0, 0}) && samePoint(s[2].in, {10, 0}));
  EXPECT_TRUE(samePoint(s[2].p, {10, 0}) && samePoint(s[3].p, {20, 5}));
}

TEST(PathHelpersPoints, AddPointSplitsACurveAtItsMiddle) {
  AIPathSegment s[3] = {kCurve[0], kCurve[1]};
  addPoint(s, 0, 2);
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

// What the walk answered when it asked the host for every sample, one by one
// from each end: the reference the walk that passes over clear stretches must
// match exactly.
struct EverySample {
  bool meets = false;
  double t = -7;
};

EverySample sampledEverywhere(const AIRealBezier& curve, const AIRealRect& rect) {
  AIReal length = 0;
  EXPECT_EQ(sAIRealBezier->Length(&curve, static_cast<AIReal>(0.1), &length), kNoErr);
  const double step = length > 0 ? std::max(0.001, 1.0 / length) : 1.0;
  const int steps = static_cast<int>(std::floor(1.0 / step + 1e-9));
  const auto inside = [&](double u) {
    AIRealPoint point;
    EXPECT_EQ(sAIRealBezier->Evaluate(&curve, static_cast<AIReal>(std::clamp(u, 0.0, 1.0)), &point), kNoErr);
    return insideRealRect(point, rect);
  };
  double first = -1, last = -1;
  for (int k = 0; k <= steps && first < 0; ++k)
    if (inside(k * step)) first = k * step;
  for (int k = 0; k <= steps && last < 0; ++k)
    if (inside(1 - k * step)) last = 1 - k * step;
  if (first < 0 && last < 0) return {};
  return {true, first >= 0 && last >= 0 ? (first + last) / 2 : std::max(first, last)};
}

int evaluateCalls(InProcessPlugin& plugin) {
  const auto counts = plugin.host.failures().callCounts();
  const auto found = counts.find("Evaluate");
  return found == counts.end() ? 0 : found->second;
}

// A piece whose handles lie far below its ends (as a zigzag whose anchors were
// moved without them): it dips through the rectangle and climbs back.
const AIRealBezier kDippingPiece = {{498.8, 500}, {498.8, 0}, {498.9, 10}, {498.9, 510}};
const AIRealRect kBelowTheEnds = {200, 434, 800, 206};

TEST_F(PathHelpers, IntersectsRectFindsWhatSamplingEveryStepFinds) {
  std::vector<AIRealBezier> curves = {
      kDippingPiece,
      {{0, 0}, {100.0 / 3, 0}, {200.0 / 3, 0}, {100, 0}},
      {{0, 0}, {120, 80}, {-20, 80}, {100, 0}},  // a loop
      {{0, 0}, {0, 60}, {100, -60}, {100, 0}},   // an S
      {{5, 5}, {5, 5}, {5, 5}, {5.2, 5.1}},      // shorter than a step
      {{1e6, -1e6}, {1.3e6, -0.2e6}, {0.9e6, 0.4e6}, {1.2e6, 1e6}},
  };
  std::mt19937 random(37);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int k = 0; k < 24; ++k) {
    const auto point = [&] { return AIRealPoint{AIReal(400 * unit(random) - 200), AIReal(400 * unit(random) - 200)}; };
    curves.push_back({point(), point(), point(), point()});
  }
  for (const AIRealBezier& curve : curves) {
    // Rectangles with a side exactly on a point the host evaluates, on
    // either side of it, so that a sample on the border decides.
    std::vector<AIRealRect> rects = {kBelowTheEnds};
    for (int k = 0; k < 40; ++k) {
      AIRealPoint on;
      ASSERT_EQ(sAIRealBezier->Evaluate(&curve, static_cast<AIReal>(unit(random)), &on), kNoErr);
      const double size = std::abs(double(curve.p3.h) - curve.p0.h) + std::abs(double(curve.p3.v) - curve.p0.v) + 1;
      const double w = size * unit(random) * 0.3, h = size * unit(random) * 0.3;
      switch (k % 4) {
        case 0:
          rects.push_back({on.h, AIReal(on.v + h), AIReal(on.h + w), on.v});
          break;
        case 1:
          rects.push_back({AIReal(on.h - w), on.v, on.h, AIReal(on.v - h)});
          break;
        case 2:
          rects.push_back({AIReal(on.h + 1e-9), AIReal(on.v + h), AIReal(on.h + w), AIReal(on.v - h)});
          break;
        default:
          rects.push_back({AIReal(on.h - w), AIReal(on.v + h), AIReal(on.h + w), AIReal(on.v + 1e-9)});
          break;
      }
    }
    for (const AIRealRect& rect : rects) {
      const EverySample expected = sampledEverywhere(curve, rect);
      double t = -7;
      bool meets = !expected.meets;
      ASSERT_EQ(IntersectsRect_qvr(&curve, &rect, &t, &meets), kNoErr);
      EXPECT_EQ(meets, expected.meets) << curve.p0.h << " " << rect.left << " " << rect.top;
      EXPECT_EQ(t, expected.t) << curve.p0.h << " " << rect.left << " " << rect.top;
    }
  }
}

// Stretches of the curve that keep clear of the rectangle are passed over
// without asking the host: the dipping piece takes some 750 steps a way.
TEST_F(PathHelpers, IntersectsRectAsksTheHostNearTheCrossingsOnly) {
  const int before = evaluateCalls(plugin);
  double t = -7;
  bool meets = false;
  ASSERT_EQ(IntersectsRect_qvr(&kDippingPiece, &kBelowTheEnds, &t, &meets), kNoErr);
  EXPECT_TRUE(meets);
  EXPECT_LE(evaluateCalls(plugin) - before, 24);
}

// Whichever of the walk's host calls fails, its error is answered.
TEST_F(PathHelpers, IntersectsRectAnswersEachEvaluateThatFails) {
  const int before = evaluateCalls(plugin);
  double t = -7;
  bool meets = false;
  ASSERT_EQ(IntersectsRect_qvr(&kDippingPiece, &kBelowTheEnds, &t, &meets), kNoErr);
  const int calls = evaluateCalls(plugin) - before;
  ASSERT_GT(calls, 2);
  for (int k = 0; k < calls; ++k) {
    plugin.host.failures().add("Evaluate", kOutOfMemoryErr, k);
    EXPECT_EQ(IntersectsRect_qvr(&kDippingPiece, &kBelowTheEnds, &t, &meets), kOutOfMemoryErr) << k;
    plugin.host.failures().clear();
  }
}

}  // namespace
