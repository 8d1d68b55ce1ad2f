#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Emboss live effect; its parameters come with the effect.
struct EmbossPGParams {
  PresetRecordHeader header;
};
