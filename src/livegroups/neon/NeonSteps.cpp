/*
 * Works out how many copies a stroke gets and walks them from widest to narrowest, handing each
 * copy's numbers to a callback that does the drawing. The automatic count has the form k * tracks
 * + 1, which lets the main walk turn its ramp at whole steps. The luster walk derives its own
 * count from the main one.
 */
#include "NeonSteps.h"

#include <algorithm>
#include <cmath>

#include "ErrorFunction.h"
#include "NeonPGLimits.h"
#include "livegroups/common/StrokeBands.h"

namespace {

// Thin strokes get a fixed count per track.
constexpr double kThinStroke = 3;
// The width measure is a 16-bit count; a wider stroke gets the most, not fewer.
constexpr double kMostWidthUnits = 32767;

}  // namespace

int32_t neonStepCount(int32_t stepStyle, int32_t tracks, double width) {
  if (!std::isfinite(width) || tracks < 1) return 0;
  const bool thin = width < kThinStroke;
  double units = 0;
  switch (stepStyle) {
    case kNeonStepsHigh:
      if (thin) return 5 * tracks + 1;
      units = 2 * std::round(width);
      break;
    case kNeonStepsMid:
      if (thin) return tracks + 1;
      units = std::round(width);
      break;
    case kNeonStepsLow:
      if (thin) return tracks + 1;
      units = std::round(width / 2);
      break;
    default:
      return 0;
  }
  // Mid style, width 10 and 3 tracks: 10 / 3 gives 3 steps per track, so 3 * 3 + 1 = 10 copies.
  // With more tracks than units the quotient is 0, and the floor of 1 keeps the result at tracks +
  // 1.
  const auto a = static_cast<int32_t>(std::min(units, kMostWidthUnits));
  return std::max(1, a / tracks) * tracks + 1;
}

AIErr forEachNeonStep(int32_t count, int32_t tracks, double arc, double contrast,
                      const ErrorFunction<AIErr(int32_t i, double widthFactor, double weight)>& each) {
  // Count 10 over 3 tracks gives perTrack 3 and move 1/3: the position goes 0, 1/3, 2/3, 1, then
  // turns at i = 3 and i = 6. A count below tracks would make perTrack 0 and the remainder below a
  // division by zero.
  const int32_t perTrack = count / tracks;
  double move = double(tracks) / (count - 1);
  double position = 0;
  double weight = 1;
  for (int32_t i = 0; i < count; ++i) {
    if (AIErr err = each(i, 1 - 2.0 * i / (2.0 * count - 1), weight)) return err;
    // Without the i >= 1 test the direction would flip on the first copy, and the clamp would hold
    // the position at 0.
    if (i >= 1 && i % perTrack == 0) move = -move;
    position = std::clamp(position + move, 0.0, 1.0);
    weight = rampWeight(position, arc, contrast);
  }
  return kNoErr;
}

AIErr forEachLusterCopy(int32_t count, double ratio, double arc, double contrast,
                        const ErrorFunction<AIErr(double widthFactor, double level)>& each) {
  // The floor of 3 covers a ratio of 0 and keeps the divisor m - 1 from reaching 0. Count 10 and
  // ratio 0.5 give m = 10.
  const auto m = static_cast<int32_t>(std::max(3.0, std::round(2.0 * count * ratio)));
  const double move = 1.0 / (m - 1);
  double position = 0;
  double level = 1;
  for (int32_t j = 0; j < m; ++j) {
    // Level 1 means an opacity scale of 0, so such a copy is left out; the first one, j = 0,
    // always is.
    if (level < 1)
      if (AIErr err = each(1 + 2 * ratio - j * 2 * ratio / m, level)) return err;
    position = std::clamp(position + move, 0.0, 1.0);
    level = 1 - level + rampWeight(position, arc, contrast);
  }
  return kNoErr;
}
