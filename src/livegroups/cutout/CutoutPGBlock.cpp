/*
 * Ties the record's fields to the lettered tags of its block text. Writing and reading share one
 * field table, and reading ends by holding each value to its range, so edited or damaged text
 * cannot bring in a step of 0.
 */
#include "CutoutPGBlock.h"

#include <cstddef>

#include "CutoutPGLimits.h"
#include "livegroups/common/EffectBlock.h"

namespace {

// The letters are the stored format: after a letter is changed here, values saved under the old
// one are no longer found.
constexpr ToolBlockField kFields[] = {
    {"A", kTagDouble, offsetof(CutoutPGParams, contrast)},
    {"B", kTagDouble, offsetof(CutoutPGParams, offset)},
    {"C", kTagDouble, offsetof(CutoutPGParams, angle)},
    {"D", kTagInt, offsetof(CutoutPGParams, step)},
};

}  // namespace

const CutoutPGParams kCutoutPGDefaults = {
    .header = {},
    .contrast = AIReal(0.6667),
    .offset = 5,
    .angle = AIReal(radiansFromDegrees(135)),
    .step = 5,
};

namespace {

void holdToRanges(CutoutPGParams& r) {
  clampToRange(r.contrast, kCutoutContrastRange);
  clampToRange(r.offset, kCutoutOffsetRange);
  clampToRange(r.angle, kCutoutAngleRange);
  clampToRange(r.step, kCutoutStepRange);
}

}  // namespace

AIErr setupDefaultParms_CutoutPG(SPPluginRef plugin, CutoutPGParams* rec) {
  return setupToolRecord(plugin, *rec, kCutoutPGDefaults);
}

void setPresetBlockData_CutoutPG(char* text, CutoutPGParams* rec, unsigned char withName) {
  writeEffectBlock(text, *rec, kFields, withName);
}

void getPresetBlockData_CutoutPG(char* text, CutoutPGParams* rec, short) {
  readToolBlock(text, rec, kFields, nullptr);
  holdToRanges(*rec);
}
