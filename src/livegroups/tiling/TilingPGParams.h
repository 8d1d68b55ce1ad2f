#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Tiling live effect; its parameters come with the effect.
struct TilingPGParams {
  PresetRecordHeader header;
};
