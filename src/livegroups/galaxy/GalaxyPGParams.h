#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Galaxy live effect; its parameters come with the effect.
struct GalaxyPGParams {
  PresetRecordHeader header;
};
