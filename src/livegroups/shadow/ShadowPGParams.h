#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Shadow live effect; its parameters come with the effect.
struct ShadowPGParams {
  PresetRecordHeader header;
};
