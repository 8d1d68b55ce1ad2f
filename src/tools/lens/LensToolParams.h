#pragma once
#include "core/PresetRecordHeader.h"

// Working record of the Lens tool; its parameters come with the tool.
struct LensToolParams {
  PresetRecordHeader header;
};
