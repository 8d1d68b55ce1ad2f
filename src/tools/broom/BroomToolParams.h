#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"
#include "tools/craft/CraftToolParams.h"

// Working record of the Broom tool, alive while the tool is selected.
struct BroomToolParams {
  PresetRecordHeader header;
  int16_t transform;  // CraftTransform
  int16_t resist;
  AIReal radius;
  uint8_t group_f;  // a fully selected group moves as one object
  uint8_t trace_f;
  int16_t traceKind;
  AIReal traceLeave;
  AIReal traceLeaveAngle;
  AIReal traceStep;
};
