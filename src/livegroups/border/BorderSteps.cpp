#include "BorderSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BorderPGLimits.h"

namespace {

// Thin strokes get a fixed count.
constexpr double kThinStroke = 3;

}  // namespace

int32_t autoStepCount(int32_t stepStyle, double width) {
  if (!std::isfinite(width)) return 0;
  const bool thin = width < kThinStroke;
  double count = 0;
  switch (stepStyle) {
    case kBorderStepsHigh:
      count = thin ? 6 : 2 * std::trunc(width);
      break;
    case kBorderStepsMid:
      count = thin ? 3 : std::trunc(width);
      break;
    case kBorderStepsLow:
      count = thin ? 2 : std::floor(width / 2 + 0.5);
      break;
    default:
      return 0;
  }
  // Past what the count holds the work bound refuses it anyway.
  return static_cast<int32_t>(std::min<double>(count, INT32_MAX));
}
