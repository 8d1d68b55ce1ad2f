// The ranges Border's values are held to, in the record's units: by the panel's
// setters, and for every value read from a preset or an object's text.
#pragma once
#include "core/Angles.h"
#include "tools/common/ToolRecordLimits.h"

inline constexpr RealRange kBorderBrightnessRange = {-1, 1};
inline constexpr IntRange kBorderStepRange = {1, 1000};
inline constexpr RealRange kBorderOffsetRange = {0, 40};
inline constexpr RealRange kBorderAngleRange = {-kPi, kPi};
inline constexpr RealRange kBorderShadowRange = {0, 1};
inline constexpr RealRange kBorderShadowOffsetRange = {0, 4000};  // points

// stepStyle: 0 Auto (High), 1 Auto (Mid), 2 Auto (Low), 3 the step field.
enum BorderStepStyle : int32_t { kBorderStepsHigh = 0, kBorderStepsMid, kBorderStepsLow, kBorderStepsCustom };
inline constexpr int32_t kBorderStepStyleCount = 4;
enum BorderStyle : int32_t { kBorderOutside = 0, kBorderInside = 1 };
inline constexpr int32_t kBorderStyleCount = 2;
