/*
 * Supplies the defaults, the limits and the preset text form of the Wave record. One field table
 * serves both the writer and the reader of the text. Values that arrive from the plug-in's setup
 * or from a preset pass through holdToRanges before the record is handed back.
 */
#include <cstddef>

#include "DistortionEffectBlocks.h"
#include "DistortionEffectLimits.h"
#include "tools/common/ToolRecordBlock.h"
#include "tools/wave/WaveDrivers.h"

namespace {

constexpr ToolBlockField kWaveFields[] = {
    {"A", kTagInt, offsetof(WaveEffectParams, transform)},
    {"B", kTagInt, offsetof(WaveEffectParams, orientation)},
    {"C", kTagDouble, offsetof(WaveEffectParams, cycle)},
    {"D", kTagDouble, offsetof(WaveEffectParams, bendRatio)},
    {"E", kTagDouble, offsetof(WaveEffectParams, centerRatio)},
};

// Positional, in the struct's order after the empty header: transform 0, orientation 0, one cycle,
// bend 0.5, no centre offset.
constexpr WaveEffectParams kWaveDefaults = {{}, 0, 0, 1, 0.5, 0};

}  // namespace

const WaveEffectParams& waveEffectDefaults() { return kWaveDefaults; }

void holdToRanges(WaveEffectParams& r) {
  // A kind or orientation out of range goes back to its default, while the numbers below move to
  // the nearest limit.
  keepChoice(r.transform, kWaveTransformCount, kWaveDefaults.transform);
  keepChoice(r.orientation, kEffectOrientationCount, kWaveDefaults.orientation);
  clampToRange(r.cycle, kEffectCycleRange);
  clampToRange(r.bendRatio, kEffectRatioRange);
  clampToRange(r.centerRatio, kEffectRatioRange);
}

AIErr setupDefaultParms_WaveEffect(SPPluginRef plugin, void* record) {
  auto& r = *static_cast<WaveEffectParams*>(record);
  const AIErr err = setupToolRecord(plugin, r, kWaveDefaults);
  holdToRanges(r);
  return err;
}

void setPresetBlockData_WaveEffect(char* text, void* record) { writeToolBlock(text, record, kWaveFields); }

void getPresetBlockData_WaveEffect(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<WaveEffectParams*>(record);
  readToolBlock(text, &r, kWaveFields, index == kPresetDefaultSetting ? "A" : nullptr);
  holdToRanges(r);
}
