#pragma once
#include <cstdint>

#include "core/PresetRecordHeader.h"

// Working record of the Warp tool, alive while the tool is selected. Its
// parameters begin with the transform (WarpTransform, 0..21); the rest come
// with the tool.
struct WarpToolParams {
  PresetRecordHeader header;
  int16_t transform;
};
