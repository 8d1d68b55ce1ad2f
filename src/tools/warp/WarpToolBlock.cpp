/*
 * Moves the tool's record to and from the text of a preset block, and fills a new record with
 * defaults. One field table serves both the writer and the reader, so the two agree on keys, types
 * and offsets. What is read goes straight into the live record and is then held to its ranges.
 */
#include <cstddef>

#include "WarpDrivers.h"
#include "WarpToolParams.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// Key A has to stay with transform: the reader below names it to spare the chosen kind.
constexpr ToolBlockField kFields[] = {
    {"A", kTagShort, offsetof(WarpToolParams, transform)},    {"B", kTagDouble, offsetof(WarpToolParams, marginRatio)},
    {"C", kTagBool, offsetof(WarpToolParams, perspective_f)}, {"D", kTagBool, offsetof(WarpToolParams, trace_f)},
    {"E", kTagShort, offsetof(WarpToolParams, traceKind)},    {"F", kTagDouble, offsetof(WarpToolParams, traceLeave)},
    {"G", kTagDouble, offsetof(WarpToolParams, traceStep)},
};

// Positional, in the order of WarpToolParams: kind 0, margin 0.05 (5 %), perspective on, trace
// off, trace kind 1, leave 10, step 4.
constexpr WarpToolParams kDefaults = {{}, 0, 0.05, 1, 0, 1, 10, 4};

void holdToRanges(WarpToolParams& r) {
  keepChoice(r.transform, kWarpTransformCount, kDefaults.transform);
  clampToRange(r.marginRatio, kMarginRatioRange);
  keepChoice(r.traceKind, kTraceKindCount, kDefaults.traceKind);
  clampToRange(r.traceLeave, kTraceLeaveRange);
  clampToRange(r.traceStep, kTraceStepRange);
}

}  // namespace

AIErr setupDefaultParms_WarpTool(SPPluginRef plugin, void* record) {
  return setupToolRecord(plugin, *static_cast<WarpToolParams*>(record), kDefaults);
}

void setPresetBlockData_WarpTool(char* text, void* record) { writeToolBlock(text, record, kFields); }

// The default settings keep the chosen kind, and always warp in perspective.
void getPresetBlockData_WarpTool(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<WarpToolParams*>(record);
  const bool defaultSetting = index == kPresetDefaultSetting;
  readToolBlock(text, &r, kFields, defaultSetting ? "A" : nullptr);
  if (defaultSetting) {
    r.perspective_f = kDefaults.perspective_f;
    r.traceStep = kDefaults.traceStep;
  }
  // Comes last, so that it covers whatever the text brought in.
  holdToRanges(r);
}
