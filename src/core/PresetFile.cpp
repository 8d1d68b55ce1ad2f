#include "PresetFile.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "AICharacterEncoding.h"
#include "BlockData.h"
#include "KALDORIX4Globals.h"
#include "PresetErrors.h"
#include "PresetFileIO.h"
#include "PresetFileScanner.h"
#include "TextEncodings.h"

namespace {

constexpr unsigned char kByteOrderMark[3] = {0xEF, 0xBB, 0xBF};

PresetFileReader openForReading(const ai::FilePath& path) { return openPresetFileForReading(path.GetFullPath()); }

// Hands use the scanner standing on the block of index, the banner checked;
// '!eOF' when the file ends first.
template <typename Use>
[[nodiscard]] AIErr atBlock(const ai::FilePath& path, PresetIndex index, Use&& use) {
  if (AIErr err = checkPresetFile(path)) return err;
  PresetFileReader file = openForReading(path);
  if (!file) return kPresetOpenErr;
  PresetFileScanner scan(file.get());
  if (!scan.findBlock(static_cast<long long>(index) + 2))
    return scan.failed() ? kPresetFileErr : kPresetEndOfFileErr;
  return use(scan);
}

// The block at the scanner into text, every byte to lines too where given;
// false when it did not fit whole, in which case text ends after the last
// whole line that fitted.
bool takeBoundedBlock(PresetFileScanner& scan, char* text, SettingLines* lines) {
  size_t length = 0;
  bool whole = true;
  scan.takeBlock([&](char c) {
    if (lines) lines->take(c);
    if (length + 1 < kPresetBlockBufferSize)
      text[length++] = c;
    else
      whole = false;
  });
  if (!whole) {
    size_t cut = length;
    while (cut > 0 && text[cut - 1] != '\r' && text[cut - 1] != '\n') --cut;
    if (cut > 0) length = cut;
  }
  text[length] = '\0';
  return whole;
}

[[nodiscard]] AIErr readBlock(const ai::FilePath& path, char* text, PresetIndex index, bool mustBeWhole) {
  text[0] = '\0';
  return atBlock(path, index, [&](PresetFileScanner& scan) {
    SettingLines lines;
    const bool whole = takeBoundedBlock(scan, text, index < 0 ? &lines : nullptr);
    if (scan.failed()) return kPresetFileErr;
    // A user preset merged into it by a damaged marker makes the file damaged.
    if ((!whole && mustBeWhole) || (index < 0 && !lines.holdOneSetting())) {
      text[0] = '\0';
      return kPresetFileErr;
    }
    return kNoErr;
  });
}

// The name of the user block at the scanner, without TAB and NUL bytes (the
// list separates names by TABs and ends with a NUL), cut at a character boundary
// for UTF-8 files (a Shift-JIS name is cut by its conversion when listed).
std::string_view takePresetName(PresetFileScanner& scan, char (&name)[kPresetNameLength + 2]) {
  size_t length = 0;
  size_t position = 0;
  bool ended = false;
  scan.takeBlock([&](char c) {
    if (position++ < 2 || ended) return;  // the "$" TAB marker
    if (c == '\r' || c == '\n')
      ended = true;
    else if (c != '\t' && c != '\0' && length < sizeof name - 1)
      name[length++] = c;
  });
  const std::string_view collected(name, length);
  const size_t n = g->presetFileEncoding == kAIUTF8CharacterEncoding ? utf8_prefix_length(collected, kPresetNameLength)
                                                                     : std::min(length, kPresetNameLength);
  return collected.substr(0, n);
}

}  // namespace

