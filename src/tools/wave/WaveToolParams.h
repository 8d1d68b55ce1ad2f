#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"
#include "tools/common/ToolRecordLimits.h"

// Working record of the Wave tool, alive while the tool is selected.
struct WaveToolParams {
  PresetRecordHeader header;
  int16_t transform;  // WaveTransform kind 0..4; the cursor choice reads it
  AIReal cycle;       // half-waves over half the selection's width
  uint8_t trace_f;
  int16_t traceKind;
  AIReal traceLeave;
  AIReal traceStep;
};

inline constexpr RealRange kWaveCycleRange = {0.1, 4000};
// 0 free, 1 one wave period, 2 linear, 3 ease-in, 4 ease-out, 5..7 the same
// with return.
inline constexpr int16_t kWaveTraceKindCount = 8;
