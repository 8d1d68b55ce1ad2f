#pragma once
#include "core/PresetRecordHeader.h"

// Working record of the Craft tool; its parameters come with the tool.
struct CraftToolParams {
  PresetRecordHeader header;
};
