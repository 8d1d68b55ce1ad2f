#include "PresetData.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "BlockData.h"
#include "ErrorReport.h"
#include "HostBlock.h"
#include "KALDORIX4Globals.h"
#include "PresetAppend.h"
#include "PresetBlockDispatch.h"
#include "PresetErrors.h"
#include "PresetFile.h"
#include "PresetFileIO.h"
#include "PresetFileKeptAside.h"
#include "PresetFolders.h"
#include "PresetRecordHeader.h"
#include "PresetRewrite.h"

namespace {

ai::FilePath fileOf(SPPluginRef plugin, void* record) {
  ai::FilePath path;
  getPresetFileSpec(plugin, header(record).fileName, path);
  return path;
}

void setPresetName(void* record, const char* name) {
  std::snprintf(header(record).presetName, sizeof header(record).presetName, "%s", name);
}

// The block text of each record whose set-up could not read its Last Setting,
// as the set-up left it.
std::map<const void*, std::string>& unreadLastSettings() {
  static std::map<const void*, std::string> records;
  return records;
}

std::string blockTextOf(void* record) {
  std::string text(kPresetBlockBufferSize, '\0');
  if (!setPresetBlockData(text.data(), record)) return {};
  text.resize(std::strlen(text.c_str()));
  return text;
}

// Whether the file's block of index holds text already, byte for byte.
bool blockHolds(const ai::FilePath& path, PresetIndex index, const char* text) {
  std::string stored(kPresetBlockBufferSize, '\0');
  return readWholeBlockData(path, stored.data(), index) == kNoErr && std::strcmp(stored.c_str(), text) == 0;
}

}  // namespace

AIErr readPresetData(SPPluginRef plugin, void* record, PresetIndex index) {
  if (!g->presetsEnabled) return kNoErr;
  HostBlock block(kPresetBlockBufferSize, "blockData");
  if (AIErr err = block.error()) return err;
  if (AIErr err = readBlockData(fileOf(plugin, record), block.get(), index)) return err;
  getPresetBlockData(block.get(), record, index);
  return kNoErr;
}

AIErr writePresetData(SPPluginRef plugin, void* record) {
  if (!g->presetsEnabled) return kNoErr;
  HostBlock block(kPresetBlockBufferSize, "blockData");
  if (AIErr err = block.error()) return err;
  // A block with no text would add a preset that is not there.
  if (!setPresetBlockData(block.get(), record)) return kPresetFileErr;
  return appendBlockData(fileOf(plugin, record), block.get());
}

AIErr updatePresetData(SPPluginRef plugin, void* record, PresetIndex index) {
  if (!g->presetsEnabled) return kNoErr;
  if (index == kPresetLastSetting) setPresetName(record, kLastSettingName);
  HostBlock block(kPresetBlockBufferSize, "blockData");
  if (AIErr err = block.error()) return err;
  // Replacing a block by no text would drop it and shift every later preset.
  if (!setPresetBlockData(block.get(), record)) return kPresetFileErr;
  const ai::FilePath path = fileOf(plugin, record);
  // Nothing is written where nothing changes: a Last Setting kept as it was
  // read, as every one is after a session that changed nothing.
  if (blockHolds(path, index, block.get())) return kNoErr;
  return updateBlockData(path, block.get(), index, nullptr, 0);
}

void keepLastSetting(SPPluginRef plugin, void* record) {
  if (const auto unread = unreadLastSettings().find(record); unread != unreadLastSettings().end()) {
    const bool unchanged = unread->second == blockTextOf(record);
    unreadLastSettings().erase(unread);
    if (unchanged) return;
  }
  reportPresetFileError(updatePresetData(plugin, record, kPresetLastSetting));
}

void noteLastSettingRead(void* record, bool read) {
  if (read)
    unreadLastSettings().erase(record);
  else
    unreadLastSettings()[record] = blockTextOf(record);
}

AIErr deletePresetData(SPPluginRef plugin, void* record, const short* indices, short count) {
  if (!g->presetsEnabled) return kNoErr;
  return updateBlockData(fileOf(plugin, record), nullptr, 0, indices, count);
}

AIErr reorderPresetData(SPPluginRef plugin, void* record, PresetIndex target, PresetIndex moved) {
  if (!g->presetsEnabled) return kNoErr;
  return reorderBlockData(fileOf(plugin, record), target, moved);
}

AIErr newPresetFile(SPPluginRef plugin, void* record) {
  if (!g->presetsEnabled) return kNoErr;
  HostBlock block(kPresetBlockBufferSize, "blockData");
  if (AIErr err = block.error()) return err;
  const ai::FilePath path = fileOf(plugin, record);
  const std::optional<std::string> file = presetFileThroughLinks(path.GetFullPath());
  if (!file) return kPresetFileErr;
  // A file that became unreadable since the start may still hold the
  // person's presets: it goes aside first, and the person hears where before
  // the new file takes its name.
  PresetFileMadeWay way;
  bool failedItsCheck = false;
  {
    const PresetFolderLock folder(path.GetFullPath());
    if (folder.busy()) return kPresetOpenErr;
    failedItsCheck = checkPresetFileBlocks(path) != kNoErr;
    if (failedItsCheck) way = makeWayForReplacing(path.GetFullPath());
  }
  if (const std::string said = way.said(path.GetFullPath()); !said.empty()) qvr::show_message(said.c_str());
  if (!way.nameIsFree()) return kPresetFileErr;
  const PresetFolderLock folder(path.GetFullPath());
  if (folder.busy()) return kPresetOpenErr;
  // Another session may have written it since (while the person read the
  // alert): a whole file, with its Last Setting, is theirs, and kept.
  if (failedItsCheck && checkPresetFileBlocks(path) == kNoErr && findBlockData(path, kPresetLastSetting) == kNoErr) {
    setPresetName(record, kLastSettingName);
    return kNoErr;
  }
  return writeNewPresetFile(*file, [&](PresetFileWriter& writer) {
    writer.put(kPresetFileBanner, kPresetFileBannerLength);
    writer.put('\t');
    writer.put(header(record).fileName, strnlen(header(record).fileName, kPresetFileNameLength));
    writer.put('\r');
    for (const char* name : {kDefaultSettingName, kLastSettingName}) {
      setPresetName(record, name);
      setPresetBlockData(block.get(), record);
      writer.put(block.get(), std::strlen(block.get()));
    }
    return kNoErr;
  });
}
