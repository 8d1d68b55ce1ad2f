#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Border live effect; its parameters come with the effect.
struct BorderPGParams {
  PresetRecordHeader header;
};
