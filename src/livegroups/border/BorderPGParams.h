#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Border live effect: the working record while its
// panel shows, and what each Border object stores as its parameter text.
// Angles are radians and percentages fractions; the panel shows degrees and
// percent.
struct BorderPGParams {
  PresetRecordHeader header;
  AIReal brightness;            // A: bend of the colour ramp, -1..1
  uint8_t brightnessReverse_f;  // B: ramp runs from the fill end
  int32_t stepStyle;            // C: 0..2 automatic counts, 3 uses step
  uint8_t autoStrokeStyle_f;    // L: round caps and joins on the sources first
  int32_t step;                 // D: 1..1000 copies
  AIReal offset;                // E: total shift, a fraction of the widest stroke
  AIReal angle;                 // F: direction of the shift
  int32_t borderStyle;          // G: 0 Outside, 1 Inside
  uint8_t shadow_f;             // H
  AIReal shadow;                // I: ink level of the shadow copies, 0..1
  AIReal shadowOffset;          // J: points, 0..4000
  AIReal shadowAngle;           // K: light angle
};
