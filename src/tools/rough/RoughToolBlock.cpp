/*
 * Fills the record with defaults and carries it to and from a preset's tagged text. One field
 * table serves both writing and reading, so a value keeps its tag both ways. What is read goes
 * straight into the record and is held to the ranges afterwards.
 */
#include <cstddef>

#include "RoughToolParams.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// There is no tag C.
constexpr ToolBlockField kFields[] = {
    {"A", kTagShort, offsetof(RoughToolParams, roughStyle)},
    {"B", kTagDouble, offsetof(RoughToolParams, radius)},
    {"D", kTagBool, offsetof(RoughToolParams, trace_f)},
    {"E", kTagShort, offsetof(RoughToolParams, traceKind)},
    {"F", kTagDouble, offsetof(RoughToolParams, traceStep)},
    {"G", kTagBool, offsetof(RoughToolParams, traceChangeRndSeed_f)},
};

// In field order: line style, radius 100, trace off, linear trace of 4 steps, and the drag's own
// random sequence for the copies.
constexpr RoughToolParams kDefaults = {{}, 0, 100, 0, 0, 4, 0};

void holdToRanges(RoughToolParams& r) {
  keepChoice(r.roughStyle, kRoughStyleCount, kDefaults.roughStyle);
  clampToRange(r.radius, kBrushRadiusRange);
  keepChoice(r.traceKind, kRoughTraceKindCount, kDefaults.traceKind);
  clampToRange(r.traceStep, kTraceStepRange);
}

}  // namespace

AIErr setupDefaultParms_RoughTool(SPPluginRef plugin, void* record) {
  return setupToolRecord(plugin, *static_cast<RoughToolParams*>(record), kDefaults);
}

void setPresetBlockData_RoughTool(char* text, void* record) { writeToolBlock(text, record, kFields); }

// The default settings do set the style.
void getPresetBlockData_RoughTool(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<RoughToolParams*>(record);
  readToolBlock(text, &r, kFields, nullptr);
  // Replaces whatever step count the text gave by 4, before the ranges are applied.
  if (index == kPresetDefaultSetting) r.traceStep = kDefaults.traceStep;
  holdToRanges(r);
}
