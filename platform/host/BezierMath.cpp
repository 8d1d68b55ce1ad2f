#include "BezierMath.h"

#include <algorithm>
#include <cmath>

namespace kxhost {
namespace {

// Halving an interval this often more than covers double precision; it bounds
// the work on a curve whose speed has a kink (a cusp).
constexpr int kMaxIntervalHalvings = 30;
constexpr int kMaxNewtonSteps = 100;
// Rounding makes a long curve's quadratures differ by more than a small
// absolute tolerance: agreement to this part of the curve's size is enough.
constexpr double kRelativeTolerance = 1e-12;
// Quadratures one length may take at most, whatever the curve.
constexpr int kMaxQuadratures = 4096;
// A curve's differences and speeds reach a few times its largest coordinate,
// past the largest double for a curve near it. Such a curve is measured a
// power of two smaller, which is exact, and its length scaled back; smaller
// curves are measured as they are.
constexpr double kLargestMeasuredAsIs = 0x1p1016;
constexpr int kScaleExponent = 16;

struct LengthBudget {
  double floor;  // the tolerance below which rounding makes further halving useless
  int quadraturesLeft = kMaxQuadratures;
};

CubicPoint lerp(CubicPoint a, CubicPoint b, double t) { return {a.h + (b.h - a.h) * t, a.v + (b.v - a.v) * t}; }
CubicPoint minus(CubicPoint a, CubicPoint b) { return {a.h - b.h, a.v - b.v}; }
bool isZero(CubicPoint p) { return p.h == 0 && p.v == 0; }

CubicPoint derivativeAt(const Cubic& c, double t) {
  CubicPoint d0 = minus(c.p1, c.p0), d1 = minus(c.p2, c.p1), d2 = minus(c.p3, c.p2);
  double s = 1 - t;
  double w0 = 3 * s * s, w1 = 6 * s * t, w2 = 3 * t * t;
  return {w0 * d0.h + w1 * d1.h + w2 * d2.h, w0 * d0.v + w1 * d1.v + w2 * d2.v};
}

CubicPoint secondDerivativeAt(const Cubic& c, double t) {
  CubicPoint a = {c.p0.h - 2 * c.p1.h + c.p2.h, c.p0.v - 2 * c.p1.v + c.p2.v};
  CubicPoint b = {c.p1.h - 2 * c.p2.h + c.p3.h, c.p1.v - 2 * c.p2.v + c.p3.v};
  return {6 * ((1 - t) * a.h + t * b.h), 6 * ((1 - t) * a.v + t * b.v)};
}

double speedAt(const Cubic& c, double t) {
  CubicPoint d = derivativeAt(c, t);
  return std::hypot(d.h, d.v);
}

// Five-point Gauss-Legendre quadrature of the speed over [a, b].
double gaussLength(const Cubic& c, double a, double b) {
  static constexpr double kNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                       0.9061798459386640};
  static constexpr double kWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                         0.2369268850561891};
  double half = (b - a) / 2, mid = (a + b) / 2, sum = 0;
  for (int k = 0; k < 5; ++k) sum += kWeights[k] * speedAt(c, mid + half * kNodes[k]);
  return sum * half;
}

double adaptiveLength(const Cubic& c, double a, double b, double whole, double tolerance, int depth,
                      LengthBudget& budget) {
  double mid = (a + b) / 2;
  double left = gaussLength(c, a, mid), right = gaussLength(c, mid, b);
  budget.quadraturesLeft -= 2;
  if (depth >= kMaxIntervalHalvings || budget.quadraturesLeft <= 0 ||
      std::abs(left + right - whole) <= std::max(tolerance, budget.floor))
    return left + right;
  return adaptiveLength(c, a, mid, left, tolerance / 2, depth + 1, budget) +
         adaptiveLength(c, mid, b, right, tolerance / 2, depth + 1, budget);
}

