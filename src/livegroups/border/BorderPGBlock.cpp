/*
 * Converts the Border record to and from tagged text through one field table, which both
 * directions share. Reading fills the record in place and then forces the numbers and choices into
 * range, so later code can index and divide by them. The defaults serve the preset set-up and also
 * stand in for choices outside their tables.
 */
#include "BorderPGBlock.h"

#include <cstddef>

#include "BorderPGLimits.h"
#include "livegroups/common/EffectBlock.h"

namespace {

// L comes last although it lies fourth in the record: it was added later.
constexpr ToolBlockField kFields[] = {
    {"A", kTagDouble, offsetof(BorderPGParams, brightness)},
    {"B", kTagBool, offsetof(BorderPGParams, brightnessReverse_f)},
    {"C", kTagInt, offsetof(BorderPGParams, stepStyle)},
    {"D", kTagInt, offsetof(BorderPGParams, step)},
    {"E", kTagDouble, offsetof(BorderPGParams, offset)},
    {"F", kTagDouble, offsetof(BorderPGParams, angle)},
    {"G", kTagInt, offsetof(BorderPGParams, borderStyle)},
    {"H", kTagBool, offsetof(BorderPGParams, shadow_f)},
    {"I", kTagDouble, offsetof(BorderPGParams, shadow)},
    {"J", kTagDouble, offsetof(BorderPGParams, shadowOffset)},
    {"K", kTagDouble, offsetof(BorderPGParams, shadowAngle)},
    {"L", kTagBool, offsetof(BorderPGParams, autoStrokeStyle_f)},
};

}  // namespace

// In the record's units: angles in radians, shadow 1 for 100 %. The step of 3 has no effect until
// stepStyle is custom.
const BorderPGParams kBorderPGDefaults = {
    .header = {},
    .brightness = 0,
    .brightnessReverse_f = 0,
    .stepStyle = kBorderStepsMid,
    .autoStrokeStyle_f = 1,
    .step = 3,
    .offset = 0,
    .angle = AIReal(radiansFromDegrees(-45)),
    .borderStyle = kBorderOutside,
    .shadow_f = 0,
    .shadow = 1,
    .shadowOffset = 1,
    .shadowAngle = AIReal(radiansFromDegrees(135)),
};

namespace {

// Numbers go to the nearest limit, but a choice out of its table takes the default: a step of 5000
// becomes 1000, while a stepStyle of 7 becomes 1, not 3. The switches are left as read.
void holdToRanges(BorderPGParams& r) {
  clampToRange(r.brightness, kBorderBrightnessRange);
  keepChoice(r.stepStyle, kBorderStepStyleCount, kBorderPGDefaults.stepStyle);
  clampToRange(r.step, kBorderStepRange);
  clampToRange(r.offset, kBorderOffsetRange);
  clampToRange(r.angle, kBorderAngleRange);
  keepChoice(r.borderStyle, kBorderStyleCount, kBorderPGDefaults.borderStyle);
  clampToRange(r.shadow, kBorderShadowRange);
  clampToRange(r.shadowOffset, kBorderShadowOffsetRange);
  clampToRange(r.shadowAngle, kBorderAngleRange);
}

}  // namespace

AIErr setupDefaultParms_BorderPG(SPPluginRef plugin, BorderPGParams* rec) {
  return setupToolRecord(plugin, *rec, kBorderPGDefaults);
}

void setPresetBlockData_BorderPG(char* text, BorderPGParams* rec, unsigned char withName) {
  writeEffectBlock(text, *rec, kFields, withName);
}

void getPresetBlockData_BorderPG(char* text, BorderPGParams* rec, short) {
  // Has to precede the read, so that an L in the text can still turn the switch off.
  rec->autoStrokeStyle_f = 1;
  readToolBlock(text, rec, kFields, nullptr);
  holdToRanges(*rec);
}
