#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Working record of the Warp effect: the Warp tool's kind dragged across the
// art by a drag its ratios set. Ratios are fractions (percent / 100).
struct WarpEffectParams {
  PresetRecordHeader header;
  int32_t transform;    // WarpTransform 0..21
  int32_t orientation;  // 0 the drag is vertical, 1 horizontal
  AIReal marginRatio;
  AIReal bendRatio;    // the drag, of the art's height (width when horizontal)
  AIReal centerRatio;  // the drag line's offset from the centre, across the drag
  uint8_t perspective_f;
};
