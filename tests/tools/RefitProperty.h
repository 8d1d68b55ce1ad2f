// How far a driver's refitted path strays from its source mapped point by
// point, for the property tests of the distortion drivers.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TestPaths.h"

// A square the unit paths are scaled into, and the drags are measured in.
struct Frame {
  const char* name;
  double size;
  double left;
  double bottom;
};

inline const Frame kFrames[] = {{"normal", 200, 50, 80}, {"tiny", 0.5, 3, 2}, {"huge", 1e5, -5e4, -2e4}};

inline AIRealRect boundsOf(const Frame& f) {
  return {AIReal(f.left), AIReal(f.bottom + f.size), AIReal(f.left + f.size), AIReal(f.bottom)};
}

// A unit path scaled into the frame, transposed for a horizontal drag.
inline TestPath placed(const TestPath& unit, const Frame& f, bool horizontal) {
  TestPath path = scaled(unit, f.size, f.left, f.bottom);
  if (horizontal)
    for (AIPathSegment& s : path.segments) s = transposed(s);
  return path;
}

// How far p lies from the source piece mapped point by point: closer samples
// around each coarse sample nearer than its neighbours that may be the nearest (the mapped curve may have
// kinks, where a coarse polyline would cut the corner, and turns where two of
// its branches pass close by).
template <class Mapped>
double distanceToMapped(AIRealPoint p, const Piece& piece, Mapped mapped, const SampledCurve& coarse) {
  const int n = static_cast<int>(coarse.points.size()) - 1;
  auto distance = [&](const AIRealPoint& q) -> double { return std::hypot(double(q.h) - p.h, double(q.v) - p.v); };
  double nearest = INFINITY, spacing = 0;
  for (int k = 0; k <= n; ++k) {
    nearest = std::min(nearest, distance(coarse.points[k]));
    if (k > 0)
      spacing = std::max(spacing, std::hypot(double(coarse.points[k].h) - coarse.points[k - 1].h,
                                             double(coarse.points[k].v) - coarse.points[k - 1].v));
  }
  double best = INFINITY;
  for (int k = 0; k <= n; ++k) {
    const double d = distance(coarse.points[k]);
    const bool localNearest =
        (k == 0 || d <= distance(coarse.points[k - 1])) && (k == n || d <= distance(coarse.points[k + 1]));
    if (!localNearest || d > nearest + spacing) continue;
    double t = double(k) / n, reach = 2.0 / n, local = INFINITY;
    for (int level = 0; level < 14; ++level, reach /= 8) {
      double centre = t;
      for (int j = -8; j <= 8; ++j) {
        double u = std::clamp(centre + reach * j / 8, 0.0, 1.0);
        double d = distance(mapped(pointAt(piece, u)));
        if (d < local) local = d, t = u;
      }
    }
    best = std::min(best, local);
  }
  return best;
}

// The refit holds each piece to its tolerance at a third and two thirds of the
// way; in between the fit may stray a little further.
constexpr double kBetweenProbesAllowance = 1.5;

// The largest distance between each source piece mapped point by point and the
// output pieces built from it, both ways, over the deviation the piece is
// allowed: allowed(length of the piece's control polygon).
template <class Mapped, class Allowed>
double worstDeviationRatio(const TestPath& path, const AIPathSegment* out, int count, Mapped mapped, Allowed allowed) {
  // Where each source anchor landed in the output.
  const int n = static_cast<int>(path.segments.size());
  std::vector<int> at;
  // Each later anchor comes after the one before, even where the two land on
  // one point.
  for (int i = 0, k = 0; i < n; ++i, ++k) {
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
    worst = std::max(worst, deviation / allowed(polygonLength(piece)));
  }
  return worst;
}

// A horizontal twin's output is the vertical driver's with the axes exchanged.
inline void expectTransposed(const AIPathSegment* horizontal, const std::vector<AIPathSegment>& vertical) {
  for (size_t k = 0; k < vertical.size(); ++k)
    EXPECT_TRUE(sameSegment(transposed(horizontal[k]), vertical[k])) << "segment " << k;
}
