// The two preset folders: the default settings beside the plug-in file and the
// user settings in the host's folder of type 16.
#pragma once
#include <cstddef>

#include "AITypes.h"
#include "framework/FilePath.h"

inline constexpr const char* kDefaultSettingsFolderName = "KALDORIX5_Default_Settings_US";
inline constexpr const char* kUserSettingsFolderName = "KALDORIX5 User Settings";
// A delivered default file is copied whole through a buffer of this size; a
// larger one counts as unusable.
inline constexpr size_t kDefaultFileBufferSize = 327680;

// The default settings folder beside the plug-in file, with a trailing "/";
// 'InvI' when it does not exist.
[[nodiscard]] AIErr getPresetDefaultSettingsFolderPath(SPPluginRef plugin, const char* folderName, ai::FilePath& path);
// Builds userSettingsFolder (with a trailing "/") and creates the folder when
// the Border preset file in it fails its check; probeFailed tells whether it did.
[[nodiscard]] AIErr getPresetFolderPath(SPPluginRef plugin, bool& probeFailed);
// The full path of a preset file in the user settings folder.
void getPresetFileSpec(SPPluginRef plugin, const char* fileName, ai::FilePath& path);
// Copies each default preset file over a user file that is missing or fails its
// check (checkPresetFileBlocks), once a backup left by an unfinished rewrite is
// put back and a copy left by a stopped keeping aside removed
// (removeLeftKeptAsideCopy); valid user files stay, and one that fails its
// check is kept aside first (one message alert tells where). A backup that cannot be put back ends the copy with -1,
// as does a user file that cannot be kept aside (left as it was) or written,
// or something other than a file at its name. A default file that is missing or
// unusable ends the copy with its code, and the copy's buffer that cannot be
// had with the allocator's. No file at either end is waited on without a
// bound (presetFileLockWait): a lock held past it ends the copy with '!oPn'.
[[nodiscard]] AIErr setupPresetFolder(SPPluginRef plugin, const ai::FilePath& defaultFolder, const char* userFolder);
