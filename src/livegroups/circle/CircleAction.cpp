/*
 * Describes the Circle effect to the shared action code, which registers, records and plays it.
 * One table entry holds the names, keys and callbacks that all three exported functions use.
 * Recording copies values out of the working record through storeCircle; playback reads them back
 * into it through readCircle, within the panel's limits. A new parameter therefore needs a key, a
 * label and a line in both callbacks.
 */
#include "CircleAction.h"

#include "CircleLiveObjects.h"
#include "CirclePGLimits.h"
#include "CirclePGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"

const char* const circleActStr[17] = {
    "Live Circle", "Total: ",      "Keep Angle: ",  "Datum: ",      "Offset H: ",   "Offset V: ",
    "Show Center Mark: ", "Height: ", "Upper Left", "Upper Center", "Upper Right", "Center Left",
    "Center",      "Center Right", "Lower Left",    "Lower Center", "Lower Right",
};

namespace {

// These codes identify the values inside recorded actions, so changing one cuts off actions
// already saved with it.
constexpr ActionParamKeyID kCopyNum = kActionFourCC("cpNm");
constexpr ActionParamKeyID kKeepAngle = kActionFourCC("kpAg");
constexpr ActionParamKeyID kOrigin = kActionFourCC("oInd");
constexpr ActionParamKeyID kHrzOffset = kActionFourCC("hOfs");
constexpr ActionParamKeyID kVrtOffset = kActionFourCC("vOfs");
constexpr ActionParamKeyID kCrossHairs = kActionFourCC("crsH");
constexpr ActionParamKeyID kOvalRatio = kActionFourCC("ovlR");

// The last number of each entry is the index of its label in circleActStr, so 7 gives the
// ovalRatio key "Height: ".
constexpr ActionKey kCircleKeys[] = {
    {kCopyNum, kActionIntegerType, 1},   {kKeepAngle, kActionBooleanType, 2}, {kOrigin, kActionEnumType, 3},
    {kHrzOffset, kActionRealType, 4},    {kVrtOffset, kActionRealType, 5},   {kCrossHairs, kActionBooleanType, 6},
    {kOvalRatio, kActionRealType, 7},
};

[[nodiscard]] AIErr storeCircle(AIActionParamValueRef value) {
  const CirclePGParams& r = *gCirGpp;
  ActionParamWriter out(value);
  out.integer(kCopyNum, r.copyNum);
  out.flag(kKeepAngle, r.keepAngle_f);
  // Checked on a local copy, so recording leaves the record alone. Unchecked, an index of 9 would
  // look up entry 8 + 9 = 17, past the last name at 16.
  int32_t origin = r.originIndex;
  keepChoice(origin, kCircleDatumCount, kCircleDatumCenter);
  out.choice(kOrigin, circleActStr[kCircleDatumNames + origin], origin);
  out.distance(kHrzOffset, r.hrzOffset);
  out.distance(kVrtOffset, r.vrtOffset);
  out.flag(kCrossHairs, r.crossHairs_f);
  out.percent(kOvalRatio, r.ovalRatio);
  return out.result();
}

[[nodiscard]] AIErr readCircle(AIActionParamValueRef value) {
  // Points the shared pointer at the working record before anything is written through it.
  gCirGpp = static_cast<CirclePGParams*>(g->pgParams[pgBlockIndex[kPGCircle]]);
  CirclePGParams& r = *gCirGpp;
  const ActionParamReader in(value);
  // Values go straight into the record one at a time, so a failure part way returns with the
  // earlier ones already replaced.
  if (AIErr err = in.integer(kCopyNum, kCircleCopyRange, r.copyNum)) return err;
  if (AIErr err = in.flag(kKeepAngle, r.keepAngle_f)) return err;
  if (AIErr err = in.choice(kOrigin, kCircleDatumCount, kCircleDatumCenter, r.originIndex)) return err;
  if (AIErr err = in.real(kHrzOffset, kCircleOffsetRange, r.hrzOffset)) return err;
  if (AIErr err = in.real(kVrtOffset, kCircleOffsetRange, r.vrtOffset)) return err;
  if (AIErr err = in.flag(kCrossHairs, r.crossHairs_f)) return err;
  return in.percent(kOvalRatio, kCircleOvalRange, r.ovalRatio);
}

const EffectAction kCircleAction = {
    "KdX4_Circle_Action", kActionCircle, circleActStr, kCircleKeys, storeCircle, readCircle, releaseCircle,
    applyCircle,
};

}  // namespace

AIErr registerAction_Cir(SPInterfaceMessage* message) { return registerEffectAction(kCircleAction, message); }

AIErr storeActionParams_Cir(SPPluginRef) { return storeEffectAction(kCircleAction); }

AIErr doAction_Cir(DoActionMessage* message) { return playEffectAction(kCircleAction, message); }
