/*
 * Converts an ExplosionPGParams record to and from lettered block text through one field table,
 * and supplies its defaults. Writing takes the whole table, while reading takes it in slices: the
 * seed, then A to I, then K and L, with the ranges applied last. Where whole defaults are handed
 * out, a seed from the clock replaces the constant's -1. The seed of a record bound for an object
 * is settled apart from the text, by completeExplosionObjectData.
 */
#include "ExplosionPGBlock.h"

#include <cstddef>

#include "ExplosionPGLimits.h"
#include "core/Seeds.h"
#include "core/cQVRUIUtils.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// A to J, then K and L, which were added later.
constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(ExplosionPGParams, copyNum)},
    {"B", kTagBool, offsetof(ExplosionPGParams, keepAngle_f)},
    {"C", kTagDouble, offsetof(ExplosionPGParams, rndAngle)},
    {"D", kTagDouble, offsetof(ExplosionPGParams, minRadius)},
    {"E", kTagDouble, offsetof(ExplosionPGParams, radiusRange)},
    {"F", kTagInt, offsetof(ExplosionPGParams, stepKind)},
    {"G", kTagBool, offsetof(ExplosionPGParams, crossHairs_f)},
    {"H", kTagDouble, offsetof(ExplosionPGParams, perspective)},
    {"I", kTagBool, offsetof(ExplosionPGParams, reProRandom_f)},
    {"J", kTagInt, offsetof(ExplosionPGParams, seed)},
    {"K", kTagInt, offsetof(ExplosionPGParams, transparencyStyle)},
    {"L", kTagDouble, offsetof(ExplosionPGParams, opacity)},
};
const std::span<const ToolBlockField> kAll(kFields);
// The slices go by position, so a row inserted or moved in kFields shifts them: index 9 is J, the
// first nine are A to I, and index 10 onward is K and L.
const std::span<const ToolBlockField> kSeedFields = kAll.subspan(9, 1);
const std::span<const ToolBlockField> kAToI = kAll.first(9);
const std::span<const ToolBlockField> kKAndL = kAll.subspan(10);

ExplosionPGParams defaultsWithClockSeed() {
  ExplosionPGParams rec = kExplosionPGDefaults;
  rec.seed = cQVRUIUtils::getSeedByTime();
  return rec;
}

}  // namespace

const ExplosionPGParams kExplosionPGDefaults = {
    .header = {},
    .copyNum = 200,
    .keepAngle_f = 0,
    .rndAngle = AIReal(2 * kPi),
    .minRadius = 30,
    .radiusRange = 150,
    .stepKind = kExplosionAccelerate,
    .crossHairs_f = 0,
    .perspective = 2,
    .transparencyStyle = kExplosionInward,
    .opacity = 0,
    .reProRandom_f = 0,
    .seed = -1,
};

AIErr setupDefaultParms_ExplosionPG(SPPluginRef plugin, ExplosionPGParams* rec) {
  return setupToolRecord(plugin, *rec, defaultsWithClockSeed());
}

void setPresetBlockData_ExplosionPG(char* text, ExplosionPGParams* rec, unsigned char withName) {
  writeRecordBlock(text, *rec, kFields, withName != 0);
}

void getPresetBlockData_ExplosionPG(char* text, ExplosionPGParams* rec, short index, unsigned char seedOnly) {
  if (index == kPresetDefaultSetting) return resetToDefaults(*rec, defaultsWithClockSeed());
  // Set before the read because a missing tag leaves its field, which would otherwise keep the
  // seed of whatever the record held before.
  rec->seed = -1;
  readToolBlock(text, rec, kSeedFields, nullptr);
  if (seedOnly) return;
  readToolBlock(text, rec, kAToI, nullptr);
  // Also set ahead of the read, so that a text ending at J does not inherit the fade of the
  // record's earlier contents.
  rec->transparencyStyle = kExplosionInward;
  rec->opacity = 0;
  readToolBlock(text, rec, kKAndL, nullptr);
  clampToRange(rec->copyNum, kExplosionCopyRange);
  clampToRange(rec->rndAngle, kExplosionAngleRange);
  clampToRange(rec->minRadius, kExplosionRadiusRange);
  clampToRange(rec->radiusRange, kExplosionRadiusRange);
  // A choice has no nearest value to move to: a step kind of 3 becomes Accelerate, whereas a
  // perspective of 55 is clamped to 40.
  keepChoice(rec->stepKind, kExplosionStepKindCount, kExplosionPGDefaults.stepKind);
  clampToRange(rec->perspective, kExplosionPerspectiveRange);
  keepChoice(rec->transparencyStyle, kExplosionTransparencyCount, kExplosionPGDefaults.transparencyStyle);
  clampToRange(rec->opacity, kExplosionOpacityRange);
}

void completeExplosionObjectData(void* record) {
  // The cast is unchecked, so the caller must pass an ExplosionPGParams; only its seed can change
  // here.
  auto& rec = *static_cast<ExplosionPGParams*>(record);
  if (!rec.reProRandom_f) rec.seed = getRndSeedByTickCount();
}
