// The ranges Trail's values are held to, in the record's units: by the panel's
// setters, and for every value read from text.
#pragma once
#include "core/Angles.h"
#include "tools/common/ToolRecordLimits.h"

inline constexpr IntRange kTrailStepRange = {1, 1000};
inline constexpr RealRange kTrailTintRange = {0, 1};  // startTint, endTint, opacity
inline constexpr RealRange kTrailAngleRange = {radiansFromDegrees(-32768), radiansFromDegrees(32768)};
inline constexpr RealRange kTrailSizeRange = {-327.68, 327.67};
inline constexpr RealRange kTrailDirectionRange = {-kPi, kPi};  // centreAngle, offsetAngle
inline constexpr RealRange kTrailLengthRange = {0, 32768};       // points
// The step kinds the generator tells apart; another reads as the even one.
inline constexpr int32_t kTrailStepKindCount = 3;
inline constexpr int32_t kTrailStepEven = 1;
// The modes 0..3; another reads as the stored colour.
inline constexpr int32_t kTrailModeCount = 4;
