/*
 * Supplies the lens effect's defaults and ranges and moves its record to and from preset text. One
 * field table serves both writing and reading, so a changed key or tag no longer matches text
 * written earlier. Setting up a record and reading one both end in holdToRanges.
 */
#include <cstddef>

#include "DistortionEffectBlocks.h"
#include "DistortionEffectLimits.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// The style is stored before the centre but written last.
constexpr ToolBlockField kLensFields[] = {
    {"A", kTagInt, offsetof(LensEffectParams, transform)},
    {"B", kTagDouble, offsetof(LensEffectParams, fishEyeAmount)},
    {"C", kTagDouble, offsetof(LensEffectParams, lupeAmount)},
    {"D", kTagDouble, offsetof(LensEffectParams, twirlAmount)},
    {"E", kTagInt, offsetof(LensEffectParams, twirlCycle)},
    {"F", kTagPoint, offsetof(LensEffectParams, opticalAmount)},
    {"G", kTagBool, offsetof(LensEffectParams, group_f)},
    {"H", kTagPoint, offsetof(LensEffectParams, centerRatio)},
    {"I", kTagPoint, offsetof(LensEffectParams, sizeRatio)},
    {"J", kTagInt, offsetof(LensEffectParams, lensStyle)},
};

// The angle is held in radians, so 180 degrees is stored as about 3.14. The choices in
// holdToRanges also take their fallback values from here.
constexpr LensEffectParams kLensDefaults = {
    .header = {},
    .transform = 0,
    .fishEyeAmount = 1.0,
    .lupeAmount = 2.0,
    .twirlAmount = AIReal(radiansFromDegrees(180)),
    .twirlCycle = 1,
    .opticalAmount = {0.1, 0.1},
    .group_f = 1,
    .lensStyle = 0,
    .centerRatio = {0, 0},
    .sizeRatio = {1, 1},
};

}  // namespace

const LensEffectParams& lensEffectDefaults() { return kLensDefaults; }

void holdToRanges(LensEffectParams& r) {
  keepChoice(r.transform, int32_t(kLensTransformCount), kLensDefaults.transform);
  clampToRange(r.fishEyeAmount, kFishEyeAmountRange);
  clampToRange(r.lupeAmount, kLensLupeRange);
  clampToRange(r.twirlAmount, kLensTwirlRange);
  clampToRange(r.twirlCycle, kLensTwirlCycleRange);
  clampToRange(r.opticalAmount, kOpticalAmountRange);
  // Any nonzero value becomes 1.
  r.group_f = r.group_f != 0;
  keepChoice(r.lensStyle, kLensStyleCount, kLensDefaults.lensStyle);
  clampToRange(r.centerRatio, kEffectRatioRange);
  clampToRange(r.sizeRatio, kLensSizeRange);
}

AIErr setupDefaultParms_LensEffect(SPPluginRef plugin, void* record) {
  auto& r = *static_cast<LensEffectParams*>(record);
  const AIErr err = setupToolRecord(plugin, r, kLensDefaults);
  // The record is held to its ranges even when the setup failed, and the error is still returned.
  holdToRanges(r);
  return err;
}

void setPresetBlockData_LensEffect(char* text, void* record) { writeToolBlock(text, record, kLensFields); }

void getPresetBlockData_LensEffect(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<LensEffectParams*>(record);
  // The key "A" is the transform's in kLensFields and is passed for the default preset only;
  // renaming it there means changing it here.
  readToolBlock(text, &r, kLensFields, index == kPresetDefaultSetting ? "A" : nullptr);
  holdToRanges(r);
}
