#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Emboss live effect: the working record while its
// panel shows, and what each Emboss object stores as its parameter text.
struct EmbossPGParams {
  PresetRecordHeader header;
  int32_t embossStyle;      // A: 0 Normal, 1 Highlight Only, 2 Shadow Only
  AIReal contrast;          // B: shade of the farthest copy, 0..1
  AIReal offset;            // C: points to the farthest copy, 0..4000
  AIReal angle;             // D: light angle; highlights move toward it
  uint8_t reverseEmobss_f;  // E: both directions reversed
  int32_t step;             // F: copies of each kind, 1..1000
};
