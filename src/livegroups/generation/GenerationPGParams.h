#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Generation live effect: the working record while
// its panel shows, and what each Generation object stores as its text.
// Angles are radians and ratios fractions; the panel shows degrees and percent.
struct GenerationPGParams {
  PresetRecordHeader header;
  int32_t copyNum;     // A: copies, the first being the source itself
  int32_t moveStyle;   // B: 0 move is a fraction of the source's width, 1 points
  AIReal move;         // C: the step between two copies of size 1
  AIReal sizeRatio;    // D: each copy's size against the previous one's
  AIReal angle;        // E: heading of the first step
  AIReal rotRatio;     // F: turn added from one copy to the next
  int32_t paintOrder;  // G: 0 each copy above the previous, 1 below
};
