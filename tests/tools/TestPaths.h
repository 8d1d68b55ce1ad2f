// Paths for the distortion engine tests, and geometry to check results with.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AITypes.h"

// How closely computed coordinates can be expected to match: a point's worth
// of rounding in the reals of the build.
constexpr double kRealSlack = sizeof(AIReal) == sizeof(float) ? 1e-3 : 1e-9;

struct TestPath {
  std::string name;
  std::vector<AIPathSegment> segments;
  bool closed;
};

inline AIPathSegment corner(double h, double v) {
  AIRealPoint p = {static_cast<AIReal>(h), static_cast<AIReal>(v)};
  return {p, p, p, true};
}

inline AIPathSegment smooth(double h, double v, double dh, double dv) {
  auto r = [](double x) { return static_cast<AIReal>(x); };
  return {{r(h), r(v)}, {r(h - dh), r(v - dv)}, {r(h + dh), r(v + dv)}, false};
}

// Shapes within the unit square (0..1 both ways).
inline std::vector<TestPath> unitPaths() {
  const double k = 0.5523;  // the handle length of a quarter circle of radius 1
  return {
      {"line", {corner(0, 0.7), corner(1, 0.7)}, false},
      {"triangle", {corner(0, 0), corner(1, 0.2), corner(0.4, 1)}, true},
      {"inflection", {{{0, 0}, {0, 0}, {0.6, 0.9}, false}, {{1, 1}, {0.4, 0.1}, {1, 1}, false}}, false},
      {"ellipse",
       {smooth(0.5, 0, 0.5 * k, 0), smooth(1, 0.5, 0, 0.5 * k), smooth(0.5, 1, -0.5 * k, 0),
        smooth(0, 0.5, 0, -0.5 * k)},
       true},
      {"wave",
       {smooth(0, 0.5, 0.05, 0.2), smooth(0.25, 0.9, 0.05, 0), smooth(0.5, 0.5, 0.05, -0.3), smooth(0.75, 0.1, 0.05, 0),
        corner(1, 0.6)},
       false},
  };
}

inline TestPath scaled(TestPath path, double size, double h, double v) {
  for (AIPathSegment& s : path.segments)
    for (AIRealPoint* p : {&s.p, &s.in, &s.out})
      *p = {static_cast<AIReal>(h + p->h * size), static_cast<AIReal>(v + p->v * size)};
  return path;
}

inline AIRealPoint transposed(AIRealPoint p) { return {p.v, p.h}; }
inline AIPathSegment transposed(AIPathSegment s) {
  return {transposed(s.p), transposed(s.in), transposed(s.out), s.corner};
}
inline AIRealRect transposed(const AIRealRect& r) { return {r.bottom, r.right, r.top, r.left}; }

// The bounds of the control points (of the anchors alone for corner paths).
inline AIRealRect controlBounds(const std::vector<AIPathSegment>& segments) {
  AIRealRect r = {segments[0].p.h, segments[0].p.v, segments[0].p.h, segments[0].p.v};
  for (const AIPathSegment& s : segments)
    for (const AIRealPoint& p : {s.p, s.in, s.out}) {
      r.left = std::min(r.left, p.h);
      r.right = std::max(r.right, p.h);
      r.bottom = std::min(r.bottom, p.v);
      r.top = std::max(r.top, p.v);
    }
  return r;
}

struct Piece {
  AIRealPoint p0, p1, p2, p3;
};

// The pieces of a path of n segments: n - 1, and the closing one when closed.
inline std::vector<Piece> piecesOf(const AIPathSegment* s, int n, bool closed) {
  std::vector<Piece> pieces;
  for (int k = 0; k + 1 < n; ++k) pieces.push_back({s[k].p, s[k].out, s[k + 1].in, s[k + 1].p});
  if (closed && n > 1) pieces.push_back({s[n - 1].p, s[n - 1].out, s[0].in, s[0].p});
  return pieces;
}

inline AIRealPoint pointAt(const Piece& c, double t) {
  double s = 1 - t, w0 = s * s * s, w1 = 3 * s * s * t, w2 = 3 * s * t * t, w3 = t * t * t;
  return {static_cast<AIReal>(w0 * c.p0.h + w1 * c.p1.h + w2 * c.p2.h + w3 * c.p3.h),
          static_cast<AIReal>(w0 * c.p0.v + w1 * c.p1.v + w2 * c.p2.v + w3 * c.p3.v)};
}

inline double polygonLength(const Piece& c) {
  return std::hypot(c.p1.h - c.p0.h, c.p1.v - c.p0.v) + std::hypot(c.p2.h - c.p1.h, c.p2.v - c.p1.v) +
         std::hypot(c.p3.h - c.p2.h, c.p3.v - c.p2.v);
}

// Distance from p to the polyline through points.
inline double distanceToPolyline(AIRealPoint p, const std::vector<AIRealPoint>& points) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    double ah = points[k].h, av = points[k].v, dh = points[k + 1].h - ah, dv = points[k + 1].v - av;
    double len2 = dh * dh + dv * dv;
    double t = len2 > 0 ? std::clamp(((p.h - ah) * dh + (p.v - av) * dv) / len2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(p.h - (ah + t * dh), p.v - (av + t * dv)));
  }
  return best;
}

inline bool sameSegment(const AIPathSegment& a, const AIPathSegment& b) {
  return a.p.h == b.p.h && a.p.v == b.p.v && a.in.h == b.in.h && a.in.v == b.in.v && a.out.h == b.out.h &&
         a.out.v == b.out.v && a.corner == b.corner;
}

// A polyline through samples of a curve, with its bounds for quick rejection.
struct SampledCurve {
  std::vector<AIRealPoint> points;
  AIRealRect bounds;
};

template <class PointAt>
SampledCurve sampleCurve(PointAt pointAt, int samples) {
  SampledCurve curve;
  for (int k = 0; k <= samples; ++k) curve.points.push_back(pointAt(double(k) / samples));
  curve.bounds = {curve.points[0].h, curve.points[0].v, curve.points[0].h, curve.points[0].v};
  for (const AIRealPoint& p : curve.points) {
    curve.bounds.left = std::min(curve.bounds.left, p.h);
    curve.bounds.right = std::max(curve.bounds.right, p.h);
    curve.bounds.bottom = std::min(curve.bounds.bottom, p.v);
    curve.bounds.top = std::max(curve.bounds.top, p.v);
  }
  return curve;
}

inline double distanceToBounds(AIRealPoint p, const AIRealRect& r) {
  double dh = std::max({double(r.left) - p.h, 0.0, double(p.h) - r.right});
  double dv = std::max({double(r.bottom) - p.v, 0.0, double(p.v) - r.top});
  return std::hypot(dh, dv);
}

// Distance from p to the nearest of the curves.
inline double distanceToCurves(AIRealPoint p, const std::vector<SampledCurve>& curves) {
  double best = std::numeric_limits<double>::infinity();
  for (const SampledCurve& c : curves)
    if (distanceToBounds(p, c.bounds) < best) best = std::min(best, distanceToPolyline(p, c.points));
  return best;
}
