#pragma once
#include <cstdint>

#include "core/PresetRecordHeader.h"

// Working record of the Warp tool. Its parameters begin with the transform
// kind (0..21), which the cursor choice reads; the rest come with the tool.
struct WarpToolParams {
  PresetRecordHeader header;
  int16_t transform;
};
