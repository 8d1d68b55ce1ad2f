// The ranges Reflections' values are held to, in the record's units: by the
// panel's setters, and for every value read from a preset, an object's text
// or a played-back action.
#pragma once
#include <cstdint>

#include "tools/common/ToolRecordLimits.h"

inline constexpr RealRange kReflectionsOffsetRange = {-1000, 1000};  // points
inline constexpr IntRange kReflectionsAxisRange = {1, 4000};

enum ReflectionsAxisStyle : int32_t {
  kReflectHorizontal = 0,
  kReflectVertical,
  kReflectBoth,
  kReflectRadial,
};
inline constexpr int32_t kReflectionsAxisStyleCount = 4;
