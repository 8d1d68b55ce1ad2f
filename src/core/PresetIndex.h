#pragma once
#include <cstdint>

// Names a block of a preset file: n >= 0 is user preset n (block n + 2).
using PresetIndex = int16_t;

constexpr PresetIndex kPresetLiveObject = -3;  // the text of a live object, never in a file
constexpr PresetIndex kPresetDefaultSetting = -2;
constexpr PresetIndex kPresetLastSetting = -1;
