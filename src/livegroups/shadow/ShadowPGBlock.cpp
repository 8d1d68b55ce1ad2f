/*
 * Describes the Shadow record as tagged fields, and writes, reads and sets it up through the
 * shared block helpers. One field table serves writing and reading, so the tags stay matched;
 * reading ends by holding all four values to their ranges.
 */
#include "ShadowPGBlock.h"

#include <cstddef>

#include "ShadowPGLimits.h"
#include "livegroups/common/EffectBlock.h"

namespace {

// Each tag must stay with its field, because texts already saved are read back by tag.
constexpr ToolBlockField kFields[] = {
    {"A", kTagDouble, offsetof(ShadowPGParams, shadowDensity)},
    {"B", kTagDouble, offsetof(ShadowPGParams, offset)},
    {"C", kTagDouble, offsetof(ShadowPGParams, angle)},
    {"D", kTagDouble, offsetof(ShadowPGParams, transparency)},
};

}  // namespace

const ShadowPGParams kShadowPGDefaults = {
    .header = {},
    .shadowDensity = AIReal(0.3333),
    .offset = 10,
    .angle = AIReal(radiansFromDegrees(135)),
    .transparency = 0,
};

namespace {

void holdToRanges(ShadowPGParams& r) {
  clampToRange(r.shadowDensity, kShadowDensityRange);
  clampToRange(r.offset, kShadowOffsetRange);
  clampToRange(r.angle, kShadowAngleRange);
  clampToRange(r.transparency, kShadowTransparencyRange);
}

}  // namespace

AIErr setupDefaultParms_ShadowPG(SPPluginRef plugin, ShadowPGParams* rec) {
  return setupToolRecord(plugin, *rec, kShadowPGDefaults);
}

void setPresetBlockData_ShadowPG(char* text, ShadowPGParams* rec, unsigned char withName) {
  writeEffectBlock(text, *rec, kFields, withName);
}

// The ranges are applied to fields without a line too, since the whole record is held.
void getPresetBlockData_ShadowPG(char* text, ShadowPGParams* rec, short) {
  readToolBlock(text, rec, kFields, nullptr);
  holdToRanges(*rec);
}
