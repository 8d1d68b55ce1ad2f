#pragma once
#include <cstdint>

#include "core/PresetRecordHeader.h"

// Parameter record of the live 3D path. Its parameters begin with the kind
// (0..11; -1 until a kind is chosen); the rest come with the 3D path.
struct _3DTFilterParams {
  PresetRecordHeader header;
  int16_t whatEffect;
};
