// Whether the distance hypot(dh, dv) is surely below, or surely not below, a
// bound, told from the square sum without measuring it, for the point
// procedures that need the distance only on one side of the bound. The
// margin is far beyond the rounding of either; bounds so small or large that
// their squares lose precision are never sure.
#pragma once
#include <cmath>

namespace distance_bounds {

constexpr double kBelow = 1 - 1e-9;
constexpr double kAbove = 1 + 1e-9;

inline bool comparable(double bound) { return bound > 1e-100 && bound < 1e100; }

inline bool surelyBelow(double dh, double dv, double bound) {
  return comparable(bound) && dh * dh + dv * dv < bound * bound * kBelow;
}

inline bool surelyNotBelow(double dh, double dv, double bound) {
  return comparable(bound) && dh * dh + dv * dv > bound * bound * kAbove;
}

// hypot(dh, dv) < bound, measured only when the square sum cannot tell.
inline bool closerThan(double dh, double dv, double bound) {
  if (surelyBelow(dh, dv, bound)) return true;
  return !surelyNotBelow(dh, dv, bound) && std::hypot(dh, dv) < bound;
}

}  // namespace distance_bounds