AIErr checkPresetFile(const ai::FilePath& path) {
  bool notAFile = false;
  PresetFileReader file = openPresetFileForReading(path.GetFullPath(), &notAFile);
  // A folder, a pipe or a device at the name holds no banner to be read.
  if (!file) return notAFile ? kPresetFileErr : kPresetOpenErr;
  unsigned char mark[3];
  if (std::fread(mark, 1, sizeof mark, file.get()) < sizeof mark) return kPresetFileErr;
  if (std::memcmp(mark, kByteOrderMark, sizeof mark) != 0) std::rewind(file.get());
  char banner[kPresetFileBannerLength];
  if (std::fread(banner, 1, sizeof banner, file.get()) < sizeof banner) return kPresetFileErr;
  if (std::memcmp(banner, kPresetFileBanner, sizeof banner) == 0) {
    g->presetFileEncoding = kAIUTF8CharacterEncoding;
    return kNoErr;
  }
  g->presetFileEncoding = kAIJapaneseCharacterEncoding;
  return std::memcmp(banner, kOlderPresetFileBanner, sizeof banner) == 0 ? kNoErr : kPresetFileErr;
}

AIErr checkPresetFileBlocks(const ai::FilePath& path) {
  if (AIErr err = checkPresetFile(path)) return err;
  PresetFileReader file = openForReading(path);
  if (!file) return kPresetOpenErr;
  PresetFileScanner scan(file.get());
  bool laidOut = scan.skipHeaderLine();
  if (!scan.atEnd())
    for (const char* name : {kDefaultSettingName, kLastSettingName})
      laidOut = laidOut && !scan.atEnd() && scan.skipSettingNamed(name);
  return laidOut && !scan.failed() ? kNoErr : kPresetFileErr;
}

AIErr readBlockData(const ai::FilePath& path, char* text, PresetIndex index) {
  return readBlock(path, text, index, false);
}

AIErr readWholeBlockData(const ai::FilePath& path, char* text, PresetIndex index) {
  return readBlock(path, text, index, true);
}

AIErr findBlockData(const ai::FilePath& path, PresetIndex index) {
  return atBlock(path, index, [](PresetFileScanner&) { return kNoErr; });
}

AIErr pickupPresetName(const ai::FilePath& path, char* list, size_t capacity, unsigned int& count) {
  count = 0;
  if (list && capacity) list[0] = '\0';
  if (AIErr err = checkPresetFile(path)) return err;
  PresetFileReader file = openForReading(path);
  if (!file) return kPresetOpenErr;
  PresetFileScanner scan(file.get());
  size_t used = 0;
  while (!scan.atEnd() && count < kMaxListedPresets) {
    if (scan.block() < 2) {
      scan.skipBlock();
      continue;
    }
    char name[kPresetNameLength + 2];
    const std::string_view listed = takePresetName(scan, name);
    if (list) {
      // The caller's list is sized for the limit; a smaller one ends the list.
      const size_t separator = count > 0 ? 1 : 0;
      if (used + separator + listed.size() + 1 > capacity) break;
      if (separator) list[used++] = '\t';
      std::memcpy(list + used, listed.data(), listed.size());
      used += listed.size();
      list[used] = '\0';
    }
    ++count;
  }
  return scan.failed() ? kPresetFileErr : kNoErr;
}

AIErr getInnerPresetFileName(const ai::FilePath& path, char* name) {
  name[0] = '\0';
  if (AIErr err = checkPresetFile(path)) return err;
  PresetFileReader file = openForReading(path);
  if (!file) return kPresetFileErr;
  char collected[kPresetFileNameLength + 1];
  size_t length = 0;
  bool afterTab = false;
  for (int c = std::getc(file.get()); c != EOF; c = std::getc(file.get())) {
    if (c == '\r' || c == '\n') {
      const size_t n = std::min(length, kPresetFileNameLength);
      std::memcpy(name, collected, n);
      name[n] = '\0';
      return kNoErr;
    }
    if (c == '\t')
      afterTab = true;
    else if (afterTab && length < sizeof collected)
      collected[length++] = static_cast<char>(c);
  }
  return std::ferror(file.get()) ? kPresetFileErr : kPresetEndOfFileErr;
}
