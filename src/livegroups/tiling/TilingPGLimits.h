// The ranges Tiling's values are held to, in the record's units: by the
// panel's setters, and for every value read from text.
#pragma once
#include "core/Angles.h"
#include "livegroups/common/SpacingStyle.h"

inline constexpr IntRange kTilingCopyRange = {1, 1000};
inline constexpr RealRange kTilingOffsetRange = {-10, 10};
inline constexpr SpacingRanges kTilingMoveRanges = {{-10, 10}, {-1000, 1000}};
inline constexpr RealRange kTilingScaleRange = {-10, 10};
inline constexpr RealRange kTilingRandomRange = {0, 1};
inline constexpr RealRange kTilingAngleRndRange = {0, kPi};
inline constexpr RealRange kTilingLastSizeRange = {-10, 10};
inline constexpr RealRange kTilingLastRotRange = {-20 * kPi, 20 * kPi};
