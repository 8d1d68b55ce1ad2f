// Exact cubic Bezier geometry in double precision, for the host's Bezier suite.
#pragma once

namespace kxhost {

struct CubicPoint {
  double h;
  double v;
};

struct Cubic {
  CubicPoint p0;
  CubicPoint p1;
  CubicPoint p2;
  CubicPoint p3;
};

CubicPoint cubicPointAt(const Cubic& c, double t);
// The direction of travel at t; see AIRealBezierSuite::Tangent.
CubicPoint cubicTangentAt(const Cubic& c, double t);
void divideCubic(const Cubic& c, double t, Cubic& first, Cubic& second);
// The arc length from parameter `from` to `to` (from <= to), within tolerance
// or within a part in 1e12 of the curve's size, whichever is larger, and in a
// bounded number of evaluations: a very long curve costs what a short one does.
// Finite whenever the length is below the largest double, however near it the
// curve's coordinates lie.
double cubicArcLength(const Cubic& c, double from, double to, double tolerance);
// The parameter where the arc length from p0 reaches length, within tolerance
// of that length.
double cubicTAtLength(const Cubic& c, double length, double tolerance);

}  // namespace kxhost
