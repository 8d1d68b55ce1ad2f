/*
 * Fills the tool's record with defaults and carries it to and from preset text through one table
 * of tags, types and offsets. Writing and reading share that table, so they cannot disagree on a
 * field. Reading ends by holding the choices and measures to their ranges.
 */
#include <cstddef>

#include "BroomToolParams.h"
#include "core/Angles.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// Presets already saved are read by these letters, so a letter must stay with its field.
constexpr ToolBlockField kFields[] = {
    {"A", kTagShort, offsetof(BroomToolParams, transform)},
    {"B", kTagShort, offsetof(BroomToolParams, resist)},
    {"C", kTagDouble, offsetof(BroomToolParams, radius)},
    {"D", kTagBool, offsetof(BroomToolParams, group_f)},
    {"E", kTagBool, offsetof(BroomToolParams, trace_f)},
    {"F", kTagShort, offsetof(BroomToolParams, traceKind)},
    {"G", kTagDouble, offsetof(BroomToolParams, traceLeave)},
    {"H", kTagDouble, offsetof(BroomToolParams, traceLeaveAngle)},
    {"I", kTagDouble, offsetof(BroomToolParams, traceStep)},
};

// Filled by position: the values must follow the order in which the record declares its fields.
constexpr BroomToolParams kDefaults = {{}, 0, 2, 100, 1, 0, 1, 10, radiansFromDegrees(30), 4};

void holdToRanges(BroomToolParams& r) {
  keepChoice(r.transform, kCraftTransformCount, kDefaults.transform);
  keepChoice(r.resist, kResistChoiceCount, kDefaults.resist);
  clampToRange(r.radius, kBrushRadiusRange);
  keepChoice(r.traceKind, kTraceKindCount, kDefaults.traceKind);
  clampToRange(r.traceLeave, kTraceLeaveRange);
  clampToRange(r.traceLeaveAngle, kTraceLeaveAngleRange);
  clampToRange(r.traceStep, kTraceStepRange);
}

}  // namespace

AIErr setupDefaultParms_BroomTool(SPPluginRef plugin, void* record) {
  return setupToolRecord(plugin, *static_cast<BroomToolParams*>(record), kDefaults);
}

void setPresetBlockData_BroomTool(char* text, void* record) { writeToolBlock(text, record, kFields); }

// The default settings do set the kind; the incremental move is only ever
// traced freely.
void getPresetBlockData_BroomTool(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<BroomToolParams*>(record);
  readToolBlock(text, &r, kFields, nullptr);
  // The text's own step is dropped for the default setting: 12 read there becomes 4.
  if (index == kPresetDefaultSetting) r.traceStep = kDefaults.traceStep;
  holdToRanges(r);
  // Tested after the ranges are held, so it sees the kind the record will keep.
  if (r.transform == kCraftIncrementalMove) r.traceKind = 0;
}
