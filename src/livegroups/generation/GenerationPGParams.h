#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Generation live effect; its parameters come with the effect.
struct GenerationPGParams {
  PresetRecordHeader header;
};
