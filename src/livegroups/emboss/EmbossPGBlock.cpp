/*
 * Converts the Emboss record to and from tagged block text and supplies its defaults. One field
 * table serves both directions, so a field added to the record needs a row here to be saved, and a
 * line in holdToRanges to be kept in range after reading.
 */
#include "EmbossPGBlock.h"

#include <cstddef>

#include "EmbossPGLimits.h"
#include "livegroups/common/EffectBlock.h"

namespace {

// Each tag type must fit the field's own type, since the field is reached only by its byte offset.
constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(EmbossPGParams, embossStyle)},
    {"B", kTagDouble, offsetof(EmbossPGParams, contrast)},
    {"C", kTagDouble, offsetof(EmbossPGParams, offset)},
    {"D", kTagDouble, offsetof(EmbossPGParams, angle)},
    {"E", kTagBool, offsetof(EmbossPGParams, reverseEmobss_f)},
    {"F", kTagInt, offsetof(EmbossPGParams, step)},
};

}  // namespace

const EmbossPGParams kEmbossPGDefaults = {
    .header = {},
    .embossStyle = kEmbossNormal,
    .contrast = AIReal(0.6667),
    .offset = 1,
    .angle = AIReal(radiansFromDegrees(135)),
    .reverseEmobss_f = 0,
    .step = 1,
};

namespace {

void holdToRanges(EmbossPGParams& r) {
  // Replaced, not clamped: clamping would turn a style of 7 into Shadow Only.
  keepChoice(r.embossStyle, kEmbossStyleCount, kEmbossPGDefaults.embossStyle);
  clampToRange(r.contrast, kEmbossContrastRange);
  clampToRange(r.offset, kEmbossOffsetRange);
  clampToRange(r.angle, kEmbossAngleRange);
  clampToRange(r.step, kEmbossStepRange);
}

}  // namespace

AIErr setupDefaultParms_EmbossPG(SPPluginRef plugin, EmbossPGParams* rec) {
  return setupToolRecord(plugin, *rec, kEmbossPGDefaults);
}

void setPresetBlockData_EmbossPG(char* text, EmbossPGParams* rec, unsigned char withName) {
  writeEffectBlock(text, *rec, kFields, withName);
}

void getPresetBlockData_EmbossPG(char* text, EmbossPGParams* rec, short) {
  readToolBlock(text, rec, kFields, nullptr);
  holdToRanges(*rec);
}
