#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Circle live effect: the working record while its
// panel shows, and what each Circle object stores as its parameter text.
// Height is a fraction; the panel shows percent.
struct CirclePGParams {
  PresetRecordHeader header;
  int32_t copyNum;       // A: copies on the circle, 2..4000
  uint8_t keepAngle_f;   // B: the copies keep the source's orientation
  int32_t originIndex;   // C: datum, row x 3 + column of the bounds' 3 x 3 points
  AIReal hrzOffset;      // D: points from the datum to the centre
  AIReal vrtOffset;      // E: points
  uint8_t crossHairs_f;  // F: a mark at the centre
  AIReal ovalRatio;      // G: vertical scale of the circle and the copies
};
