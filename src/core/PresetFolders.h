// The two preset folders: the default settings beside the plug-in file and the
// user settings in the host's folder of type 16.
#pragma once
#include <cstddef>

#include "AITypes.h"
#include "framework/FilePath.h"

inline constexpr const char* kDefaultSettingsFolderName = "KALDORIX5_Default_Settings_US";
inline constexpr const char* kUserSettingsFolderName = "KALDORIX5 User Settings";

// The default settings folder beside the plug-in file, with a trailing "/";
// 'InvI' when it does not exist.
AIErr getPresetDefaultSettingsFolderPath(SPPluginRef plugin, const char* folderName, ai::FilePath& path);
// Builds userSettingsFolder (with a trailing "/") and creates the folder when needed.
AIErr getPresetFolderPath(SPPluginRef plugin, bool& probeFailed);
// Copies missing or unusable user preset files from the default folder.
AIErr setupPresetFolder(SPPluginRef plugin, const ai::FilePath& defaultFolder, const char* userFolder);
