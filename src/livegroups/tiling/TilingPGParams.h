#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Tiling live effect: the working record while its
// panel shows, and what each Tiling object stores as its text, its random
// seed included. Angles are radians and ratios fractions; the panel shows
// degrees and percent.
struct TilingPGParams {
  PresetRecordHeader header;
  int32_t hrzCopy;           // A: columns
  int32_t vrtCopy;           // B: rows
  AIReal offset;             // M: shift of the offset lines, a fraction of the pitch
  int32_t offsetDir;         // N: 0 row by row, shifted horizontally; 1 column by column
  uint8_t offsetAddition_f;  // O: every line shifted a step further
  int32_t moveStyle;         // C: 0 gaps are fractions of the source, 1 points
  AIReal hrzMove;            // D: gap between neighbouring copies
  AIReal vrtMove;            // E: gap between neighbouring lines
  uint8_t offset_f;          // a
  uint8_t scaling_f;         // b: random widths along each row (heights along each column)
  AIReal scaleMin;           // c
  AIReal scaleMax;           // d
  uint8_t reProRandom_f;     // e: objects share the working record's seed
  int32_t seed;              // f
  uint8_t hrzPosRnd_f;       // P
  AIReal hrzPosRnd;          // Q: a fraction of the column pitch
  uint8_t vrtPosRnd_f;       // R
  AIReal vrtPosRnd;          // S: a fraction of the row pitch
  uint8_t hrzSizeRnd_f;      // V
  AIReal hrzSizeRnd;         // W
  uint8_t vrtSizeRnd_f;      // X
  AIReal vrtSizeRnd;         // Y
  uint8_t angleRnd_f;        // T
  AIReal angleRnd;           // U
  int32_t paintOrder;        // F: 0 each later copy above the earlier ones, 1 below
  int32_t paintOrderV;       // F2: the same along the vertical direction
  uint8_t hrzLastSize_f;     // h
  uint8_t vrtLastSize_f;     // i
  uint8_t hrzLastRot_f;      // j
  uint8_t vrtLastRot_f;      // k
  AIReal hrzLastSize;        // G: size factor of the last column
  AIReal vrtLastSize;        // H: size factor of the last row
  AIReal hrzLastRot;         // I: rotation reached at the last column
  AIReal vrtLastRot;         // J: rotation reached at the last row
  uint8_t resizeMove_f;      // K: spacing follows the stepped sizes
  uint8_t checker_f;         // L: only copies whose row and column have the same parity
  uint8_t clippingMask_f;    // g: the surrounding rectangle clips the result
};
