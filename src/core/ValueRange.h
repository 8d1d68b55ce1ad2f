// The ranges the live-effect setters hold values to, in the units the panels
// show; values played back or read from outside are held to the same ranges.
#pragma once
#include <algorithm>
#include <cmath>

struct ValueRange {
  double min;
  double max;
};

struct CountRange {
  long min;
  long max;
};

// Below min gives min, above max gives max; a NaN, which no comparison
// catches, gives min.
inline double clamped(double value, ValueRange range) {
  return std::isnan(value) ? range.min : std::clamp(value, range.min, range.max);
}

// Above max gives max, then anything below min gives min.
inline long clamped(long value, CountRange range) { return std::max(std::min(value, range.max), range.min); }

// A choice outside 0 .. count - 1 takes the fallback.
inline int clampedChoice(long value, int count, int fallback) {
  return value >= 0 && value < count ? static_cast<int>(value) : fallback;
}
