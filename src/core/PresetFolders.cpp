#include "PresetFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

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

bool writeUserFile(const std::string& path, const char* bytes, size_t length) {
  std::FILE* file = createPresetFile(path);
  if (!file) return false;
  PresetFileWriter writer(file);
  writer.put(bytes, length);
  bool ok = writer.flush();
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

// The copy itself; what the start must tell the person of the files it kept
// aside, or could not, gathers in said.
[[nodiscard]] AIErr copyDefaultFiles(const ai::FilePath& defaultFolder, const std::string& userPrefix,
                                     HostBlock& buffer, std::string& said) {
  for (int k = 0; gPresetFileName[k][0] != '\0'; ++k) {
    ai::FilePath source = defaultFolder;
    source.AddComponent(gPresetFileName[k]);
    size_t length = 0;
    if (AIErr err = checkPresetFile(source)) return err;
    if (!readDefaultFile(source, buffer, length)) return kPresetFileErr;
    const std::string user = userPrefix + gPresetFileName[k];
    // A rewrite stopped half-way may have left the person's presets in its
    // backup alone: they go back in place before the file is judged missing.
    if (AIErr err = restoreUnfinishedRewrite(ai::FilePath(user))) return err;
    if (checkPresetFile(ai::FilePath(user)) == kNoErr) continue;
    const PresetFileMadeWay way = makeWayForReplacing(user);
    if (const std::string sentence = way.said(user); !sentence.empty())
      said += (said.empty() ? "" : "\n") + sentence;
    if (!way.nameIsFree()) return kPresetFileErr;
    if (!writeUserFile(user, buffer.get(), length)) return kPresetFileErr;
  }
  return kNoErr;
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
  std::string said;
  const AIErr err = copyDefaultFiles(defaultFolder, userPrefix, buffer, said);
  // Said once, whether the copy went on or stopped after it.
  if (!said.empty()) qvr::show_message(said.c_str());
  return err;
}
