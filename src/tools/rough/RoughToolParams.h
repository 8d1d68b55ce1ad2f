#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"
#include "tools/common/ToolRecordLimits.h"

// Working record of the Roughening tool, alive while the tool is selected.
struct RoughToolParams {
  PresetRecordHeader header;
  int16_t roughStyle;  // 0 line, 1 curve
  AIReal radius;
  uint8_t trace_f;
  int16_t traceKind;
  AIReal traceStep;
  uint8_t traceChangeRndSeed_f;  // trace copies draw fresh random numbers
};

inline constexpr int16_t kRoughStyleCount = 2;
// No free trace: 0 linear, 1 ease-in, 2 ease-out, 3..5 the same with return.
inline constexpr int16_t kRoughTraceKindCount = 6;
