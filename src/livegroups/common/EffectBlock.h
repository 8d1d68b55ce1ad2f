// The block text of a live effect's record: a preset file's block carries the
// preset name, a live object's text an empty one.
#pragma once
#include <span>

#include "tools/common/ToolRecordBlock.h"

template <class Record>
void writeEffectBlock(char* text, const Record& record, std::span<const ToolBlockField> fields,
                      unsigned char withName) {
  if (withName) return writeToolBlock(text, &record, fields);
  Record unnamed = record;
  unnamed.header.presetName[0] = '\0';
  writeToolBlock(text, &unnamed, fields);
}
