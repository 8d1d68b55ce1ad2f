#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/Angles.h"
#include "core/PresetRecordHeader.h"
#include "tools/common/ToolRecordLimits.h"

// Working record of the Lens tool, alive while the tool is selected.
struct LensToolParams {
  PresetRecordHeader header;
  int16_t transform;  // LensTransform: 0 fish-eye, 1 lupe, 2 twirl, 3 optical
  AIReal fishEyeAmount;
  AIReal lupeAmount;
  AIReal twirlAmount;  // radians
  int16_t twirlCycle;
  AIRealPoint opticalAmount;  // horizontal and vertical fractions
  uint8_t group_f;            // a selected group is one object (optical kind)
  AIRealPoint areaSize;       // the lens area's width and height, points
  uint8_t trace_f;
  int16_t traceKind;
  AIReal traceLeave;
  AIReal traceStep;
};

inline constexpr int16_t kLensTransformCount = 4;
inline constexpr RealRange kFishEyeAmountRange = {-1, 1};  // -100..100 %
inline constexpr RealRange kLupeAmountRange = {1, 400};    // 100..40000 %
// The twirl in degrees, as the panel shows it.
inline constexpr RealRange kTwirlDegreesRange = {-36000, 36000};
inline constexpr RealRange kTwirlAmountRange = {radiansFromDegrees(kTwirlDegreesRange.min),
                                                radiansFromDegrees(kTwirlDegreesRange.max)};
inline constexpr ShortRange kTwirlCycleRange = {1, 4000};
inline constexpr RealRange kOpticalAmountRange = {0, 1};  // 0..100 %
inline constexpr RealRange kLensAreaSizeRange = {1, 40000};
