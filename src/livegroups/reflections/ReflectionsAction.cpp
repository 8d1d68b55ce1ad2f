/*
 * Describes the Reflections action to the shared action code: its keys, its labels and the
 * functions that record, read, release and apply. Recording writes the record behind gRefGpp as
 * four keys; playback reads them into the panel's record. Both sides must agree on the key, unit
 * and meaning of each value, and on which values a reflector uses.
 */
#include "ReflectionsAction.h"

#include "ReflectionsLiveObjects.h"
#include "ReflectionsPGLimits.h"
#include "ReflectionsPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"

const char* const reflectionsActStr[9] = {
    "Live Reflections", "Reflector: ", "Offset H: ",   "Offset V: ", "Total: ",
    "Horizontal",       "Vertical",    "Both H and V", "Radial",
};

namespace {

constexpr ActionParamKeyID kAxisStyle = kActionFourCC("axSt");
constexpr ActionParamKeyID kHrzOffset = kActionFourCC("hOfs");
constexpr ActionParamKeyID kVrtOffset = kActionFourCC("vOfs");
constexpr ActionParamKeyID kAxisNum = kActionFourCC("axNm");

// The last number is the index of the key's label in reflectionsActStr, so the two tables must
// change together.
constexpr ActionKey kReflectionsKeys[] = {
    {kAxisStyle, kActionEnumType, 1},
    {kHrzOffset, kActionRealType, 2},
    {kVrtOffset, kActionRealType, 3},
    {kAxisNum, kActionIntegerType, 4},
};

// Needs gRefGpp to point at a record, which it only reads: the style is corrected in a local copy.
[[nodiscard]] AIErr storeReflections(AIActionParamValueRef value) {
  const ReflectionsPGParams& r = *gRefGpp;
  ActionParamWriter out(value);
  int32_t style = r.axisStyle;
  // Must come before the lines below, which use style as an index into the names and into totals.
  keepChoice(style, kReflectionsAxisStyleCount, kReflectVertical);
  out.choice(kAxisStyle, reflectionsActStr[kReflectorNames + style], style);
  // A horizontal line mirrors the same way wherever the point lies along it, so the unused offset
  // is recorded as 0; the vertical case is alike.
  out.distance(kHrzOffset, style == kReflectHorizontal ? 0 : r.hrzOffset);
  out.distance(kVrtOffset, style == kReflectVertical ? 0 : r.vrtOffset);
  // One entry per axis style, in enum order. Both H and V records 2 for its two lines, and only
  // Radial records the user's axisNum.
  const int32_t totals[] = {1, 1, 2, r.axisNum};
  out.integer(kAxisNum, totals[style]);
  return out.result();
}

[[nodiscard]] AIErr readReflections(AIActionParamValueRef value) {
  gRefGpp = static_cast<ReflectionsPGParams*>(g->pgParams[pgBlockIndex[kPGReflections]]);
  ReflectionsPGParams& r = *gRefGpp;
  const ActionParamReader in(value);
  // The style is read first because it decides which other keys are needed; fields of unused keys
  // keep their values. A failing key ends the reading, so later fields stay as they were.
  if (AIErr err = in.choice(kAxisStyle, kReflectionsAxisStyleCount, kReflectVertical, r.axisStyle)) return err;
  if (r.axisStyle != kReflectHorizontal)
    if (AIErr err = in.distance(kHrzOffset, kReflectionsOffsetRange, r.hrzOffset)) return err;
  if (r.axisStyle != kReflectVertical)
    if (AIErr err = in.distance(kVrtOffset, kReflectionsOffsetRange, r.vrtOffset)) return err;
  if (r.axisStyle == kReflectRadial) return in.integer(kAxisNum, kReflectionsAxisRange, r.axisNum);
  return kNoErr;
}

// The store and read functions have the same type, so only their order here tells recording from
// playback.
const EffectAction kReflectionsAction = {
    "KdX4_Reflections_Action", kActionReflections, reflectionsActStr, kReflectionsKeys, storeReflections,
    readReflections,           releaseReflections, applyReflections,
};

}  // namespace

AIErr registerAction_Ref(SPInterfaceMessage* message) { return registerEffectAction(kReflectionsAction, message); }

AIErr storeActionParams_Ref(SPPluginRef) { return storeEffectAction(kReflectionsAction); }

AIErr doAction_Ref(DoActionMessage* message) { return playEffectAction(kReflectionsAction, message); }
