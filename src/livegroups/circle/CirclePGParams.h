#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Circle live effect; its parameters come with the effect.
struct CirclePGParams {
  PresetRecordHeader header;
};
