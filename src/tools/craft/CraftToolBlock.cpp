/*
 * Carries the Craft record to and from the text block of a preset. One table ties each tag to a
 * field and serves both writing and reading, so the two cannot drift apart. What was read is held
 * to the panel's ranges before the tool uses it, and the same defaults serve a new record and that
 * check.
 */
#include <cstddef>

#include "CraftToolParams.h"
#include "core/Angles.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// The type and the offset are all the shared reader and writer learn of a field, so both must
// match its declaration. The header has no entry.
constexpr ToolBlockField kFields[] = {
    {"A", kTagShort, offsetof(CraftToolParams, transform)},
    {"B", kTagShort, offsetof(CraftToolParams, resist)},
    {"C", kTagDouble, offsetof(CraftToolParams, radius)},
    {"D", kTagBool, offsetof(CraftToolParams, trace_f)},
    {"E", kTagShort, offsetof(CraftToolParams, traceKind)},
    {"F", kTagDouble, offsetof(CraftToolParams, traceLeave)},
    {"G", kTagDouble, offsetof(CraftToolParams, traceLeaveAngle)},
    {"H", kTagDouble, offsetof(CraftToolParams, traceStep)},
};

// Given by position, in the order the fields of CraftToolParams are declared: a field added there
// needs its value at the same place here.
constexpr CraftToolParams kDefaults = {{}, 0, 2, 100, 0, 1, 10, radiansFromDegrees(30), 4};

void holdToRanges(CraftToolParams& r) {
  keepChoice(r.transform, kCraftTransformCount, kDefaults.transform);
  keepChoice(r.resist, kResistChoiceCount, kDefaults.resist);
  clampToRange(r.radius, kBrushRadiusRange);
  keepChoice(r.traceKind, kTraceKindCount, kDefaults.traceKind);
  clampToRange(r.traceLeave, kTraceLeaveRange);
  clampToRange(r.traceLeaveAngle, kTraceLeaveAngleRange);
  clampToRange(r.traceStep, kTraceStepRange);
}

}  // namespace

AIErr setupDefaultParms_CraftTool(SPPluginRef plugin, void* record) {
  return setupToolRecord(plugin, *static_cast<CraftToolParams*>(record), kDefaults);
}

void setPresetBlockData_CraftTool(char* text, void* record) { writeToolBlock(text, record, kFields); }

// The default settings keep the chosen kind; the incremental move is only ever
// traced freely.
void getPresetBlockData_CraftTool(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<CraftToolParams*>(record);
  const bool defaultSetting = index == kPresetDefaultSetting;
  readToolBlock(text, &r, kFields, defaultSetting ? "A" : nullptr);
  // Set after the read, so the default setting gets this step count whatever its block holds.
  if (defaultSetting) r.traceStep = kDefaults.traceStep;
  holdToRanges(r);
  // Tested last, because holdToRanges may still change the transform.
  if (r.transform == kCraftIncrementalMove) r.traceKind = 0;
}
