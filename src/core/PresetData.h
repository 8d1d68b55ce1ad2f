// A feature's parameter record in its preset file: the file of the record's
// fileName in the user settings folder, written and read through the feature's
// block writer and reader. While presets are disabled every operation leaves
// the files and the record alone and answers 0.
#pragma once
#include "AITypes.h"
#include "PresetIndex.h"

// Reads the block of index into the record; 0 whatever the reader found there.
[[nodiscard]] AIErr readPresetData(SPPluginRef plugin, void* record, PresetIndex index);
// Appends the record as a new user preset named by its presetName. -1 when no
// feature writes the record's file.
[[nodiscard]] AIErr writePresetData(SPPluginRef plugin, void* record);
// Replaces the block of index by the record; index -1 renames the record "Last
// Setting" first. -1, the file untouched, when no feature writes it. A block
// that holds the record's text already is left alone: the file is not written.
[[nodiscard]] AIErr updatePresetData(SPPluginRef plugin, void* record, PresetIndex index);
// Stores the record as its file's "Last Setting" when a panel, tool or effect
// lets go of it; a failure is shown as every preset store failure is, since
// nobody else is left to hear it.
void keepLastSetting(SPPluginRef plugin, void* record);
// Says whether the record's set-up read the person's "Last Setting". After one
// that could not, the record holds the built-in defaults: keepLastSetting then
// writes it only once the person has changed it, so the stored setting is not
// replaced by defaults nobody chose.
void noteLastSettingRead(void* record, bool read);
// Drops the user presets of the count listed indices.
[[nodiscard]] AIErr deletePresetData(SPPluginRef plugin, void* record, const short* indices, short count);
// Moves user preset moved to user index target.
[[nodiscard]] AIErr reorderPresetData(SPPluginRef plugin, void* record, PresetIndex target, PresetIndex moved);
// Creates (or empties) the record's file and writes the header line, then the
// record as "Default Setting" and as "Last Setting"; the record stays named
// "Last Setting". A file there that fails its check (checkPresetFileBlocks)
// is kept aside first, a message alert saying where; one that cannot be is
// left, and -1 returned. Where the file failed its check (or was missing),
// it is looked at again before it is written: one that passes it then, with
// its Last Setting, another session wrote, and it is kept.
[[nodiscard]] AIErr newPresetFile(SPPluginRef plugin, void* record);
