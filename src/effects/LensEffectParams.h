#pragma once
#include "core/PresetRecordHeader.h"

// Working record of the Lens effect; its parameters come with the effect.
struct LensEffectParams {
  PresetRecordHeader header;
};
