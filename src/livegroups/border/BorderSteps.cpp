#include "BorderSteps.h"

#include <algorithm>
#include <cmath>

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
  // A stroke as wide as the page must not ask for copies without end.
  return static_cast<int32_t>(std::min<double>(count, kBorderStepRange.max));
}
