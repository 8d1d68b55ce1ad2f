// The ranges Cutout's values are held to, in the record's units: by the
// panel's setters, and for every value read from a preset, an object's text or
// a played-back action.
#pragma once
#include "core/Angles.h"
#include "tools/common/ToolRecordLimits.h"

inline constexpr RealRange kCutoutContrastRange = {0, 1};
inline constexpr RealRange kCutoutOffsetRange = {0, 4000};  // points
inline constexpr RealRange kCutoutAngleRange = {-kPi, kPi};
inline constexpr IntRange kCutoutStepRange = {1, 1000};
