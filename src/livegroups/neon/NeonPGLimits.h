// The ranges Neon's values are held to, in the record's units: by the panel's
// setters, and for every value read from a preset, an object's text or a
// played-back action.
#pragma once
#include "core/Angles.h"
#include "tools/common/ToolRecordLimits.h"

inline constexpr IntRange kNeonTrackRange = {1, 1000};
inline constexpr RealRange kNeonBrightnessRange = {-1, 1};
inline constexpr RealRange kNeonContrastRange = {0, 10};
inline constexpr IntRange kNeonStepRange = {2, 1000};
inline constexpr RealRange kNeonOffsetRange = {0, 40};
inline constexpr RealRange kNeonAngleRange = {-kPi, kPi};
inline constexpr RealRange kNeonLusterRatioRange = {0, 4};
inline constexpr RealRange kNeonLusterContrastRange = {0, 1};
inline constexpr RealRange kNeonShadowRange = {0, 1};
inline constexpr RealRange kNeonShadowOffsetRange = {0, 4000};  // points

// stepStyle: 0 Auto (High), 1 Auto (Mid), 2 Auto (Low), 3 the step field.
enum NeonStepStyle : int32_t { kNeonStepsHigh = 0, kNeonStepsMid, kNeonStepsLow, kNeonStepsCustom };
inline constexpr int32_t kNeonStepStyleCount = 4;
