// A preset file of arbitrary bytes read, listed, rewritten and reordered.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzPlugin.h"
#include "core/PresetFile.h"
#include "core/PresetNames.h"
#include "core/PresetRewrite.h"
#include "framework/Suites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InProcessPlugin& plugin = fuzzPlugin();
  const auto file = plugin.userSettings() / "KALDORIX4_PST_Border.txt";
  // The stream is a temporary, so the file is written and closed before the first read. Opening it
  // also empties it, so nothing remains of the previous input, which used the same path.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const ai::FilePath path(file);

  static char text[kPresetBlockBufferSize];
  // Negative indexes and ones past the presets in the file are tried as well.
  for (PresetIndex index = -3; index < 4; ++index) ignoreError(readBlockData(path, text, index), DropReason::ignoredByDesign);
  static char list[kPresetNameListSize];
  unsigned int count = 0;
  ignoreError(pickupPresetName(path, list, sizeof list, count), DropReason::ignoredByDesign);
  _PresetName_* names = nullptr;
  // The list of names is a block the caller must free, here only when the call succeeded and gave
  // one.
  if (listPresetNames(path, &names, count) == kNoErr && names) ignoreError(sAIBlockAlloc->DisposeBlock(names), DropReason::nobodyToAnswer);
  char inner[kPresetFileNameLength + 1];
  ignoreError(getInnerPresetFileName(path, inner), DropReason::ignoredByDesign);

  // Rewriting comes after all the reading, which has to see the input's bytes unchanged.
  ignoreError(updateBlockData(path, "$\tLast Setting\rA\t1\r", kPresetLastSetting, nullptr, 0), DropReason::ignoredByDesign);
  ignoreError(reorderBlockData(path, 0, 1), DropReason::ignoredByDesign);
  const short drop[] = {0, 2};
  ignoreError(updateBlockData(path, nullptr, 0, drop, 2), DropReason::ignoredByDesign);
  return 0;
}
