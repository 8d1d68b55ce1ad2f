#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Cutout live effect; its parameters come with the effect.
struct CutoutPGParams {
  PresetRecordHeader header;
};
