/*
 * Converts the Reflections record to and from tagged block text through one field table that
 * writer and reader share, and fills the record at start-up from its defaults and preset file.
 */
#include "ReflectionsPGBlock.h"

#include <cstddef>

#include "ReflectionsPGLimits.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// Stored texts carry these letters, so an existing tag must keep its letter, type and field.
constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(ReflectionsPGParams, axisStyle)},
    {"B", kTagDouble, offsetof(ReflectionsPGParams, hrzOffset)},
    {"C", kTagDouble, offsetof(ReflectionsPGParams, vrtOffset)},
    {"D", kTagInt, offsetof(ReflectionsPGParams, axisNum)},
};

}  // namespace

const ReflectionsPGParams kReflectionsPGDefaults = {
    .header = {},
    .axisStyle = kReflectVertical,
    .hrzOffset = 0,
    .vrtOffset = 0,
    .axisNum = 3,
};

AIErr setupDefaultParms_ReflectionsPG(SPPluginRef plugin, ReflectionsPGParams* rec) {
  return setupToolRecord(plugin, *rec, kReflectionsPGDefaults);
}

void setPresetBlockData_ReflectionsPG(char* text, ReflectionsPGParams* rec, unsigned char withName) {
  writeRecordBlock(text, *rec, kFields, withName != 0);
}

void getPresetBlockData_ReflectionsPG(char* text, ReflectionsPGParams* rec, short) {
  readToolBlock(text, rec, kFields, nullptr);
  // The limits are applied to the record after reading, so a field whose tag was missing is held
  // to its range too.
  keepChoice(rec->axisStyle, kReflectionsAxisStyleCount, kReflectionsPGDefaults.axisStyle);
  clampToRange(rec->hrzOffset, kReflectionsOffsetRange);
  clampToRange(rec->vrtOffset, kReflectionsOffsetRange);
  clampToRange(rec->axisNum, kReflectionsAxisRange);
}
