#include <cstddef>

#include "DistortionEffectBlocks.h"
#include "DistortionEffectLimits.h"
#include "tools/common/ToolRecordBlock.h"
#include "tools/warp/WarpDrivers.h"

namespace {

constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(WarpEffectParams, transform)},
    {"B", kTagInt, offsetof(WarpEffectParams, orientation)},
    {"C", kTagDouble, offsetof(WarpEffectParams, marginRatio)},
    {"D", kTagDouble, offsetof(WarpEffectParams, bendRatio)},
    {"E", kTagDouble, offsetof(WarpEffectParams, centerRatio)},
    {"F", kTagBool, offsetof(WarpEffectParams, perspective_f)},
};

constexpr WarpEffectParams kDefaults = {{}, 0, 0, 0.05, 0.5, 0, 0};

}  // namespace

const WarpEffectParams& warpEffectDefaults() { return kDefaults; }

void holdToRanges(WarpEffectParams& r) {
  keepChoice(r.transform, kWarpTransformCount, kDefaults.transform);
  keepChoice(r.orientation, kEffectOrientationCount, kDefaults.orientation);
  clampToRange(r.marginRatio, kMarginRatioRange);
  clampToRange(r.bendRatio, kEffectRatioRange);
  clampToRange(r.centerRatio, kEffectRatioRange);
  r.perspective_f = r.perspective_f != 0;
}

AIErr setupDefaultParms_WarpEffect(SPPluginRef plugin, void* record) {
  auto& r = *static_cast<WarpEffectParams*>(record);
  const AIErr err = setupToolRecord(plugin, r, kDefaults);
  holdToRanges(r);
  return err;
}

void setPresetBlockData_WarpEffect(char* text, void* record) { writeToolBlock(text, record, kFields); }

void getPresetBlockData_WarpEffect(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<WarpEffectParams*>(record);
  const bool defaultSetting = index == kPresetDefaultSetting;
  readToolBlock(text, &r, kFields, defaultSetting ? "A" : nullptr);
  if (defaultSetting) r.perspective_f = 1;
  holdToRanges(r);
}
