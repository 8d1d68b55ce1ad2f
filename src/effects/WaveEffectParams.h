#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Working record of the Wave effect: the Wave tool's kind dragged across the
// art. Ratios are fractions (percent / 100); the cycle is a count.
struct WaveEffectParams {
  PresetRecordHeader header;
  int32_t transform;    // WaveTransform 0..4
  int32_t orientation;  // 0 the drag is vertical, 1 horizontal
  AIReal cycle;
  AIReal bendRatio;
  AIReal centerRatio;
};
