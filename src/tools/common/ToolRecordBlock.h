// A tool record's preset block, written and read through a table of its fields
// in tag order, and the filling of a new record from its preset file.
#pragma once
#include <cstddef>
#include <span>

#include "AIErrors.h"
#include "AITypes.h"
#include "core/BlockData.h"
#include "core/PresetData.h"
#include "core/PresetRecordHeader.h"

struct ToolBlockField {
  const char* tag;
  TagValueType type;
  size_t offset;  // of the field in the record
};

// Starts the block with the record's preset name, then one line per field.
void writeToolBlock(char* text, const void* record, std::span<const ToolBlockField> fields);
// The block of a record kept in a live object has no preset name: without
// withName the header line is written with an empty one.
template <class Record>
void writeRecordBlock(char* text, const Record& record, std::span<const ToolBlockField> fields, bool withName) {
  if (withName) return writeToolBlock(text, &record, fields);
  Record unnamed = record;
  unnamed.header.presetName[0] = '\0';
  writeToolBlock(text, &unnamed, fields);
}
// Reads each field's tag in order, but not unreadTag (null reads all); a tag
// missing from the block leaves its field.
void readToolBlock(const char* text, void* record, std::span<const ToolBlockField> fields, const char* unreadTag);

// The defaults' fields, the record's own header.
template <class Record>
void resetToDefaults(Record& record, const Record& defaults) {
  const PresetRecordHeader header = record.header;
  record = defaults;
  record.header = header;
}

// Fills a record whose header names its preset file: the defaults, then the
// "Last Setting" block over them; without that block the preset file is made
// anew from the defaults, and that answer is returned. A block that cannot be
// read leaves the record at the defaults. While presets are disabled the
// record keeps the defaults.
template <class Record>
[[nodiscard]] AIErr setupToolRecord(SPPluginRef plugin, Record& record, const Record& defaults) {
  resetToDefaults(record, defaults);
  const AIErr err = readPresetData(plugin, &record, kPresetLastSetting);
  if (err == kNoErr) return kNoErr;
  // Memory ran short, the file may be whole: making it anew would lose its presets.
  if (err == kOutOfMemoryErr) return err;
  return newPresetFile(plugin, &record);
}
