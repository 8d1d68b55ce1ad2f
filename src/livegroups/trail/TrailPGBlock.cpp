/*
 * Carries a Trail record to and from its block text and supplies its default values. One field
 * table drives both directions, so a tag keeps its meaning in writing and reading. Text that has
 * been read goes through a fixed order: fill in for missing tags, hold the values to their ranges,
 * then derive the two vectors from the held angles and lengths.
 */
#include "TrailPGBlock.h"

#include <cstddef>

#include "TrailColors.h"
#include "TrailPGLimits.h"
#include "core/BlockData.h"
#include "livegroups/common/PolarVector.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// The tag's type must fit the field at its offset, since the value is reached through the offset
// alone. K is a point laid over hrzSize and vrtSize, so those two must stay neighbours.
constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(TrailPGParams, paintOrder)},
    {"B", kTagDouble, offsetof(TrailPGParams, startTint)},
    {"C", kTagInt, offsetof(TrailPGParams, step)},
    {"D", kTagInt, offsetof(TrailPGParams, stepKind)},
    {"E", kTagInt, offsetof(TrailPGParams, color1Mode)},
    {"F", kTagInt, offsetof(TrailPGParams, color2Mode)},
    {"G", kTagColor, offsetof(TrailPGParams, color1)},
    {"H", kTagColor, offsetof(TrailPGParams, color2)},
    {"I", kTagDouble, offsetof(TrailPGParams, endTint)},
    {"J", kTagDouble, offsetof(TrailPGParams, angle)},
    {"K", kTagPoint, offsetof(TrailPGParams, hrzSize)},
    {"L", kTagDouble, offsetof(TrailPGParams, centerAngle)},
    {"M", kTagDouble, offsetof(TrailPGParams, centerLen)},
    {"N", kTagDouble, offsetof(TrailPGParams, offsetAngle)},
    {"O", kTagDouble, offsetof(TrailPGParams, offsetLen)},
    {"P", kTagPoint, offsetof(TrailPGParams, centerVector)},
    {"Q", kTagPoint, offsetof(TrailPGParams, offsetVector)},
    {"R", kTagDouble, offsetof(TrailPGParams, opacity)},
    {"S", kTagBool, offsetof(TrailPGParams, crossHairs_f)},
};

// The size pair is written and read as one point.
static_assert(offsetof(TrailPGParams, vrtSize) == offsetof(TrailPGParams, hrzSize) + sizeof(AIReal));

constexpr AIColor kGrayWhite = {kGrayColor, {.g = {0}}};

bool hasTag(const char* text, const char* tag) {
  char value[kBlockValueSize];
  return getTagValue_fromBlockData(text, tag, kTagText, value) != 0;
}

// A pattern, spot or gradient colour keeps its handle only in the document:
// read from text it is white.
void keepCarriable(AIColor& c) {
  if (c.kind == kPattern || c.kind == kCustomColor || c.kind == kGradient) c = trailWhite();
}

void holdMode(int32_t& mode) { keepChoice(mode, kTrailModeCount, kTrailModeStored); }

// Gray, process and RGB inks lie between 0 and 1, as every style gives them.
void holdInks(AIColor& c) {
  // The inks are walked as consecutive reals from the start of the colour union, which gray and
  // RGB share with cyan. Other kinds count 0 inks, so the loop leaves them alone.
  const int inks = c.kind == kGrayColor ? 1 : c.kind == kThreeColor ? 3 : c.kind == kFourColor ? 4 : 0;
  for (AIReal* v = &c.c.f.cyan; v < &c.c.f.cyan + inks; ++v) clampToRange(*v, kTrailTintRange);
}

}  // namespace

// The vectors are written out to match their angles and lengths: 100 points at -45 degrees is
// (70.71, -70.71).
const TrailPGParams kTrailPGDefaults = {
    .header = {},
    .paintOrder = 1,
    .startTint = AIReal(0.96),
    .step = 25,
    .stepKind = 0,
    .color1Mode = kTrailModeStored,
    .color2Mode = kTrailModeStored,
    .color1 = kGrayWhite,
    .color2 = kGrayWhite,
    .endTint = 1,
    .opacity = 1,
    .angle = 0,
    .hrzSize = 1,
    .vrtSize = 1,
    .centerAngle = 0,
    .centerLen = 0,
    .offsetAngle = AIReal(radiansFromDegrees(-45)),
    .offsetLen = 100,
    .centerVector = {0, 0},
    .offsetVector = {AIReal(70.71067811865476), AIReal(-70.71067811865476)},
    .crossHairs_f = 1,
};

void updateTrailVectors(TrailPGParams& r) {
  r.centerVector = polarVector(r.centerLen, r.centerAngle);
  r.offsetVector = polarVector(r.offsetLen, r.offsetAngle);
}

void holdTrailToRanges(TrailPGParams& r) {
  if (r.paintOrder != 0) r.paintOrder = 1;
  clampToRange(r.startTint, kTrailTintRange);
  clampToRange(r.step, kTrailStepRange);
  keepChoice(r.stepKind, kTrailStepKindCount, kTrailStepEven);
  holdMode(r.color1Mode);
  holdMode(r.color2Mode);
  // Colours without a text form become white first, so that holdInks works on what will really be
  // used.
  keepCarriable(r.color1);
  keepCarriable(r.color2);
  holdInks(r.color1);
  holdInks(r.color2);
  clampToRange(r.endTint, kTrailTintRange);
  clampToRange(r.opacity, kTrailTintRange);
  clampToRange(r.angle, kTrailAngleRange);
  clampToRange(r.hrzSize, kTrailSizeRange);
  clampToRange(r.vrtSize, kTrailSizeRange);
  clampToRange(r.centerAngle, kTrailDirectionRange);
  clampToRange(r.centerLen, kTrailLengthRange);
  clampToRange(r.offsetAngle, kTrailDirectionRange);
  clampToRange(r.offsetLen, kTrailLengthRange);
  r.crossHairs_f = r.crossHairs_f != 0;
}

AIErr setupDefaultParms_TrailPG(SPPluginRef plugin, TrailPGParams* rec) {
  // A local copy, because the fade colours are written over the targets and the built-in defaults
  // are constant.
  TrailPGParams defaults = kTrailPGDefaults;
  getDefaultFadeColor_Tra(defaults.color1, defaults.color2);
  return setupToolRecord(plugin, *rec, defaults);
}

void setPresetBlockData_TrailPG(char* text, TrailPGParams* rec, unsigned char withName) {
  writeRecordBlock(text, *rec, kFields, withName != 0);
}

void getPresetBlockData_TrailPG(char* text, TrailPGParams* rec, short) {
  readToolBlock(text, rec, kFields, nullptr);
  // H stands for both targets: a text with G but no H has its G colour replaced too.
  if (!hasTag(text, "H")) getDefaultFadeColor_Tra(rec->color1, rec->color2);
  if (!hasTag(text, "R")) rec->opacity = 1;
  if (!hasTag(text, "S")) rec->crossHairs_f = 1;
  // The ranges come before the vectors: a length of 40000 is cut to 32768 first, and the vector
  // then agrees with the length kept in the record.
  holdTrailToRanges(*rec);
  // The stored vectors are only ever what the angles and lengths give.
  updateTrailVectors(*rec);
}
