#include "PresetFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "AIErrors.h"
#include "KALDORIX4Globals.h"
#include "framework/Suites.h"

namespace {

constexpr size_t kPathCapacity = 4096;

}  // namespace

AIErr getPresetDefaultSettingsFolderPath(SPPluginRef plugin, const char* folderName, ai::FilePath& path) {
  char file[kPathCapacity];
  if (AIErr err = sAIPlugin->GetPluginFileSpecification(plugin, file, sizeof file)) return err;
  ai::FilePath folder = ai::FilePath(file).GetParent();
  folder.AddComponent(folderName);
  if (!folder.IsDirectory()) return kx_fourcc("InvI");
  path = ai::FilePath(folder.GetFullPath() + "/");
  return kNoErr;
}

AIErr getPresetFolderPath(SPPluginRef, bool& probeFailed) {
  char hostFolder[kPathCapacity];
  if (AIErr err = sAIFolders->FindFolder(kAIUserSupportFolderType, true, hostFolder, sizeof hostFolder)) return err;
  const std::string folder = std::string(hostFolder) + "/" + kUserSettingsFolderName + "/";
  if (folder.size() >= sizeof g->userSettingsFolder) return kBadParameterErr;
  std::memcpy(g->userSettingsFolder, folder.c_str(), folder.size() + 1);

  struct stat info {};
  probeFailed = stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
  if (probeFailed && mkdir(folder.c_str(), 0775) != 0 && errno != EEXIST) {
    char text[kPathCapacity + 64];
    std::snprintf(text, sizeof text, "Preset Folder Error! \n%s \n[errno:%d]", hostFolder, errno);
    sAIUser->MessageAlert(text);
    return -1;
  }
  return kNoErr;
}

AIErr setupPresetFolder(SPPluginRef, const ai::FilePath&, const char*) { return kNoErr; }
