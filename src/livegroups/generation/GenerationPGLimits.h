// The ranges Generation's values are held to, in the record's units: by the
// panel's setters, and for every value read from text or played back.
#pragma once
#include "core/Angles.h"
#include "livegroups/common/SpacingStyle.h"

inline constexpr IntRange kGenerationCopyRange = {2, 1000};
inline constexpr SpacingRanges kGenerationMoveRanges = {{-10, 10}, {-1000, 1000}};
inline constexpr RealRange kGenerationSizeRatioRange = {-10, 10};
inline constexpr RealRange kGenerationAngleRange = {-kPi, kPi};
inline constexpr RealRange kGenerationRotRatioRange = {-20 * kPi, 20 * kPi};
