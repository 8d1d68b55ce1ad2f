/*
 * Carries the Wave tool's record to and from preset text and gives a new record its defaults.
 * Writing and reading share one field table, and a read ends by holding the values to their
 * ranges.
 */
#include <cstddef>

#include "WaveDrivers.h"
#include "WaveToolParams.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

constexpr ToolBlockField kFields[] = {
    {"A", kTagShort, offsetof(WaveToolParams, transform)},   {"B", kTagDouble, offsetof(WaveToolParams, cycle)},
    {"C", kTagBool, offsetof(WaveToolParams, trace_f)},      {"D", kTagShort, offsetof(WaveToolParams, traceKind)},
    {"E", kTagDouble, offsetof(WaveToolParams, traceLeave)}, {"F", kTagDouble, offsetof(WaveToolParams, traceStep)},
};

// In member order: kind 0, cycle 1, trace off, trace kind 1, leave 10, step 4.
constexpr WaveToolParams kDefaults = {{}, 0, 1, 0, 1, 10, 4};

void holdToRanges(WaveToolParams& r) {
  keepChoice(r.transform, kWaveTransformCount, kDefaults.transform);
  clampToRange(r.cycle, kWaveCycleRange);
  // The trace kinds have a count of their own here, not the one the Warp record uses.
  keepChoice(r.traceKind, kWaveTraceKindCount, kDefaults.traceKind);
  clampToRange(r.traceLeave, kTraceLeaveRange);
  clampToRange(r.traceStep, kTraceStepRange);
}

}  // namespace

AIErr setupDefaultParms_WaveTool(SPPluginRef plugin, void* record) {
  return setupToolRecord(plugin, *static_cast<WaveToolParams*>(record), kDefaults);
}

void setPresetBlockData_WaveTool(char* text, void* record) { writeToolBlock(text, record, kFields); }

// The default settings keep the chosen kind.
void getPresetBlockData_WaveTool(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<WaveToolParams*>(record);
  const bool defaultSetting = index == kPresetDefaultSetting;
  readToolBlock(text, &r, kFields, defaultSetting ? "A" : nullptr);
  // Overrides the step the text may have given, so it must follow the read.
  if (defaultSetting) r.traceStep = kDefaults.traceStep;
  holdToRanges(r);
}
