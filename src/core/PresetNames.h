// The user preset names of a file as menus and tables show them.
#pragma once
#include "AITypes.h"
#include "framework/FilePath.h"

// One name: at most 1530 bytes of UTF-8 and its terminator.
struct _PresetName_ {
  char name[1531];
};

// An older (Shift-JIS) file's names are converted to UTF-8 within this many bytes.
inline constexpr unsigned long kConvertedPresetNameLength = 510;

// The names of the file's user presets (at most 1024), in order, in a host
// block "presetNameBuff" that the caller frees; null when there are none.
[[nodiscard]] AIErr listPresetNames(const ai::FilePath& path, _PresetName_** names, unsigned int& count);
