/*
 * Turns the tab-separated list that pickupPresetName gives into an array of fixed-size names in
 * one host block, which passes to the caller only once every name is done.
 */
#include "PresetNames.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "AICharacterEncoding.h"
#include "HostBlock.h"
#include "KALDORIX4Globals.h"
#include "PresetFile.h"
#include "TextEncodings.h"

AIErr listPresetNames(const ai::FilePath& path, _PresetName_** names, unsigned int& count) {
  *names = nullptr;
  // Cleared first, so each early return leaves null and 0.
  count = 0;
  HostBlock list(kPresetNameListSize, "listBuff");
  if (AIErr err = list.error()) return err;
  unsigned int listed = 0;
  if (AIErr err = pickupPresetName(path, list.get(), list.size(), listed)) return err;
  if (listed == 0) return kNoErr;
  const bool shiftJIS = g->presetFileEncoding == kAIJapaneseCharacterEncoding;
  HostBlock block(listed * sizeof(_PresetName_), "presetNameBuff");
  if (AIErr err = block.error()) return err;
  auto* out = reinterpret_cast<_PresetName_*>(block.get());
  std::string_view rest(list.get());
  for (unsigned int k = 0; k < listed; ++k) {
    const size_t tab = rest.find('\t');
    const std::string_view name = rest.substr(0, tab);
    const size_t length = std::min(name.size(), sizeof out[k].name - 1);
    // An empty rest may have a null data pointer, which memcpy must not be given.
    if (length) std::memcpy(out[k].name, name.data(), length);
    out[k].name[length] = '\0';
    if (shiftJIS)
      if (AIErr err = ShiftJIS_To_UTF8(out[k].name, kConvertedPresetNameLength)) return err;
    // After the last tab rest is empty: "A", tab, "B" with listed at 3 gives "A", "B" and "".
    rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
  }
  *names = reinterpret_cast<_PresetName_*>(block.release());
  count = listed;
  return kNoErr;
}
