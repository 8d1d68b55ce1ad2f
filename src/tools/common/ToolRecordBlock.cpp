/*
 * Moves a record to and from preset text by walking a field table, each offset giving the field's
 * place in the record's bytes.
 */
#include "ToolRecordBlock.h"

#include <cstring>

void writeToolBlock(char* text, const void* record, std::span<const ToolBlockField> fields) {
  const auto* bytes = static_cast<const char*>(record);
  // The cast needs the PresetRecordHeader to sit at the record's very start.
  setHeader_toBlockData(text, static_cast<const PresetRecordHeader*>(record)->presetName);
  for (const ToolBlockField& field : fields) setTagValue_toBlockData(text, field.tag, field.type, bytes + field.offset);
}

void readToolBlock(const char* text, void* record, std::span<const ToolBlockField> fields, const char* unreadTag) {
  auto* bytes = static_cast<char*>(record);
  for (const ToolBlockField& field : fields)
    if (!unreadTag || std::strcmp(field.tag, unreadTag) != 0)
      getTagValue_fromBlockData(text, field.tag, field.type, bytes + field.offset);
}
