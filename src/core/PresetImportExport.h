// The checks around importing presets from, and exporting them to, a preset
// file of the same feature in a folder the user chooses.
#pragma once
#include <string>

#include "AITypes.h"
#include "PresetIndex.h"
#include "framework/FilePath.h"

inline constexpr short kImportSourceVersion = 4;
inline constexpr size_t kImportPathSize = 1025;

// The import in progress.
struct ImportFileSpecs {
  char src[kImportPathSize];  // the file chosen for import
  short srcVersion;           // set when the file is accepted
  char dst[kImportPathSize];  // the feature's own preset file
  short importMax;            // how many presets may still be imported
};

inline constexpr const char* kImportFolderTitle = "Select the folder including the files.";
inline constexpr const char* kExportFolderTitle = "Select the folder 'KALDORIX5 User Settings' including the files.";

// Asks the user for a folder, starting at the folder chosen last time (which the
// choice replaces), and gives the path of fileName in it. '!sGf' when the user
// cancels. An export target must be a preset file of the current format ('!tgt'
// for an older one) that the rule on shared folders lets this user write
// ('!oPn', saying why: openPresetFile); a pipe, a folder or a device at its
// name is refused saying so ('!oPn'). Every error but '!sGf' is reported to
// the user here.
[[nodiscard]] AIErr selectImportExportFile(SPPluginRef plugin, ai::FilePath& path, const char* fileName, bool import);

// Accepts path for import when it is a preset file (either format, else '!imP'),
// not the feature's own file ('spSt'), and has fileName as its inner name
// ('!imP'); then fills specs.
[[nodiscard]] AIErr preProcess_importPresetData(ImportFileSpecs& specs, const ai::FilePath& path, const char* fileName,
                                  short freeCount);

// Appends the user presets of the count listed indices of the feature's own
// file to target, in that order, each in an append of its own (appendBlocksOf),
// where target is not the own file ('spSt'), the rule on shared folders and
// the system let this user write it and it is a file ('!oPn', refusal saying
// why) and it has fileName as its
// inner name ('!exP'). An index past the last preset is skipped; a failure
// ends the export, the presets appended before it staying.
[[nodiscard]] AIErr exportPresetData(SPPluginRef plugin, const ai::FilePath& target, const char* fileName,
                                     const short* indices, short count, std::string* refusal = nullptr);

// Appends the user presets of the count listed indices of the accepted
// import's source to the own file, a Shift-JIS source's converted to UTF-8;
// an index past the source's last preset ends the import there, as a failure
// does, the presets appended before it staying.
[[nodiscard]] AIErr importPresetData(const ImportFileSpecs& specs, const short* indices, short count);
