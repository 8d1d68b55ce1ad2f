#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Galaxy live effect: the working record while its
// panel shows, and what each Galaxy object stores as its parameter text.
// Angles are radians and percentages fractions; the panel shows degrees and
// percent.
struct GalaxyPGParams {
  PresetRecordHeader header;
  int32_t countPerRound;    // A: branches, 1..4000
  AIReal rndAngle;          // B: width of the random deviation of a branch's start angle
  uint8_t keepAngle_f;      // C: the copies keep the source's orientation
  int32_t segmentNum;       // D: copies in each branch, 1..1000
  AIReal segRotRange;       // E: width of the random kink between copies
  AIReal twistAngle;        // F: turn of a branch from its first copy to its last
  AIReal twistAngleRange;   // G: width of the random deviation of the twist
  AIReal minRadius;         // H: points from the centre to the source's left edge
  AIReal minRadiusRange;    // I: points, width of a branch's random extra distance
  AIReal maxRadius;         // J: points from a branch's first copy to its last
  AIReal maxRadiusRange;    // K: points, width of the spread's random deviation
  uint8_t crossHairs_f;     // L: a mark at the centre
  AIReal rndSize;           // M: width of the random deviation of a branch's size
  AIReal perspective;       // N: size of a branch's last copy against its first
  int32_t paintOrder;       // O: 0 each copy above the ones before, else below
  uint8_t reProRandom_f;    // P: new objects take the working record's seed
  int32_t seed;             // Q: of the object's random sequences
};
