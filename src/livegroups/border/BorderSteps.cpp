#include "BorderSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BorderPGLimits.h"
#include "core/ArtChildren.h"
#include "core/PathStyleHelpers.h"
#include "framework/Suites.h"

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

AIErr getStepFromStroke(AIArtHandle art, int32_t stepStyle, bool autoStrokeStyle, BorderMeasure& measure) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type == kGroupArt || type == kCompoundPathArt) {
    return forEachChild(
        art, [&](AIArtHandle child) { return getStepFromStroke(child, stepStyle, autoStrokeStyle, measure); });
  }
  if (type != kPathArt) return kNoErr;
  if (AIErr err = makeupPathArtStyle(art, autoStrokeStyle)) return err;
  AIPathStyle style{};
  if (AIErr err = GetPathStyle_qvr(art, &style)) return err;
  if (!style.strokePaint) return kNoErr;
  measure.step = std::max(measure.step, autoStepCount(stepStyle, style.stroke.width));
  measure.width = std::max<double>(measure.width, style.stroke.width);
  return kNoErr;
}

double borderColorWeight(double t, double b) {
  if (b == 0) return 1 - t;
  if (b < 0) return (1 - t) * (1 + b) - b * std::sqrt(1 - t * t);
  return (1 - t) * (1 - b) + b * (1 - std::sqrt(1 - (t - 1) * (t - 1)));
}
