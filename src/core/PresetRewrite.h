// Rewriting a preset file safely: the new file is written whole under a name of
// its own beside the file (its name with "Nw" appended) and takes the file's
// name in one rename, so that no reader, of this session or another, ever
// finds a file in part. While it is written the file has a backup, a second
// name with "Tm" appended, removed once the new file is in place; a backup
// left by a rewrite that was stopped (a killed process) is put back by the next
// start or rewrite. So a file is either rewritten whole or left as it was. The
// sessions of one home rewrite a folder's files one after the other, each from
// the file the one before left. The header line is copied as it stands, older
// banner included. A file reached through symbolic links is rewritten where the
// links end, its backup beside it, and the new file keeps the earlier one's
// permissions (its owner and group where they can be given).
#pragma once
#include <cstdio>
#include <string>

#include "AITypes.h"
#include "ErrorFunction.h"
#include "PresetFileIO.h"
#include "PresetIndex.h"
#include "framework/FilePath.h"

// The points of a rewrite, or of the writing of a file anew, where a stop
// leaves the file, its backup or a file kept aside to be found; tests stop
// there. keptAside: a damaged file has its second name, the new one not yet
// its place; newFileWritten: the new file is in place.
enum class PresetRewriteStep { keptAside, backupMade, newFileWritten, backupRemoved };
using PresetRewriteStepFunction = void (*)(PresetRewriteStep step);
extern PresetRewriteStepFunction presetRewriteStep;

// Where a backup of the file is left, the rewrite that made it did not finish:
// the backup, the file as it was, takes the place of the file, through the
// links the path names, and a new file left in part goes. A backup that is no
// preset file is not the rewrite's and is left alone. -1 when the backup
// cannot be put back. The caller holds the file's folder (PresetFolderLock).
[[nodiscard]] AIErr restoreUnfinishedRewrite(const ai::FilePath& path);

// What a file written anew holds, given to its writer.
using PresetFileContent = ErrorFunction<AIErr(PresetFileWriter& writer)>;
// Writes file anew, as a rewrite writes it, where there is no earlier file to
// copy (or one that is kept aside): whole under a name of its own, then in
// place in one rename. The caller holds the file's folder (PresetFolderLock).
[[nodiscard]] AIErr writeNewPresetFile(const std::string& file, const PresetFileContent& content);

// With text, the block of index is replaced by it. The file is left as it
// was where it has no such block ('!eOF'), or where the block 0 or 1 to be
// replaced is not named "Default Setting" or "Last Setting" (-1). Without
// text, the user presets of the count listed indices are left out; blocks 0
// and 1 always stay.
[[nodiscard]] AIErr updateBlockData(const ai::FilePath& path, const char* text, PresetIndex index, const short* indices, short count);

// Moves user preset moved so that it becomes user preset target (the last one
// when target lies past the end); the others keep their order. Every block,
// the moved one too, is copied byte for byte, whatever bytes it holds.
[[nodiscard]] AIErr reorderBlockData(const ai::FilePath& path, PresetIndex target, PresetIndex moved);

// Appends a block's text.
[[nodiscard]] AIErr appendBlockData(const ai::FilePath& path, const char* text);

// How the user presets of another file are carried over.
struct PresetCopy {
  // Read from a Shift-JIS file: each block is converted to UTF-8 whole.
  bool fromShiftJIS = false;
  // An index past the source's last preset ends the copy, the presets before
  // it appended; otherwise it leaves the file as it was and gives '!eOF'.
  bool endAtMissing = false;
};
// Appends the user presets of the count listed indices of source, in that
// order, each copied whole from its "$" TAB up to the next block, every byte
// whatever it holds and whatever its size. Either all of them are appended
// or the file is left as it was.
[[nodiscard]] AIErr appendBlocksOf(const ai::FilePath& path, const ai::FilePath& source, const short* indices,
                                   short count, PresetCopy how);
