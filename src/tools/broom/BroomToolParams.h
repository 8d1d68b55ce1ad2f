#pragma once
#include "core/PresetRecordHeader.h"

// Working record of the Broom tool; its parameters come with the tool.
struct BroomToolParams {
  PresetRecordHeader header;
};
