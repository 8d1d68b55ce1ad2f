#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Cutout live effect: the working record while its
// panel shows, and what each Cutout object stores as its parameter text.
struct CutoutPGParams {
  PresetRecordHeader header;
  AIReal contrast;  // A: shade of the outermost band, 0..1
  AIReal offset;    // B: points, 0..4000; the widest band's stroke is twice this
  AIReal angle;     // C: light angle; the copies move the opposite way
  int32_t step;     // D: bands, 1..1000
};
