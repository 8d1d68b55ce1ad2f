// The ranges the symbol path's values are held to, in the record's units: by
// the panel's setters, and for every value read from a preset or an object's
// text.
#pragma once
#include "core/Angles.h"
#include "tools/common/ToolRecordLimits.h"

inline constexpr ShortRange kMbrFadeCountRange = {1, 32767};
inline constexpr IntRange kMbrCycleCountRange = {2, 32767};
inline constexpr RealRange kMbrSpaceRange = {0, 10};
inline constexpr RealRange kMbrBaseWidthRange = {1, 1000};  // points
inline constexpr RealRange kMbrFactorRange = {-40, 40};     // scale, offsets, sizes, shears, distortions
inline constexpr RealRange kMbrAngleRange = {-kPi, kPi};
inline constexpr RealRange kMbrFractionRange = {0, 1};      // randRatio, colour ranges

inline constexpr int16_t kMbrDragStyleCount = 3;
inline constexpr int16_t kMbrStackStyleCount = 4;
inline constexpr int16_t kMbrFadeKindCount = 3;
inline constexpr int16_t kMbrAdjustTerminalCount = 3;
inline constexpr int16_t kMbrSourceCount = 4;
inline constexpr int16_t kMbrSizeFormCount = 2;
inline constexpr int16_t kMbrColorKindCount = 3;
