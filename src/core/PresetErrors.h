// The codes the preset store answers with (0 is success), and how its
// failures reach the user.
#pragma once
#include <string>

#include "AIErrors.h"

inline constexpr AIErr kPresetFileErr = -1;  // banner not recognised, short read or write, backup trouble
inline constexpr AIErr kPresetOpenErr = kx_fourcc("!oPn");
inline constexpr AIErr kPresetEndOfFileErr = kx_fourcc("!eOF");  // no such block, or no block at all
inline constexpr AIErr kNoDefaultSettingsErr = kx_fourcc("InvI");
inline constexpr AIErr kFolderChoiceCancelledErr = kx_fourcc("!sGf");
inline constexpr AIErr kOlderExportTargetErr = kx_fourcc("!tgt");
inline constexpr AIErr kBadImportFileErr = kx_fourcc("!imP");
inline constexpr AIErr kBadExportFileErr = kx_fourcc("!exP");
inline constexpr AIErr kSamePresetFileErr = kx_fourcc("spSt");
// The user cancelled a prompt, a question or a window.
inline constexpr AIErr kCancelledByUserErr = kx_fourcc("Cncl");

inline constexpr const char* kPresetFileErrorMessage = "Preset File Error!";

// Shows "Preset File Error!" over the code of any failure of a preset store
// operation, the host's memory as well as the file's, as an error alert;
// nothing for 0 or a cancel.
void reportPresetFileError(AIErr err);

// Shows why over the code where the store said why a file was refused, or else
// the code's own message; nothing for 0.
void reportPresetError(AIErr err, const std::string& why);
