#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Explosion live effect; its parameters come with the effect.
struct ExplosionPGParams {
  PresetRecordHeader header;
};
