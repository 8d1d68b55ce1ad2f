/*
 * Converts the Neon record to and from tagged text and supplies its defaults. Writing and reading
 * share one field table. Before reading, the fields of the later tags are preset, so a text
 * without them gets fixed values instead of leftovers from the record; afterwards the values are
 * held to their ranges.
 */
#include "NeonPGBlock.h"

#include <cstddef>

#include "NeonPGLimits.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// Tag order; M..Q were added after L and so follow it.
constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(NeonPGParams, trackNum)},
    {"B", kTagDouble, offsetof(NeonPGParams, brightness)},
    {"C", kTagDouble, offsetof(NeonPGParams, contrast)},
    {"D", kTagInt, offsetof(NeonPGParams, stepStyle)},
    {"E", kTagInt, offsetof(NeonPGParams, step)},
    {"F", kTagDouble, offsetof(NeonPGParams, offset)},
    {"G", kTagDouble, offsetof(NeonPGParams, angle)},
    {"H", kTagBool, offsetof(NeonPGParams, shadow_f)},
    {"I", kTagDouble, offsetof(NeonPGParams, shadow)},
    {"J", kTagBool, offsetof(NeonPGParams, shadowReverse_f)},
    {"K", kTagDouble, offsetof(NeonPGParams, shadowOffset)},
    {"L", kTagDouble, offsetof(NeonPGParams, shadowAngle)},
    {"M", kTagBool, offsetof(NeonPGParams, autoStrokeStyle_f)},
    {"N", kTagBool, offsetof(NeonPGParams, luster_f)},
    {"O", kTagDouble, offsetof(NeonPGParams, lusterRatio)},
    {"P", kTagDouble, offsetof(NeonPGParams, lusterBrightness)},
    {"Q", kTagDouble, offsetof(NeonPGParams, lusterContrast)},
};

}  // namespace

const NeonPGParams kNeonPGDefaults = {
    .header = {},
    .trackNum = 1,
    .brightness = 0,
    .contrast = 1,
    .stepStyle = kNeonStepsMid,
    .autoStrokeStyle_f = 1,
    .step = 3,
    .offset = 0,
    .angle = AIReal(radiansFromDegrees(135)),
    .luster_f = 1,
    .lusterRatio = AIReal(0.5),
    .lusterBrightness = 0,
    .lusterContrast = AIReal(0.5),
    .shadow_f = 0,
    .shadow = 1,
    .shadowReverse_f = 0,
    .shadowOffset = 1,
    .shadowAngle = AIReal(radiansFromDegrees(135)),
};

namespace {

void holdToRanges(NeonPGParams& r) {
  clampToRange(r.trackNum, kNeonTrackRange);
  clampToRange(r.brightness, kNeonBrightnessRange);
  clampToRange(r.contrast, kNeonContrastRange);
  // A step style is a choice, not a quantity, so an unknown one falls back to the default style
  // instead of moving to the nearest valid number.
  keepChoice(r.stepStyle, kNeonStepStyleCount, kNeonPGDefaults.stepStyle);
  clampToRange(r.step, kNeonStepRange);
  clampToRange(r.offset, kNeonOffsetRange);
  clampToRange(r.angle, kNeonAngleRange);
  clampToRange(r.lusterRatio, kNeonLusterRatioRange);
  clampToRange(r.lusterBrightness, kNeonBrightnessRange);
  clampToRange(r.lusterContrast, kNeonLusterContrastRange);
  clampToRange(r.shadow, kNeonShadowRange);
  clampToRange(r.shadowOffset, kNeonShadowOffsetRange);
  clampToRange(r.shadowAngle, kNeonAngleRange);
}

}  // namespace

AIErr setupDefaultParms_NeonPG(SPPluginRef plugin, NeonPGParams* rec) {
  return setupToolRecord(plugin, *rec, kNeonPGDefaults);
}

void setPresetBlockData_NeonPG(char* text, NeonPGParams* rec, unsigned char withName) {
  if (withName) return writeToolBlock(text, rec, kFields);
  // The name is blanked in a copy, so the caller's record keeps its preset name.
  NeonPGParams unnamed = *rec;
  unnamed.header.presetName[0] = '\0';
  writeToolBlock(text, &unnamed, kFields);
}

void getPresetBlockData_NeonPG(char* text, NeonPGParams* rec, short index) {
  if (index == kPresetDefaultSetting) {
    // The default setting ignores the text altogether. The defaults carry an empty header, so the
    // record's own is saved first and put back after the assignment.
    const PresetRecordHeader header = rec->header;
    *rec = kNeonPGDefaults;
    rec->header = header;
    return;
  }
  // These five belong to tags M to Q. A text that ends at L therefore reads with the automatic
  // stroke style on and the luster off, which differs from kNeonPGDefaults, where the luster is
  // on. A missing tag from A to L leaves the record's present value.
  rec->autoStrokeStyle_f = 1;
  rec->luster_f = 0;
  rec->lusterRatio = AIReal(0.5);
  rec->lusterBrightness = 0;
  rec->lusterContrast = AIReal(0.5);
  readToolBlock(text, rec, kFields, nullptr);
  // Must come after the reading, because the text may hold numbers outside the ranges.
  holdToRanges(*rec);
}
