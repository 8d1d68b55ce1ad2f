#pragma once
#include <cstdint>

#include "AIColor.h"
#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Trail live effect: the working record while its
// panel shows (and after every regeneration, the regenerated object's), and
// what each Trail object stores as its text. Angles are radians, ratios
// fractions; the panel shows degrees and percent. The tags follow in brackets.
struct TrailPGParams {
  PresetRecordHeader header;
  int32_t paintOrder;    // A: 0 each copy on top, anything else below
  AIReal startTint;      // B: the source's own colour in the first copy; the opacity ramp's start
  int32_t step;          // C: copies
  int32_t stepKind;      // D: 0 bunched at the start, 2 at the end, others even
  int32_t color1Mode;    // E: fill target: 0 own fill, 1 own stroke, 2 color1, 3 none
  int32_t color2Mode;    // F: stroke target: 1 own stroke, 0 own fill, 2 color2, 3 none
  AIColor color1;        // G: kind -1 when the object gives the colour
  AIColor color2;        // H
  AIReal endTint;        // I: the target's strength in the last copy
  AIReal opacity;        // R: opacity factor of the last copy; 1 leaves it alone
  AIReal angle;          // J: turn of the last copy
  AIReal hrzSize;        // K (with vrtSize): sizes of the last copy
  AIReal vrtSize;
  AIReal centerAngle;    // L: the start point's shift from the centre: direction
  AIReal centerLen;      // M: and length, points
  AIReal offsetAngle;    // N: the trail's direction
  AIReal offsetLen;      // O: and length, points
  AIRealPoint centerVector;  // P: derived from L and M
  AIRealPoint offsetVector;  // Q: derived from N and O
  uint8_t crossHairs_f;  // S: cross hairs at the start point
};

// No colour stored: the object gives it.
inline constexpr AIColorTag kTrailObjectColor = static_cast<AIColorTag>(-1);

// The targets' modes.
enum TrailColorMode : int32_t {
  kTrailModeFill = 0,
  kTrailModeStroke = 1,
  kTrailModeStored = 2,
  kTrailModeNone = 3,
};
