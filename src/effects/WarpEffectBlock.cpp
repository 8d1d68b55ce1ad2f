/*
 * Supplies the Warp record's defaults, its limits and its preset text form. Writing and reading
 * share one field table, so a tag leads to the same field both ways. The setup and the preset
 * reader both finish with holdToRanges, which keeps out-of-range values away from the engine.
 */
#include <cstddef>

#include "DistortionEffectBlocks.h"
#include "DistortionEffectLimits.h"
#include "tools/common/ToolRecordBlock.h"
#include "tools/warp/WarpDrivers.h"

namespace {

constexpr ToolBlockField kWarpFields[] = {
    {"A", kTagInt, offsetof(WarpEffectParams, transform)},
    {"B", kTagInt, offsetof(WarpEffectParams, orientation)},
    {"C", kTagDouble, offsetof(WarpEffectParams, marginRatio)},
    {"D", kTagDouble, offsetof(WarpEffectParams, bendRatio)},
    {"E", kTagDouble, offsetof(WarpEffectParams, centerRatio)},
    {"F", kTagBool, offsetof(WarpEffectParams, perspective_f)},
};

constexpr WarpEffectParams kWarpDefaults = {{}, 0, 0, 0.05, 0.5, 0, 0};

}  // namespace

const WarpEffectParams& warpEffectDefaults() { return kWarpDefaults; }

void holdToRanges(WarpEffectParams& r) {
  keepChoice(r.transform, kWarpTransformCount, kWarpDefaults.transform);
  keepChoice(r.orientation, kEffectOrientationCount, kWarpDefaults.orientation);
  clampToRange(r.marginRatio, kMarginRatioRange);
  clampToRange(r.bendRatio, kEffectRatioRange);
  clampToRange(r.centerRatio, kEffectRatioRange);
  r.perspective_f = r.perspective_f != 0;
}

AIErr setupDefaultParms_WarpEffect(SPPluginRef plugin, void* record) {
  auto& r = *static_cast<WarpEffectParams*>(record);
  // The error is held back so that the record is brought into range even when the setup fails.
  const AIErr err = setupToolRecord(plugin, r, kWarpDefaults);
  holdToRanges(r);
  return err;
}

void setPresetBlockData_WarpEffect(char* text, void* record) { writeToolBlock(text, record, kWarpFields); }

void getPresetBlockData_WarpEffect(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<WarpEffectParams*>(record);
  const bool defaultSetting = index == kPresetDefaultSetting;
  readToolBlock(text, &r, kWarpFields, defaultSetting ? "A" : nullptr);
  // The default setting turns perspective on after the text is read, so it wins over an F value
  // there and differs from kWarpDefaults.
  if (defaultSetting) r.perspective_f = 1;
  holdToRanges(r);
}
