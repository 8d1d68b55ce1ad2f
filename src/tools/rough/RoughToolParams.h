#pragma once
#include "core/PresetRecordHeader.h"

// Working record of the Roughening tool; its parameters come with the tool.
struct RoughToolParams {
  PresetRecordHeader header;
};
