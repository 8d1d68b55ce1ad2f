#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Frame live effect; its parameters come with the effect.
struct FramePGParams {
  PresetRecordHeader header;
};
