#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Trail live effect; its parameters come with the effect.
struct TrailPGParams {
  PresetRecordHeader header;
};