// The length of the control polygon: the curve's size, for the relative tolerance.
double hullLength(const Cubic& c) {
  return std::hypot(c.p1.h - c.p0.h, c.p1.v - c.p0.v) + std::hypot(c.p2.h - c.p1.h, c.p2.v - c.p1.v) +
         std::hypot(c.p3.h - c.p2.h, c.p3.v - c.p2.v);
}

bool measuredSmaller(const Cubic& c) {
  return std::max({std::abs(c.p0.h), std::abs(c.p0.v), std::abs(c.p1.h), std::abs(c.p1.v), std::abs(c.p2.h),
                   std::abs(c.p2.v), std::abs(c.p3.h), std::abs(c.p3.v)}) > kLargestMeasuredAsIs;
}

Cubic scaledDown(const Cubic& c) {
  const auto down = [](CubicPoint p) {
    return CubicPoint{std::ldexp(p.h, -kScaleExponent), std::ldexp(p.v, -kScaleExponent)};
  };
  return {down(c.p0), down(c.p1), down(c.p2), down(c.p3)};
}

}  // namespace

CubicPoint cubicPointAt(const Cubic& c, double t) {
  double s = 1 - t;
  double w0 = s * s * s, w1 = 3 * s * s * t, w2 = 3 * s * t * t, w3 = t * t * t;
  return {w0 * c.p0.h + w1 * c.p1.h + w2 * c.p2.h + w3 * c.p3.h, w0 * c.p0.v + w1 * c.p1.v + w2 * c.p2.v + w3 * c.p3.v};
}

CubicPoint cubicTangentAt(const Cubic& c, double t) {
  CubicPoint d = derivativeAt(c, t);
  if (!isZero(d)) return d;
  // Where the derivative vanishes the curve leaves along the second derivative
  // (arriving at the end, against it).
  d = secondDerivativeAt(c, t);
  if (t >= 1) d = {-d.h, -d.v};
  if (!isZero(d)) return d;
  return minus(c.p3, c.p0);
}

void divideCubic(const Cubic& c, double t, Cubic& first, Cubic& second) {
  CubicPoint q0 = lerp(c.p0, c.p1, t), m = lerp(c.p1, c.p2, t), r2 = lerp(c.p2, c.p3, t);
  CubicPoint q1 = lerp(q0, m, t), r1 = lerp(m, r2, t);
  CubicPoint s = lerp(q1, r1, t);
  Cubic a = {c.p0, q0, q1, s}, b = {s, r1, r2, c.p3};
  first = a;
  second = b;
}

double cubicArcLength(const Cubic& c, double from, double to, double tolerance) {
  if (to <= from) return 0;
  if (measuredSmaller(c))
    return std::ldexp(cubicArcLength(scaledDown(c), from, to, std::ldexp(tolerance, -kScaleExponent)), kScaleExponent);
  LengthBudget budget{kRelativeTolerance * hullLength(c)};
  return adaptiveLength(c, from, to, gaussLength(c, from, to), tolerance, 0, budget);
}

double cubicTAtLength(const Cubic& c, double length, double tolerance) {
  if (measuredSmaller(c))
    return cubicTAtLength(scaledDown(c), std::ldexp(length, -kScaleExponent), std::ldexp(tolerance, -kScaleExponent));
  double total = cubicArcLength(c, 0, 1, tolerance / 2);
  if (length <= 0) return 0;
  if (length >= total) return 1;
  // Newton on the arc length, kept inside a shrinking bracket.
  double lo = 0, hi = 1, t = length / total;
  for (int step = 0; step < kMaxNewtonSteps; ++step) {
    double error = cubicArcLength(c, 0, t, tolerance / 4) - length;
    if (std::abs(error) <= std::max(tolerance / 2, kRelativeTolerance * total)) break;
    (error > 0 ? hi : lo) = t;
    double speed = speedAt(c, t);
    double next = speed > 0 ? t - error / speed : lo;
    t = (next > lo && next < hi) ? next : (lo + hi) / 2;
    if (hi - lo <= 1e-15) break;
  }
  return std::clamp(t, 0.0, 1.0);
}

}  // namespace kxhost
