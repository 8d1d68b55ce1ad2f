/*
 * Lets Live Border be recorded in and played back from host actions. storeBorder writes the
 * current parameter block out under fixed keys, and readBorder puts recorded values back into the
 * block, passing the ranges along with the keys. kBorderAction bundles the two with the key table,
 * the labels and the release and apply functions. The three entry points at the end hand that
 * bundle to the shared action code.
 */
#include "BorderAction.h"

#include "BorderLiveObjects.h"
#include "BorderPGParams.h"
#include "BorderPGLimits.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"
#include "livegroups/common/StepStyleKeys.h"

// Positions matter: kBorderKeys points to the labels by index, the style names start at 12 and the
// step style names at 14. An entry put in the middle shifts those after it.
const char* const borderActStr[18] = {
    "Live Border", "Style: ",     "Gradient Arc: ", "Reverse: ",     "Auto Stroke Style: ", "Steps: ",
    "Offset: ",    "Angle: ",     "Shadow:  ",      "- Tint: ",      "- Offset: ",          "- Light Angle: ",
    "Outside",     "Inside",      "Auto (High)",    "Auto (Mid)",    "Auto (Low)",          "",
};

namespace {

// These codes identify the values inside recorded actions, so changing one cuts off the actions
// that already hold it.
constexpr ActionParamKeyID kStyle = kActionFourCC("styl");
constexpr ActionParamKeyID kBrightness = kActionFourCC("brgt");
constexpr ActionParamKeyID kReverse = kActionFourCC("brtR");
constexpr ActionParamKeyID kAutoStrokeStyle = kActionFourCC("atSS");
constexpr ActionParamKeyID kOffset = kActionFourCC("ofst");
constexpr ActionParamKeyID kAngle = kActionFourCC("angl");
constexpr ActionParamKeyID kShadowOn = kActionFourCC("shdF");
constexpr ActionParamKeyID kShadowTint = kActionFourCC("shdw");
constexpr ActionParamKeyID kShadowOffset = kActionFourCC("shOf");
constexpr ActionParamKeyID kShadowAngle = kActionFourCC("shAg");

constexpr int kStyleNames = 12;
constexpr int kStepStyleNames = 14;

// The last number is the label's index in borderActStr; -1 marks the step style, which has no
// label of its own.
constexpr ActionKey kBorderKeys[] = {
    {kStyle, kActionEnumType, 1},       {kBrightness, kActionRealType, 2},  {kReverse, kActionBooleanType, 3},
    {kAutoStrokeStyle, kActionBooleanType, 4}, {kStepStyleKey, kActionEnumType, -1}, {kStepKey, kActionStringType, 5},
    {kOffset, kActionRealType, 6},      {kAngle, kActionRealType, 7},       {kShadowOn, kActionBooleanType, 8},
    {kShadowTint, kActionRealType, 9},  {kShadowOffset, kActionRealType, 10}, {kShadowAngle, kActionRealType, 11},
};

[[nodiscard]] AIErr storeBorder(AIActionParamValueRef value) {
  const BorderPGParams& r = *gBorGpp;
  ActionParamWriter out(value);
  // keepChoice works on a copy, so the name index stays in bounds without altering the block:
  // style 1 gives entry 13, Inside.
  int32_t style = r.borderStyle;
  keepChoice(style, kBorderStyleCount, kBorderOutside);
  out.choice(kStyle, borderActStr[kStyleNames + style], style);
  out.percent(kBrightness, r.brightness);
  out.flag(kReverse, r.brightnessReverse_f);
  out.flag(kAutoStrokeStyle, r.autoStrokeStyle_f);
  storeStepKeys(out, r.stepStyle, r.step, borderActStr + kStepStyleNames);
  out.percent(kOffset, r.offset);
  out.angle(kAngle, r.angle);
  out.flag(kShadowOn, r.shadow_f);
  // readBorder stops at the same flag, so the two have to skip the same three keys.
  if (r.shadow_f) {
    out.percent(kShadowTint, r.shadow);
    out.distance(kShadowOffset, r.shadowOffset);
    out.angle(kShadowAngle, r.shadowAngle);
  }
  return out.result();
}

[[nodiscard]] AIErr readBorder(AIActionParamValueRef value) {
  // Values go straight into the live block, so an error part way leaves the ones already read in
  // place.
  gBorGpp = static_cast<BorderPGParams*>(g->pgParams[pgBlockIndex[kPGBorder]]);
  BorderPGParams& r = *gBorGpp;
  const ActionParamReader in(value);
  if (AIErr err = in.choice(kStyle, kBorderStyleCount, kBorderOutside, r.borderStyle)) return err;
  if (AIErr err = in.percent(kBrightness, kBorderBrightnessRange, r.brightness)) return err;
  if (AIErr err = in.flag(kReverse, r.brightnessReverse_f)) return err;
  // An action without this key plays with the flag at 0 instead of failing.
  if (AIErr err = olderActionTakes(in.flag(kAutoStrokeStyle, r.autoStrokeStyle_f), r.autoStrokeStyle_f, 0))
    return err;
  if (AIErr err = readStepKeys(in, kBorderStepRange, r.stepStyle, r.step)) return err;
  if (AIErr err = in.percent(kOffset, kBorderOffsetRange, r.offset)) return err;
  if (AIErr err = in.angle(kAngle, kBorderAngleRange, r.angle)) return err;
  if (AIErr err = in.flag(kShadowOn, r.shadow_f)) return err;
  // With the shadow off the block keeps its earlier tint, offset and angle.
  if (!r.shadow_f) return kNoErr;
  if (AIErr err = in.percent(kShadowTint, kBorderShadowRange, r.shadow)) return err;
  if (AIErr err = in.distance(kShadowOffset, kBorderShadowOffsetRange, r.shadowOffset)) return err;
  return in.angle(kShadowAngle, kBorderAngleRange, r.shadowAngle);
}

const EffectAction kBorderAction = {
    "KdX4_Border_Action", kActionBorder, borderActStr, kBorderKeys, storeBorder, readBorder, releaseBorder,
    applyBorder,
};

}  // namespace

AIErr registerAction_Bor(SPInterfaceMessage* message) { return registerEffectAction(kBorderAction, message); }

AIErr storeActionParams_Bor(SPPluginRef) { return storeEffectAction(kBorderAction); }

AIErr doAction_Bor(DoActionMessage* message) { return playEffectAction(kBorderAction, message); }
