#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the symbol path; its parameters come with the symbol path.
struct MetaBrushPGParams {
  PresetRecordHeader header;
};
