/*
 * Translates the Galaxy record to and from tagged text and supplies its starting values. One table
 * of tags and field offsets drives both directions. Reading takes the seed first and can stop
 * there; otherwise it fills the other fields and clamps the bounded ones, so odd text cannot push
 * them out of range. Starting values take their seed from the clock, and so does a stored object
 * unless its record asks to keep the seed.
 */
#include "GalaxyPGBlock.h"

#include <cstddef>

#include "GalaxyPGLimits.h"
#include "core/Seeds.h"
#include "core/cQVRUIUtils.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(GalaxyPGParams, countPerRound)},
    {"B", kTagDouble, offsetof(GalaxyPGParams, rndAngle)},
    {"C", kTagBool, offsetof(GalaxyPGParams, keepAngle_f)},
    {"D", kTagInt, offsetof(GalaxyPGParams, segmentNum)},
    {"E", kTagDouble, offsetof(GalaxyPGParams, segRotRange)},
    {"F", kTagDouble, offsetof(GalaxyPGParams, twistAngle)},
    {"G", kTagDouble, offsetof(GalaxyPGParams, twistAngleRange)},
    {"H", kTagDouble, offsetof(GalaxyPGParams, minRadius)},
    {"I", kTagDouble, offsetof(GalaxyPGParams, minRadiusRange)},
    {"J", kTagDouble, offsetof(GalaxyPGParams, maxRadius)},
    {"K", kTagDouble, offsetof(GalaxyPGParams, maxRadiusRange)},
    {"L", kTagBool, offsetof(GalaxyPGParams, crossHairs_f)},
    {"M", kTagDouble, offsetof(GalaxyPGParams, rndSize)},
    {"N", kTagDouble, offsetof(GalaxyPGParams, perspective)},
    {"O", kTagInt, offsetof(GalaxyPGParams, paintOrder)},
    {"P", kTagBool, offsetof(GalaxyPGParams, reProRandom_f)},
    {"Q", kTagInt, offsetof(GalaxyPGParams, seed)},
};
const std::span<const ToolBlockField> kAll(kFields);
// Split by position, not by tag: Q must stay the last row and A to P the first 16, or a seed-only
// read would touch another field.
const std::span<const ToolBlockField> kSeedFields = kAll.last(1);
const std::span<const ToolBlockField> kAToP = kAll.first(16);

}  // namespace

// In the record's units: the twist is a quarter turn in radians, and a perspective of 0.1 makes a
// branch's last copy a tenth the size of its first.
const GalaxyPGParams kGalaxyPGDefaults = {
    .header = {},
    .countPerRound = 8,
    .rndAngle = 0,
    .keepAngle_f = 0,
    .segmentNum = 16,
    .segRotRange = 0,
    .twistAngle = AIReal(kPi / 2),
    .twistAngleRange = 0,
    .minRadius = 50,
    .minRadiusRange = 0,
    .maxRadius = 150,
    .maxRadiusRange = 0,
    .crossHairs_f = 1,
    .rndSize = 0,
    .perspective = AIReal(0.1),
    .paintOrder = kGalaxyAbove,
    .reProRandom_f = 0,
    .seed = -1,
};

AIErr setupDefaultParms_GalaxyPG(SPPluginRef plugin, GalaxyPGParams* rec) {
  // A local copy takes the clock's seed, so the shared defaults keep their -1.
  GalaxyPGParams defaults = kGalaxyPGDefaults;
  defaults.seed = cQVRUIUtils::getSeedByTime();
  return setupToolRecord(plugin, *rec, defaults);
}

void setPresetBlockData_GalaxyPG(char* text, GalaxyPGParams* rec, unsigned char withName) {
  writeRecordBlock(text, *rec, kFields, withName != 0);
}

void getPresetBlockData_GalaxyPG(char* text, GalaxyPGParams* rec, short, unsigned char seedOnly) {
  // Set before reading, so a text without Q does not leave the previous seed behind.
  rec->seed = -1;
  readToolBlock(text, rec, kSeedFields, nullptr);
  if (seedOnly) return;
  readToolBlock(text, rec, kAToP, nullptr);
  // paintOrder and seed get no clamp: any order but 0 means below, and any number can be a seed.
  clampToRange(rec->countPerRound, kGalaxyBranchRange);
  clampToRange(rec->rndAngle, kGalaxyDeviationAngleRange);
  clampToRange(rec->segmentNum, kGalaxyCopyRange);
  clampToRange(rec->segRotRange, kGalaxyTurnDeviationRange);
  clampToRange(rec->twistAngle, kGalaxyTwistRange);
  clampToRange(rec->twistAngleRange, kGalaxyTurnDeviationRange);
  clampToRange(rec->minRadius, kGalaxyRadiusRange);
  clampToRange(rec->minRadiusRange, kGalaxyDeviationRange);
  clampToRange(rec->maxRadius, kGalaxyRadiusRange);
  clampToRange(rec->maxRadiusRange, kGalaxyDeviationRange);
  clampToRange(rec->rndSize, kGalaxySizeDeviationRange);
  clampToRange(rec->perspective, kGalaxyPerspectiveRange);
}

void completeGalaxyObjectData(void* record) {
  auto& rec = *static_cast<GalaxyPGParams*>(record);
  // With the switch on the seed already in the record stays, so objects stored from the same
  // working record draw alike.
  if (!rec.reProRandom_f) rec.seed = getRndSeedByTickCount();
}
