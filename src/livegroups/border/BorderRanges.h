// What Border's values may be, in the units its panel shows: the setters hold
// typed values to these, and played-back actions are held to them too.
#pragma once
#include "core/ValueRange.h"

inline constexpr ValueRange kBorderBrightnessRange = {-100, 100};  // percent
inline constexpr CountRange kBorderStepRange = {1, 1000};
inline constexpr ValueRange kBorderOffsetRange = {0, 4000};  // percent of the widest stroke
inline constexpr ValueRange kBorderAngleRange = {-180, 180};  // degrees
inline constexpr ValueRange kBorderShadowRange = {0, 100};    // percent
inline constexpr ValueRange kBorderShadowOffsetRange = {0, 4000};  // points

// Outside and Inside; Outside by default.
inline constexpr int kBorderStyleCount = 2;
inline constexpr int kBorderStyleDefault = 0;
// Auto (High), Auto (Mid), Auto (Low) and the count of step; Auto (Mid) by default.
inline constexpr int kBorderStepStyleCount = 4;
inline constexpr int kBorderStepStyleDefault = 1;
inline constexpr int kBorderCustomStepStyle = 3;
