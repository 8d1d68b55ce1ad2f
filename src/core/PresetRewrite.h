// Rewriting a preset file safely: the new file is written whole under a name of
// its own beside the file (its name with "Nw" appended, or "Nw2", "Nw3" ...
// where something not the rewrite's own holds that: it is never followed), on
// the disk, and takes the file's name in one rename, so that no reader, of this
// session or another, ever finds a file in part, and a stop at any moment
// leaves the earlier file or the new one whole under the name: no backup, no
// second link, nothing any file system refuses. A new file left by a rewrite
// that was stopped (this user's regular file of one link at such a name) goes
// at the next start or rewrite, an append that was stopped is taken back there
// (PresetAppendLength.h), and the backup an earlier version of the store left
// (the name with "Tm" appended) is put back then, but only where that version
// made it. The sessions of one home rewrite a folder's files one after the
// other (PresetFolderLock), each from the file the one before left, and every
// rewrite holds the file's own lock (openLockedPresetFile) from its read
// through its rename, so an append from any session or home lands before the
// read or in the new file; a file another holds locked past the wait is
// refused ('!oPn') and left as it was. The header line is copied as
// it stands, older banner included. A file reached through symbolic links is
// rewritten where the links end, its new file beside it, and keeps the earlier
// one's permissions (its owner and group where they can be given).
#pragma once
#include <cstdio>
#include <string>

#include "AITypes.h"
#include "ErrorFunction.h"
#include "PresetFileIO.h"
#include "PresetIndex.h"
#include "framework/FilePath.h"

// The points of a rewrite, of the writing of a file anew or of an append, where
// a stop leaves a file, a new file or a file kept aside to be found; tests stop
// there. keptAside: a damaged file has its second name, the new one not yet
// its place; newFileMade: the new file is whole on the disk beside the file;
// newFileWritten: the new file is in place; lengthKept: the length of a home
// file before an append is on the disk beside it, nothing appended yet;
// appended: an append is whole on the disk.
enum class PresetRewriteStep { keptAside, newFileMade, newFileWritten, lengthKept, appended };
using PresetRewriteStepFunction = void (*)(PresetRewriteStep step);
extern PresetRewriteStepFunction presetRewriteStep;

// An append of the file that was stopped is taken back (takeBackStoppedAppend).
// Where a backup of the file is left, the rewrite of an earlier version that
// made it did not finish: the backup, the file as it was, takes the place of
// the file, through the links the path names, and a new file left in part
// goes. Only a backup a rewrite made is put back: a regular file of this user
// that is a preset file; a link, another's file or anything else at its name
// is left alone. -1 when the backup cannot be put back. The caller holds the
// file's folder (PresetFolderLock).
[[nodiscard]] AIErr restoreUnfinishedRewrite(const ai::FilePath& path);

// What a file written anew holds, given to its writer.
using PresetFileContent = ErrorFunction<AIErr(PresetFileWriter& writer)>;
// Writes file anew, as a rewrite writes it, where there is no earlier file to
// copy (or one that is kept aside): whole under a name of its own, then in
// place in one rename, holding the lock of a file at the name as a rewrite
// does. The caller holds the file's folder (PresetFolderLock).
[[nodiscard]] AIErr writeNewPresetFile(const std::string& file, const PresetFileContent& content);

// With text, the block of index is replaced by it. The file is left as it
// was where it has no such block ('!eOF'), or where the block 0 or 1 to be
// replaced is not named "Default Setting" or "Last Setting", or holds more
// than one setting's lines (a tag twice: a user preset whose marker was
// damaged merged into it) (-1). Without
// text, the user presets of the count listed indices are left out; blocks 0
// and 1 always stay.
[[nodiscard]] AIErr updateBlockData(const ai::FilePath& path, const char* text, PresetIndex index, const short* indices, short count);

// Moves user preset moved so that it becomes user preset target (the last one
// when target lies past the end); the others keep their order. Every block,
// the moved one too, is copied byte for byte, whatever bytes it holds.
[[nodiscard]] AIErr reorderBlockData(const ai::FilePath& path, PresetIndex target, PresetIndex moved);

// Copies user preset index of source, from its "$" TAB up to the next block,
// every byte whatever it holds and whatever its size, to the writer; converted
// whole to UTF-8 from a Shift-JIS file. '!eOF' when source has no such preset.
[[nodiscard]] AIErr copyUserBlock(const std::string& source, PresetIndex index, PresetFileWriter& writer,
                                  bool fromShiftJIS);
