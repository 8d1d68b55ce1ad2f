#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"
#include "tools/common/ToolRecordLimits.h"

// Working record of the Craft tool, alive while the tool is selected.
struct CraftToolParams {
  PresetRecordHeader header;
  int16_t transform;  // CraftTransform: 0 move, 1 incremental move, 2 scale, 3 twirl
  int16_t resist;     // the brush's falloff exponent, a choice of the panel
  AIReal radius;
  uint8_t trace_f;
  int16_t traceKind;
  AIReal traceLeave;
  AIReal traceLeaveAngle;  // radians turned between free trace samples of the twirl
  AIReal traceStep;
};

// The Craft and Broom kinds.
inline constexpr int16_t kCraftTransformCount = 4;
// Only ever traced freely.
inline constexpr int16_t kCraftIncrementalMove = 1;
// The choices of the falloff exponent: 0 and 1 both fall off linearly.
inline constexpr int16_t kResistChoiceCount = 10;
