// Rewriting a preset file safely: the file is renamed to a backup (its name
// with "Tm" appended), written anew from the backup, and the backup removed
// once the new file is on the disk. Any failure once the backup exists puts the
// backup back under the file's own name and is reported; a backup left by a
// rewrite that was stopped (a killed process) is put back by the next start or
// rewrite. So a file is either rewritten whole or left as it was. The header
// line is copied as it stands, older banner included. A file reached through
// symbolic links is rewritten where the links end, its backup beside it, and
// the new file keeps the earlier one's permissions (its owner and group where
// they can be given).
#pragma once
#include "AITypes.h"
#include "PresetIndex.h"
#include "framework/FilePath.h"

// The points of a rewrite where a stop leaves the file or its backup to be
// found; tests stop the rewrite there.
enum class PresetRewriteStep { backupMade, newFileWritten, backupRemoved };
using PresetRewriteStepFunction = void (*)(PresetRewriteStep step);
extern PresetRewriteStepFunction presetRewriteStep;

// Where a backup of the file is left, the rewrite that made it did not finish:
// the backup, the file as it was, takes the place of the file (or of the part
// of the new one written), through the links the path names. A backup that is no preset file is not the
// rewrite's and is left alone. -1 when the backup cannot be put back.
[[nodiscard]] AIErr restoreUnfinishedRewrite(const ai::FilePath& path);

// With text, the block of index is replaced by it; an index past the last
// block leaves the file as it was and gives '!eOF'. Without text, the user presets of the count listed
// indices are left out; blocks 0 and 1 always stay.
[[nodiscard]] AIErr updateBlockData(const ai::FilePath& path, const char* text, PresetIndex index, const short* indices, short count);

// Moves user preset moved so that it becomes user preset target (the last one
// when target lies past the end); the others keep their order. Every block,
// the moved one too, is copied byte for byte, whatever bytes it holds.
[[nodiscard]] AIErr reorderBlockData(const ai::FilePath& path, PresetIndex target, PresetIndex moved);
