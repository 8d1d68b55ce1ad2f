// The ranges Circle's values are held to, in the record's units: by the
// panel's setters, and for every value read from a preset, an object's text or
// a played-back action.
#pragma once
#include <cstdint>

#include "tools/common/ToolRecordLimits.h"

inline constexpr IntRange kCircleCopyRange = {2, 4000};
inline constexpr RealRange kCircleOffsetRange = {-4000, 4000};  // points
inline constexpr RealRange kCircleOvalRange = {0.01, 40};

// The nine datum points of the source's bounds, row by row from the top left.
inline constexpr int32_t kCircleDatumCount = 9;
inline constexpr int32_t kCircleDatumCenter = 4;
