// The ranges Frame's values are held to, in the record's units: by the
// panel's setters, and for every value read from text or played back.
#pragma once
#include "livegroups/common/SpacingStyle.h"

inline constexpr IntRange kFrameCopyRange = {1, 1000};
inline constexpr SpacingRanges kFrameMoveRanges = {{0, 40}, {0, 1000}};
inline constexpr RealRange kFrameStyleRatioRange = {-1, 1};
enum FrameRoundStyle : int32_t { kFrameClockwise = 0, kFrameCounterclockwise = 1 };
