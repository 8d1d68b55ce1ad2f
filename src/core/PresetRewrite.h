// Rewriting a preset file safely: the file is renamed to a backup (its name
// with "Tm" appended), written anew from the backup, and the backup removed.
// Any failure once the backup exists puts the backup back under the file's own
// name and is reported, so a file is either rewritten whole or left as it was.
// The header line is copied as it stands, older banner included.
#pragma once
#include "AITypes.h"
#include "PresetIndex.h"
#include "framework/FilePath.h"

// With text, the block of index is replaced by it; an index past the last
// block leaves the file as it was and gives '!eOF'. Without text, the user presets of the count listed
// indices are left out; blocks 0 and 1 always stay.
[[nodiscard]] AIErr updateBlockData(const ai::FilePath& path, const char* text, PresetIndex index, const short* indices, short count);

// Moves user preset moved so that it becomes user preset target (the last one
// when target lies past the end); the others keep their order.
[[nodiscard]] AIErr reorderBlockData(const ai::FilePath& path, PresetIndex target, PresetIndex moved);
