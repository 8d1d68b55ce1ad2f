#pragma once
#include "core/PresetRecordHeader.h"

// Parameter record of the Reflections live effect; its parameters come with the effect.
struct ReflectionsPGParams {
  PresetRecordHeader header;
};
