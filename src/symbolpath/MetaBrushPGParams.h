#pragma once
#include <cstdint>

#include "AIColor.h"
#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// The items that vary from copy to copy, indexing commonYuragi_select and,
// with a kind, commonYuragi_f.
enum SymbolItem_Mbr : int16_t {
  kItemObject = 0,
  kItemOffsetH,
  kItemOffsetV,
  kItemSizeH,
  kItemSizeV,
  kItemShearH,
  kItemShearV,
  kItemRotate,
  kItemDistortH,
  kItemDistortV,
  kItemColor,
};
inline constexpr int kSymbolItemCount = 11;
// The flags of an item: index kind x 11 + item.
enum SymbolVariationKind_Mbr : int16_t { kVaryRnd = 0, kVaryTurn = 1, kVaryRvrs = 2 };
inline constexpr int kSymbolVariationFlagCount = 3 * kSymbolItemCount;
// Where an item's variation comes from.
enum SymbolSource_Mbr : int16_t { kSourceConstant = 0, kSourceStrokeWidth, kSourceDirection, kSourceCycle };

// Parameter record of the symbol path: the working record the panel edits and
// the engine reads, and what each symbol path object stores as its text (its
// symbols are kept in its dictionary). Angles are radians, ratios fractions.
struct MetaBrushPGParams {
  PresetRecordHeader header;
  int16_t dragStyle;            // A: 0 follow the path, 1 ignore it, 2 the first copy's direction
  int16_t stackStyle;           // B: 0 above, 1 below, 2 and 3 by the turn against the first copy
  uint8_t transparencyPath_f;   // C: the followed path stays in the result, invisible
  int16_t fadeKind;             // D: 0 none, 1 over the path's copies, 2 over fadeCount copies
  int16_t fadeCount;            // E
  uint8_t transparency_f;       // f3: fading lowers the opacity
  uint8_t fadeColorSW_f;        // f4: fading moves colours toward fadeColor
  AIColor fadeColor;            // F: gray, process or RGB
  int16_t arrangedCount;        // M: copies of the last regeneration, -1 for several paths
  AIReal spacePercent;          // G
  uint8_t constantSpace_f;      // H
  uint8_t expandedSymbol_f;     // L: copies of the symbols' art instead of instances
  int16_t adjustTerminal;       // I: 0 none, 1 spacing and size, 2 spacing only
  uint8_t inStrokeWidth_f;      // J
  AIReal baseWidth;             // K: points
  AIReal scale;                 // O
  AIReal angle;                 // P
  uint8_t stroke_f;             // Q: bounds with strokes, stroke widths scale
  AIRealPoint offset;           // R: offsetH, offsetV
  AIRealPoint size;             // S: sizeH, sizeV
  AIRealPoint shear;            // T: shearH, shearV
  AIReal rotate;                // U
  AIRealPoint distort;          // V: distortH, distortV
  int16_t commonYuragi_select[kSymbolItemCount];     // W..g: SymbolSource_Mbr per item
  uint8_t commonYuragi_f[kSymbolVariationFlagCount];  // h..z, A2..N2
  AIReal shiftAngle;            // O2
  int32_t cycleCount;           // Q2
  AIReal randRatio;             // S2
  uint8_t reProRandom_f;        // S3: applying keeps seed
  int32_t seed;                 // S4
  int16_t sizeForm;             // T2: 0 the vertical size follows the horizontal one
  int16_t colorKind;            // V2: the panel's colour rows; the engine does not read it
  uint8_t colorFill_f;          // W2
  uint8_t colorStroke_f;        // X2
  AIReal rndFourColor[4];       // Y2 Z2 a2 b2
  AIReal rndThreeColor[3];      // c2 d2 e2
  AIReal rndGrayColor;          // f2
};
