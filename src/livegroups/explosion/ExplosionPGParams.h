#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Explosion live effect: the working record while its
// panel shows, and what each Explosion object stores as its parameter text.
// Angles are radians and percentages fractions; the panel shows degrees and
// percent.
struct ExplosionPGParams {
  PresetRecordHeader header;
  int32_t copyNum;            // A: copies, the unmoved first included, 1..4000
  uint8_t keepAngle_f;        // B: the copies keep the source's orientation
  AIReal rndAngle;            // C: width of the random deviation of a copy's angle
  AIReal minRadius;           // D: points from the centre to the source's left edge
  AIReal radiusRange;         // E: points, the greatest extra distance
  int32_t stepKind;           // F: 0 Decelerate, 1 Uniform, 2 Accelerate
  uint8_t crossHairs_f;       // G: a mark at the centre
  AIReal perspective;         // H: scale of a copy at the full spread
  int32_t transparencyStyle;  // K: 0 Inward, 1 OutWard, 2 Random
  AIReal opacity;             // L: opacity at the transparent end; 1 fades nothing
  uint8_t reProRandom_f;      // I: new objects take the working record's seed
  int32_t seed;               // J: of the object's random sequence
};
