#include "_3DTFilterBlock.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "_3DTKindTables.h"
#include "core/KALDORIX4Globals.h"
#include "core/PresetData.h"
#include "tools/common/ToolRecordBlock.h"
#include "tools/common/ToolRecordLimits.h"

namespace {

// P, a point of two fields, is written and read apart.
constexpr ToolBlockField kFields[] = {
    {"A", kTagShort, offsetof(_3DTFilterParams, whatEffect)},
    {"C", kTagDouble, offsetof(_3DTFilterParams, common1)},
    {"D", kTagDouble, offsetof(_3DTFilterParams, common2)},
    {"E", kTagDouble, offsetof(_3DTFilterParams, common3)},
    {"F", kTagDouble, offsetof(_3DTFilterParams, common4)},
    {"G", kTagDouble, offsetof(_3DTFilterParams, x0Rot)},
    {"H", kTagDouble, offsetof(_3DTFilterParams, y0Rot)},
    {"I", kTagDouble, offsetof(_3DTFilterParams, z0Rot)},
    {"J", kTagDouble, offsetof(_3DTFilterParams, xRot)},
    {"K", kTagDouble, offsetof(_3DTFilterParams, yRot)},
    {"L", kTagDouble, offsetof(_3DTFilterParams, zRot)},
    {"M", kTagDouble, offsetof(_3DTFilterParams, perspective)},
    {"N", kTagShort, offsetof(_3DTFilterParams, whichRot)},
    {"O", kTagBool, offsetof(_3DTFilterParams, reserved_f)},
};
constexpr const char* kRatiosTag = "P";

// The kind whose file the record names; -1 for a name that is none of the twelve.
int16_t kindOfFileName(const _3DTFilterParams& r) {
  const std::string_view name(r.header.fileName, strnlen(r.header.fileName, sizeof r.header.fileName));
  for (int16_t kind = 0; kind < k3DKindCount; ++kind)
    if (name == g3DFTPresetFileName[kind]) return kind;
  return -1;
}

// The globals' current kind for a name that is none of the twelve.
int16_t kindOfPresetFile(const _3DTFilterParams& r) {
  const int16_t kind = kindOfFileName(r);
  return kind >= 0 ? kind : g->current3DKind;
}

void holdToRanges(_3DTFilterParams& r) {
  r.whatEffect = kindIndex_3DT(r.whatEffect);
  for (int k = 0; k < k3DValueCount; ++k)
    clampToRange(*valueField_3DT(r, k), {_3DValueMin[r.whatEffect][k], _3DValueMax[r.whatEffect][k]});
  clampToRange(r.coreOfstRatioH, {-k3DCoreRatioLimit, k3DCoreRatioLimit});
  clampToRange(r.coreOfstRatioV, {-k3DCoreRatioLimit, k3DCoreRatioLimit});
  // Simple Rotation turns its first rotation only; another kind's choice
  // outside the two takes the shape.
  if (r.whatEffect == k3DSimpleRotation)
    r.whichRot = 0;
  else if (r.whichRot != 0)
    r.whichRot = 1;
}

}  // namespace

AIReal* valueField_3DT(_3DTFilterParams& r, int number) {
  AIReal* const fields[k3DValueCount] = {&r.common1, &r.common2, &r.common3, &r.common4, &r.x0Rot, &r.y0Rot,
                                         &r.z0Rot,   &r.xRot,    &r.yRot,    &r.zRot,    &r.perspective};
  return fields[number];
}

void setKind_3DT(_3DTFilterParams* record, int16_t kind) {
  record->whatEffect = kindIndex_3DT(kind);
  std::snprintf(record->header.fileName, sizeof record->header.fileName, "%s", g3DFTPresetFileName[record->whatEffect]);
}

void initParms(_3DTFilterParams* record, short kind) {
  if (uint16_t(kind) >= k3DKindCount) kind = k3DTwist;
  record->whatEffect = kind;
  record->whichRot = kind != k3DSimpleRotation;
  record->header.presetName[0] = '\0';
  for (int k = 0; k < k3DValueCount; ++k) *valueField_3DT(*record, k) = AIReal(_3DDefaultValue[kind][k]);
  record->coreOfstRatioH = AIReal(_3DDefaultValue[kind][k3DValueCount]);
  record->coreOfstRatioV = AIReal(_3DDefaultValue[kind][k3DValueCount + 1]);
  record->reserved_f = 0;
  record->coreOffset = {0, 0};
}

AIErr setupDefaultParms_3DTFilter(SPPluginRef plugin, _3DTFilterParams* record) {
  const int16_t kind = kindOfPresetFile(*record);
  // The preset store reads a 3D file only into a record of the file's kind.
  if (kind >= 0 && kind < k3DKindCount) record->whatEffect = kind;
  const AIErr err = readPresetData(plugin, record, kPresetLastSetting);
  if (err == kNoErr) return kNoErr;
  initParms(record, kind);
  // Memory ran short, the file may be whole: making it anew would lose its presets.
  if (err == kOutOfMemoryErr) return err;
  return newPresetFile(plugin, record);
}

void setPresetBlockData_3DTFilter(char* text, _3DTFilterParams* record, unsigned char withName) {
  _3DTFilterParams written = *record;
  if (!withName) written.header.presetName[0] = '\0';
  writeToolBlock(text, &written, kFields);
  const AIRealPoint ratios = {record->coreOfstRatioH, record->coreOfstRatioV};
  setTagValue_toBlockData(text, kRatiosTag, kTagPoint, &ratios);
}

void getPresetBlockData_3DTFilter(char* text, _3DTFilterParams* record, short presetIndex) {
  if (presetIndex == kPresetDefaultSetting) {
    initParms(record, kindOfPresetFile(*record));
    return;
  }
  const int16_t fileKind = kindOfFileName(*record);
  readToolBlock(text, record, kFields, nullptr);
  AIRealPoint ratios = {record->coreOfstRatioH, record->coreOfstRatioV};
  if (getTagValue_fromBlockData(text, kRatiosTag, kTagPoint, &ratios)) {
    record->coreOfstRatioH = ratios.h;
    record->coreOfstRatioV = ratios.v;
  }
  // A kind's preset file holds settings of that kind only; a live object's
  // text names the object's kind, and the record's file follows it.
  if (presetIndex != kPresetLiveObject && fileKind >= 0) record->whatEffect = fileKind;
  holdToRanges(*record);
  if (presetIndex == kPresetLiveObject) setKind_3DT(record, record->whatEffect);
}
