#pragma once
#include <cstdint>

#include "core/PresetRecordHeader.h"

// Working record of the Wave tool, alive while the tool is selected. Its
// parameters begin with the transform (WaveTransform, 0..4); the rest come
// with the tool.
struct WaveToolParams {
  PresetRecordHeader header;
  int16_t transform;
};
