#pragma once
#include <cstdint>

#include "core/PresetRecordHeader.h"

// Working record of the Wave tool. Its parameters begin with the transform
// kind (0..4), which the cursor choice reads; the rest come with the tool.
struct WaveToolParams {
  PresetRecordHeader header;
  int16_t transform;
};
