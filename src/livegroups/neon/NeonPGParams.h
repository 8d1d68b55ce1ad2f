#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Neon live effect: the working record while its panel
// shows, and what each Neon object stores as its parameter text. Angles are
// radians and percentages fractions; the panel shows degrees and percent.
struct NeonPGParams {
  PresetRecordHeader header;
  int32_t trackNum;             // A: times the colour ramp runs up and down, 1..1000
  AIReal brightness;            // B: bend of the colour ramp, -1..1
  AIReal contrast;              // C: how far the ramp goes toward the fill, 0..10
  int32_t stepStyle;            // D: 0..2 automatic counts, 3 uses step
  uint8_t autoStrokeStyle_f;    // M: round caps and joins on the sources first
  int32_t step;                 // E: 2..1000 steps per track
  AIReal offset;                // F: total shift, a fraction of the widest stroke
  AIReal angle;                 // G: direction of the shift
  uint8_t luster_f;             // N: glow copies under the tube
  AIReal lusterRatio;           // O: widest glow beyond the stroke, per side, 0..4
  AIReal lusterBrightness;      // P: bend of the glow's opacity ramp, -1..1
  AIReal lusterContrast;        // Q: contrast of the glow's opacity ramp, 0..1
  uint8_t shadow_f;             // H
  AIReal shadow;                // I: ink level of the tinted copies, 0..1
  uint8_t shadowReverse_f;      // J: the tint goes into the fill colour
  AIReal shadowOffset;          // K: points, 0..4000
  AIReal shadowAngle;           // L: light angle
};
