// Appending presets to a preset file in place: the file opened for appending
// ('!oPn' where it cannot be, so a file its user may not write is never
// replaced) and held by its lock (openLockedPresetFile), so that appends and
// rewrites of one file, from any session and any home, go one after the
// other and every block reaches the file whole; every byte written and on the
// disk; a write that fails takes the file back to its length before, so a
// failed append changes nothing and takes back only its own bytes. A file
// another holds locked past the wait is refused ('!oPn'), saying by whom.
// Nothing is made beside a file the user chose, and nothing but
// reading and writing it is asked of its file system, so any file the user
// may append to, in any folder and on any file system, takes presets. The
// home's own file keeps its length before beside it until the append is on
// the disk (PresetAppendLength.h), so that an append stopped part way leaves
// no block in part there. The file is opened as the system's rule on shared
// folders allows (openPresetFile); a refusal says why.
#pragma once
#include <string>

#include "AITypes.h"
#include "PresetIndex.h"
#include "PresetRewrite.h"
#include "framework/FilePath.h"

// Whose file an append writes: the home's own, held for the home's writers
// (PresetFolderLock), each append after a rewrite or an append left
// unfinished is put back; or one the user chose, where nothing is made or put
// back and only the file's own lock is waited on, within the bound.
enum class PresetAppendTarget { home, chosen };

// Appends what content writes to the preset file of path, once its banner
// passes the check (its error returned). refusal, where given, says why the
// shared-folder rule refused the file, or who held it locked ('!oPn').
[[nodiscard]] AIErr appendToPresetFile(const ai::FilePath& path, PresetAppendTarget target,
                                       const PresetFileContent& content, std::string* refusal = nullptr);

// Appends a block's text to the home's file of path.
[[nodiscard]] AIErr appendBlockData(const ai::FilePath& path, const char* text);

// How the user presets of another file are carried over.
struct PresetCopy {
  // Read from a Shift-JIS file: each block is converted to UTF-8 whole.
  bool fromShiftJIS = false;
  // An index past the source's last preset ends the copy there; otherwise it
  // is skipped.
  bool endAtMissing = false;
  PresetAppendTarget target = PresetAppendTarget::home;
};
// Appends the user presets of the count listed indices of source, in that
// order, each copied whole (copyUserBlock) in an append of its own: the
// presets appended stay when a later one fails, which ends the copy with its
// code. refusal as appendToPresetFile's.
[[nodiscard]] AIErr appendBlocksOf(const ai::FilePath& path, const ai::FilePath& source, const short* indices,
                                   short count, PresetCopy how, std::string* refusal = nullptr);
