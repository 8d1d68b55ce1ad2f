// The ranges Shadow's values are held to, in the record's units: by the
// panel's setters, and for every value read from a preset, an object's text or
// a played-back action.
#pragma once
#include "core/Angles.h"
#include "tools/common/ToolRecordLimits.h"

inline constexpr RealRange kShadowDensityRange = {0, 1};
inline constexpr RealRange kShadowOffsetRange = {0, 4000};  // points
inline constexpr RealRange kShadowAngleRange = {-kPi, kPi};
inline constexpr RealRange kShadowTransparencyRange = {0, 1};
