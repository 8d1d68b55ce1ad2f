#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Neon live effect; its parameters come with the effect.
struct NeonPGParams {
  PresetRecordHeader header;
};
