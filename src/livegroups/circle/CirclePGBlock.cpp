/*
 * Converts the Circle record to and from tagged text through one field table. Reading fills the
 * record in place and then holds the numbers and the datum index to their limits, while the
 * switches stay as read.
 */
#include "CirclePGBlock.h"

#include <cstddef>

#include "CirclePGLimits.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// The letters are what saved text is matched by, so a letter has to stay with its field.
constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(CirclePGParams, copyNum)},     {"B", kTagBool, offsetof(CirclePGParams, keepAngle_f)},
    {"C", kTagInt, offsetof(CirclePGParams, originIndex)}, {"D", kTagDouble, offsetof(CirclePGParams, hrzOffset)},
    {"E", kTagDouble, offsetof(CirclePGParams, vrtOffset)}, {"F", kTagBool, offsetof(CirclePGParams, crossHairs_f)},
    {"G", kTagDouble, offsetof(CirclePGParams, ovalRatio)},
};

}  // namespace

// With the datum at the centre, an offset of -100 puts the circle's centre 100 points to the left
// of the source.
const CirclePGParams kCirclePGDefaults = {
    .header = {},
    .copyNum = 12,
    .keepAngle_f = 0,
    .originIndex = kCircleDatumCenter,
    .hrzOffset = -100,
    .vrtOffset = 0,
    .crossHairs_f = 1,
    .ovalRatio = 1,
};

AIErr setupDefaultParms_CirclePG(SPPluginRef plugin, CirclePGParams* rec) {
  return setupToolRecord(plugin, *rec, kCirclePGDefaults);
}

void setPresetBlockData_CirclePG(char* text, CirclePGParams* rec, unsigned char withName) {
  writeRecordBlock(text, *rec, kFields, withName != 0);
}

void getPresetBlockData_CirclePG(char* text, CirclePGParams* rec, short index) {
  // The default setting comes from the constants, and its text is not read.
  if (index == kPresetDefaultSetting) return resetToDefaults(*rec, kCirclePGDefaults);
  readToolBlock(text, rec, kFields, nullptr);
  clampToRange(rec->copyNum, kCircleCopyRange);
  keepChoice(rec->originIndex, kCircleDatumCount, kCircleDatumCenter);
  clampToRange(rec->hrzOffset, kCircleOffsetRange);
  clampToRange(rec->vrtOffset, kCircleOffsetRange);
  clampToRange(rec->ovalRatio, kCircleOvalRange);
}
