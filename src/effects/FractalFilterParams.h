#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Working record of the Fractalize effect and filter. Percentages are kept as
// entered (a height of 100 means 100 %).
struct FractalFilterParams {
  PresetRecordHeader header;
  int32_t generator;  // 1..14, a row of the generator table
  uint8_t reverseH;   // the generator turned upside down
  uint8_t reverseV;   // mirrored left to right (reversible generators only)
  uint8_t reserved1[2];
  AIReal genHeight;  // percent of the generator's drawn height
  int32_t level;     // 1 replaces once
  uint8_t reserved2[4];
  AIReal density;  // pieces per inch
  uint8_t uneven_f;
  AIReal uneven;  // jitter in percent of the piece length
  uint8_t unevenGen_f;
  int32_t unevenUnit;  // 0 percent, 1 points; runs always use percent
  uint8_t reserved3;
  uint8_t constantSize;
  AIReal gapSpaceRatio;  // percent of a piece
  AIReal shiftGapRatio;  // percent of a gap
  int32_t randSeed;      // the seed saved with a preset; runs do not use it
};
