#pragma once
#include "core/PresetRecordHeader.h"

// Working record of the Fractalize effect and filter; its parameters come with the effect.
struct FractalFilterParams {
  PresetRecordHeader header;
};
