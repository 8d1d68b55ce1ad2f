#pragma once
#include "core/PresetRecordHeader.h"

// Working record of the Wave effect; its parameters come with the effect.
struct WaveEffectParams {
  PresetRecordHeader header;
};
