// Every Warp kind, over lines, curves with inflections, closed and open paths,
// tiny and huge: the refitted path follows the source mapped point by point.
#include <gtest/gtest.h>

#include <cmath>

#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/warp/WarpDrivers.h"

namespace {

struct Frame {
  const char* name;
  double size;
  double left;
  double bottom;
};

const Frame kFrames[] = {{"normal", 200, 50, 80}, {"tiny", 0.5, 3, 2}, {"huge", 1e5, -5e4, -2e4}};

// The members of a family anchored at the top edge stretch downward.
bool anchoredAtTop(int16_t kind) {
  return kind == 2 || kind == 5 || kind == 9 || kind == 12 || kind == 17 || kind == 20;
}

// A drag that every kind acts on: from 30 % of the frame's width, a bit along
// and 30 % of its height across.
void setDrag(const Frame& f, int16_t kind, bool horizontal) {
  AIRealRect bounds = {AIReal(f.left), AIReal(f.bottom + f.size), AIReal(f.left + f.size), AIReal(f.bottom)};
  double across = 0.3 * std::min(f.size, 1000.0) * (anchoredAtTop(kind) ? -1 : 1);
  AIRealPoint down = {AIReal(f.left + 0.3 * f.size), AIReal(f.bottom + 0.5 * f.size)};
  AIRealPoint current = {AIReal(f.left + 0.35 * f.size), AIReal(down.v + across)};
  g->bounds = horizontal ? transposed(bounds) : bounds;
  g->downPoint = horizontal ? transposed(down) : down;
  g->currentPoint = horizontal ? transposed(current) : current;
}

TestPath placed(const TestPath& unit, const Frame& f, bool horizontal) {
  TestPath path = scaled(unit, f.size, f.left, f.bottom);
  if (horizontal)
    for (AIPathSegment& s : path.segments) s = transposed(s);
  return path;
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

// How far p lies from the source piece mapped point by point: the nearest of
// the coarse samples, then closer samples around it (the mapped curve may have
// kinks, where a coarse polyline would cut the corner).
template <class Mapped>
double distanceToMapped(AIRealPoint p, const Piece& piece, Mapped mapped, const SampledCurve& coarse) {
  const int n = static_cast<int>(coarse.points.size()) - 1;
  int nearest = 0;
  for (int k = 1; k <= n; ++k)
    if (std::hypot(coarse.points[k].h - p.h, coarse.points[k].v - p.v) <
        std::hypot(coarse.points[nearest].h - p.h, coarse.points[nearest].v - p.v))
      nearest = k;
  double t = double(nearest) / n, reach = 2.0 / n, best = INFINITY;
  for (int level = 0; level < 14; ++level, reach /= 8) {
    double centre = t;
    for (int k = -8; k <= 8; ++k) {
      double u = std::clamp(centre + reach * k / 8, 0.0, 1.0);
      AIRealPoint q = mapped(pointAt(piece, u));
      double d = std::hypot(q.h - p.h, q.v - p.v);
      if (d < best) best = d, t = u;
    }
  }
  return best;
}

// The refit holds each piece to its tolerance at a third and two thirds of the
// way; in between the fit may stray a little further.
constexpr double kBetweenProbesAllowance = 1.5;

// The largest distance between each source piece mapped point by point and the
// output pieces built from it, both ways, over the tolerance it allows.
double worstDeviationRatio(const TestPath& path, const AIPathSegment* out, int count, const WarpDrag& drag,
                           uint8_t perspective_f, int16_t kind) {
  auto mapped = [&](AIRealPoint p) {
    drag.procedure(&p, drag.width, drag.offset, perspective_f);
    return p;
  };
  // Where each source anchor landed in the output.
  const int n = static_cast<int>(path.segments.size());
  std::vector<int> at;
  for (int i = 0, k = 0; i < n; ++i) {
    AIRealPoint m = mapped(path.segments[i].p);
    while (k < count && !(out[k].p.h == m.h && out[k].p.v == m.v)) ++k;
    if (k == count) return INFINITY;
    at.push_back(k);
  }
  if (path.closed) at.push_back(count);

  double worst = 0;
  std::vector<Piece> pieces = piecesOf(path.segments.data(), n, path.closed);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    std::vector<SampledCurve> built;
    for (int k = at[i]; k < at[i + 1]; ++k) {
      const AIPathSegment &a = out[k], &b = out[(k + 1) % count];
      Piece refitted = {a.p, a.out, b.in, b.p};
      built.push_back(sampleCurve([&](double t) { return pointAt(refitted, t); }, 48));
    }
    SampledCurve exact = sampleCurve([&](double t) { return mapped(pointAt(piece, t)); }, 512);
    double deviation = 0;
    for (const AIRealPoint& p : exact.points) deviation = std::max(deviation, distanceToCurves(p, built));
    for (const SampledCurve& curve : built)
      for (int k = 6; k < 48; k += 12)
        deviation = std::max(deviation, distanceToMapped(curve.points[k], piece, mapped, exact));
    worst = std::max(worst, deviation / allowedDeviation(kind, polygonLength(piece)));
  }
  return worst;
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
          EXPECT_LE(worstDeviationRatio(path, g->segmentBuffer, count, drag, perspective_f, kind),
                    kBetweenProbesAllowance);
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
      for (int32_t k = 0; k < count; ++k)
        EXPECT_TRUE(sameSegment(transposed(g->segmentBuffer[k]), vertical[k])) << "segment " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, WarpKindProperty, ::testing::Range<int16_t>(0, kWarpTransformCount));

}  // namespace
