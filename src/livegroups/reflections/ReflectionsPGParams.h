#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Reflections live effect: the working record while
// its panel shows, and what each Reflections object stores as its text.
struct ReflectionsPGParams {
  PresetRecordHeader header;
  int32_t axisStyle;  // A: 0 Horizontal, 1 Vertical, 2 Both H and V, 3 Radial
  AIReal hrzOffset;   // B: points the mirror point lies left of the bounds
  AIReal vrtOffset;   // C: points it lies below them
  int32_t axisNum;    // D: Radial: sectors, 1..4000
};
