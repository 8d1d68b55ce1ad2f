/*
 * Gives the Lens tool's record its defaults and carries it to and from preset text. One field
 * table serves both writing and reading, so the two agree on letters, types and places, and values
 * that were read are held to their ranges before the function returns.
 */
#include <cstddef>

#include "LensToolParams.h"
#include "core/Angles.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// The table reaches a member only by its offset, so a member whose type changes in LensToolParams
// needs its tag changed here as well.
constexpr ToolBlockField kFields[] = {
    {"A", kTagShort, offsetof(LensToolParams, transform)},   {"B", kTagDouble, offsetof(LensToolParams, fishEyeAmount)},
    {"C", kTagDouble, offsetof(LensToolParams, lupeAmount)}, {"D", kTagDouble, offsetof(LensToolParams, twirlAmount)},
    {"E", kTagShort, offsetof(LensToolParams, twirlCycle)},  {"F", kTagPoint, offsetof(LensToolParams, opticalAmount)},
    {"G", kTagBool, offsetof(LensToolParams, group_f)},      {"H", kTagPoint, offsetof(LensToolParams, areaSize)},
    {"I", kTagBool, offsetof(LensToolParams, trace_f)},      {"J", kTagShort, offsetof(LensToolParams, traceKind)},
    {"K", kTagDouble, offsetof(LensToolParams, traceLeave)}, {"L", kTagDouble, offsetof(LensToolParams, traceStep)},
};

// The values follow the member order of LensToolParams: fish-eye 1 is 100 %, lupe 2 is 200 %, and
// the twirl is given in degrees but kept in radians.
constexpr LensToolParams kDefaults = {{}, 0, 1, 2, radiansFromDegrees(180), 1, {0.1, 0.1}, 1, {100, 100}, 0, 1, 10, 4};

void holdToRanges(LensToolParams& r) {
  keepChoice(r.transform, kLensTransformCount, kDefaults.transform);
  clampToRange(r.fishEyeAmount, kFishEyeAmountRange);
  clampToRange(r.lupeAmount, kLupeAmountRange);
  clampToRange(r.twirlAmount, kTwirlAmountRange);
  clampToRange(r.twirlCycle, kTwirlCycleRange);
  clampToRange(r.opticalAmount, kOpticalAmountRange);
  clampToRange(r.areaSize, kLensAreaSizeRange);
  keepChoice(r.traceKind, kTraceKindCount, kDefaults.traceKind);
  clampToRange(r.traceLeave, kTraceLeaveRange);
  clampToRange(r.traceStep, kTraceStepRange);
}

}  // namespace

AIErr setupDefaultParms_LensTool(SPPluginRef plugin, void* record) {
  return setupToolRecord(plugin, *static_cast<LensToolParams*>(record), kDefaults);
}

void setPresetBlockData_LensTool(char* text, void* record) { writeToolBlock(text, record, kFields); }

// The default settings keep the chosen kind.
void getPresetBlockData_LensTool(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<LensToolParams*>(record);
  const bool defaultSetting = index == kPresetDefaultSetting;
  readToolBlock(text, &r, kFields, defaultSetting ? "A" : nullptr);
  if (defaultSetting) r.traceStep = kDefaults.traceStep;
  // Runs last, so that it covers both the values from the text and the step set above.
  holdToRanges(r);
}
