// While the default settings are missing, the entry points that need them tell
// the user and stop.
#pragma once
#include "AITypes.h"

inline constexpr const char* kMissingFilesMessage =
    "Unable to find a part of necessary files for KALDORIX 5. Please refer the manual and re-install the plug-in.";

// 0 with the default settings in place; otherwise shows the missing-files alert
// and gives 'STOP'.
[[nodiscard]] AIErr checkMissingInstallation();
