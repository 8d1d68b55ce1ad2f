#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"
#include "tools/common/ToolRecordLimits.h"

// Working record of the Warp tool, alive while the tool is selected.
struct WarpToolParams {
  PresetRecordHeader header;
  int16_t transform;   // WarpTransform kind 0..21; the cursor choice reads it
  AIReal marginRatio;  // widens the warp's width, a fraction of it
  uint8_t perspective_f;
  uint8_t trace_f;
  int16_t traceKind;
  AIReal traceLeave;
  AIReal traceStep;
};

inline constexpr RealRange kMarginRatioRange = {0, 40};  // 0..4000 %
