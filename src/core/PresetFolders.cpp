#include "PresetFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "AIErrors.h"
#include "ErrorReport.h"
#include "HostBlock.h"
#include "KALDORIX4Globals.h"
#include "PresetErrors.h"
#include "PresetFile.h"
#include "PresetFileIO.h"
#include "PresetFileKeptAside.h"
#include "PresetFileNames.h"
#include "PresetRewrite.h"
#include "framework/Suites.h"

namespace {

constexpr size_t kPathCapacity = 4096;
constexpr const char* kProbeFileName = "KALDORIX4_PST_Border.txt";

// The whole of a default file into buffer; false when it cannot be read or
// does not fit.
bool readDefaultFile(const ai::FilePath& path, HostBlock& buffer, size_t& length) {
  PresetFileReader file = openPresetFileForReading(path.GetFullPath());
  if (!file) return false;
  length = std::fread(buffer.get(), 1, buffer.size(), file.get());
  return !std::ferror(file.get()) && length < buffer.size();
}

// Whether the user file of path is to be written from the delivered one, once
// a rewrite left unfinished is put back and a damaged file kept aside; what the
// start must tell the person of a file kept aside, or one that could not be,
// gathers in said.
[[nodiscard]] AIErr judgeUserFile(const std::string& path, bool& replace, std::string& said) {
  replace = false;
  const std::optional<std::string> file = presetFileThroughLinks(path);
  const PresetFolderLock folder(path);
  if (folder.busy()) return kPresetOpenErr;
  // A rewrite stopped half-way may have left the person's presets in its
  // backup alone: they go back in place before the file is judged missing.
  if (AIErr err = restoreUnfinishedRewrite(ai::FilePath(path))) return err;
  removeLeftKeptAsideCopy(path);
  if (checkPresetFileBlocks(ai::FilePath(path)) == kNoErr) return kNoErr;
  const PresetFileMadeWay way = makeWayForReplacing(path);
  if (const std::string sentence = way.said(path); !sentence.empty()) said += (said.empty() ? "" : "\n") + sentence;
  if (!way.nameIsFree() || !file) return kPresetFileErr;
  replace = true;
  return kNoErr;
}

// Another session of the same home may have written it since it was judged.
[[nodiscard]] AIErr replaceUserFile(const std::string& path, const char* bytes, size_t length) {
  const std::optional<std::string> file = presetFileThroughLinks(path);
  if (!file) return kPresetFileErr;
  const PresetFolderLock folder(path);
  if (folder.busy()) return kPresetOpenErr;
  if (checkPresetFileBlocks(ai::FilePath(path)) == kNoErr) return kNoErr;
  return writeNewPresetFile(*file, [&](PresetFileWriter& writer) {
    writer.put(bytes, length);
    return kNoErr;
  });
}

// The delivered file k, whole, into buffer.
[[nodiscard]] AIErr readDefaultFile(const ai::FilePath& defaultFolder, int k, HostBlock& buffer, size_t& length) {
  ai::FilePath source = defaultFolder;
  source.AddComponent(gPresetFileName[k]);
  if (AIErr err = checkPresetFile(source)) return err;
  return readDefaultFile(source, buffer, length) ? kNoErr : kPresetFileErr;
}

// The copy itself, in two rounds: every user file judged, then, once the
// person has been told of the files kept aside, those to replace written. The
// person hears of a file kept aside before anything takes its name, so a start
// stopped in between leaves it to be found, and said, by the next.
[[nodiscard]] AIErr copyDefaultFiles(const ai::FilePath& defaultFolder, const std::string& userPrefix,
                                     HostBlock& buffer) {
  std::vector<int> toReplace;
  std::string said;
  AIErr err = kNoErr;
  for (int k = 0; !err && gPresetFileName[k][0] != '\0'; ++k) {
    size_t length = 0;
    bool replace = false;
    err = readDefaultFile(defaultFolder, k, buffer, length);
    if (!err) err = judgeUserFile(userPrefix + gPresetFileName[k], replace, said);
    if (replace) toReplace.push_back(k);
  }
  // Said once, whether the copy goes on or stops after it; the files judged
  // before a stop are written all the same.
  if (!said.empty()) qvr::show_message(said.c_str());
  for (int k : toReplace) {
    size_t length = 0;
    if (AIErr read = readDefaultFile(defaultFolder, k, buffer, length)) return read;
    if (AIErr write = replaceUserFile(userPrefix + gPresetFileName[k], buffer.get(), length)) return write;
  }
  return err;
}

}  // namespace

AIErr getPresetDefaultSettingsFolderPath(SPPluginRef plugin, const char* folderName, ai::FilePath& path) {
  char file[kPathCapacity];
  if (AIErr err = sAIPlugin->GetPluginFileSpecification(plugin, file, sizeof file)) return err;
  ai::FilePath folder = ai::FilePath(file).GetParent();
  folder.AddComponent(folderName);
  if (!folder.IsDirectory()) return kNoDefaultSettingsErr;
  path = ai::FilePath(folder.GetFullPath() + "/");
  return kNoErr;
}

AIErr getPresetFolderPath(SPPluginRef, bool& probeFailed) {
  char hostFolder[kPathCapacity];
  if (AIErr err = sAIFolders->FindFolder(kAIUserSupportFolderType, true, hostFolder, sizeof hostFolder)) return err;
  const std::string folder = std::string(hostFolder) + "/" + kUserSettingsFolderName + "/";
  if (folder.size() >= sizeof g->userSettingsFolder) return kBadParameterErr;
  std::memcpy(g->userSettingsFolder, folder.c_str(), folder.size() + 1);

  probeFailed = checkPresetFile(ai::FilePath(folder + kProbeFileName)) != kNoErr;
  if (probeFailed && mkdir(folder.c_str(), 0775) != 0 && errno != EEXIST) {
    const int error = errno;
    char text[kPathCapacity + 64];
    std::snprintf(text, sizeof text, "Preset Folder Error! \n%s \n[errno:%d]", hostFolder, error);
    qvr::show_message(text);
    return kPresetFileErr;
  }
  return kNoErr;
}

void getPresetFileSpec(SPPluginRef, const char* fileName, ai::FilePath& path) {
  std::string file = g->userSettingsFolder;
  if (file.empty() || file.back() != '/') file += '/';
  file.append(fileName, strnlen(fileName, kPresetFileNameLength));
  path = ai::FilePath(file);
}

AIErr setupPresetFolder(SPPluginRef, const ai::FilePath& defaultFolder, const char* userFolder) {
  HostBlock buffer(kDefaultFileBufferSize, "buffer");
  if (AIErr err = buffer.error()) return err;
  std::string userPrefix = userFolder;
  if (userPrefix.empty() || userPrefix.back() != '/') userPrefix += '/';
  return copyDefaultFiles(defaultFolder, userPrefix, buffer);
}
