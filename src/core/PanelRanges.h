// A record's ranges in the units its panel shows, and the clamps of values
// typed or played back: percent for fractions, degrees for radians.
#pragma once
#include <algorithm>
#include <cmath>

#include "Angles.h"
#include "tools/common/ToolRecordLimits.h"

constexpr RealRange percentOf(RealRange fractions) { return {fractions.min * 100, fractions.max * 100}; }
constexpr RealRange degreesOf(RealRange radians) {
  return {degreesFromRadians(radians.min), degreesFromRadians(radians.max)};
}

// Below min gives min, above max gives max; a NaN, which no comparison
// catches, gives min.
inline double clamped(double value, RealRange range) {
  return std::isnan(value) ? range.min : std::clamp(value, range.min, range.max);
}

// Above max gives max, then anything below min gives min.
inline long clamped(long value, IntRange range) {
  return std::max(std::min(value, static_cast<long>(range.max)), static_cast<long>(range.min));
}
