#pragma once
#include "core/PresetRecordHeader.h"

// Working record of the Warp effect; its parameters come with the effect.
struct WarpEffectParams {
  PresetRecordHeader header;
};
