#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Frame live effect: the working record while its
// panel shows, and what each Frame object stores as its text. Ratios are
// fractions; the panel shows percent.
struct FramePGParams {
  PresetRecordHeader header;
  int32_t hrzCopy;          // A: copies on each horizontal side
  int32_t vrtCopy;          // B: copies on each vertical side
  uint8_t keepAngle_f;      // C: copies keep the source's angle
  int32_t moveStyle;        // D: 0 spacings are fractions of the source, 1 points
  AIReal move;              // E: between neighbouring copies of a side
  AIReal cornerMove;        // F: from a side's last copy to the corner
  AIReal styleRatio;        // G: corner offset, a fraction of the corner spacing
  uint8_t cornerArrange_f;  // H: a copy at each corner while styleRatio is 0
  int32_t roundStyle;       // I: 0 clockwise, 1 counterclockwise
  int32_t paintOrder;       // J: 0 each copy above the earlier ones, 1 below
};
