/*
 * Records the Emboss working record as an action and plays such an action back. The writer and the
 * reader use the same key codes and must agree on each value's type and unit. kEmbossAction
 * bundles them with the label table and the apply and release calls, and the three public
 * functions only hand that bundle to the shared action code.
 */
#include "EmbossAction.h"

#include "EmbossLiveObjects.h"
#include "EmbossPGLimits.h"
#include "EmbossPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"

const char* const embossActStr[10] = {
    "Live Emboss", "Style: ", "Contrast: ",     "Offset: ",    "Light Angle: ",
    "Reverse: ",   "Steps: ", "Normal", "Highlight Only", "Shadow Only",
};

namespace {

// These codes are what a recorded action holds, so changing one cuts off the values recorded under
// it.
constexpr ActionParamKeyID kStyle = kActionFourCC("emSt");
constexpr ActionParamKeyID kContrast = kActionFourCC("cntr");
constexpr ActionParamKeyID kOffset = kActionFourCC("ofst");
constexpr ActionParamKeyID kAngle = kActionFourCC("angl");
constexpr ActionParamKeyID kReverse = kActionFourCC("rvrs");
constexpr ActionParamKeyID kStep = kActionFourCC("step");

// Index of the first style name in embossActStr: style 2 gives 7 + 2 = 9, "Shadow Only", the last
// entry.
constexpr int kStyleNames = 7;

// The last number is the index of the key's label in embossActStr.
constexpr ActionKey kEmbossKeys[] = {
    {kStyle, kActionEnumType, 1},    {kContrast, kActionRealType, 2},   {kOffset, kActionRealType, 3},
    {kAngle, kActionRealType, 4},    {kReverse, kActionBooleanType, 5}, {kStep, kActionIntegerType, 6},
};

[[nodiscard]] AIErr storeEmboss(AIActionParamValueRef value) {
  const EmbossPGParams& r = *gEmbGpp;
  ActionParamWriter out(value);
  // A style from outside its table generates as Normal and is recorded so.
  int32_t style = r.embossStyle;
  // Works on a local copy, so recording does not alter the record. Without it a style of 3 would
  // index entry 10, past the end of the table.
  keepChoice(style, kEmbossStyleCount, kEmbossNormal);
  out.choice(kStyle, embossActStr[kStyleNames + style], style);
  out.percent(kContrast, r.contrast);
  out.distance(kOffset, r.offset);
  out.angle(kAngle, r.angle);
  out.flag(kReverse, r.reverseEmobss_f);
  out.integer(kStep, r.step);
  return out.result();
}

[[nodiscard]] AIErr readEmboss(AIActionParamValueRef value) {
  // Points the global at the plug-in's Emboss record first, so the values played back land in the
  // working record.
  gEmbGpp = static_cast<EmbossPGParams*>(g->pgParams[pgBlockIndex[kPGEmboss]]);
  EmbossPGParams& r = *gEmbGpp;
  const ActionParamReader in(value);
  // The first failed read ends the function, and fields read before it keep their new values.
  if (AIErr err = in.choice(kStyle, kEmbossStyleCount, kEmbossNormal, r.embossStyle)) return err;
  if (AIErr err = in.percent(kContrast, kEmbossContrastRange, r.contrast)) return err;
  if (AIErr err = in.distance(kOffset, kEmbossOffsetRange, r.offset)) return err;
  if (AIErr err = in.angle(kAngle, kEmbossAngleRange, r.angle)) return err;
  if (AIErr err = in.flag(kReverse, r.reverseEmobss_f)) return err;
  return in.integer(kStep, kEmbossStepRange, r.step);
}

const EffectAction kEmbossAction = {
    "KdX4_Emboss_Action", kActionEmboss, embossActStr, kEmbossKeys, storeEmboss, readEmboss, releaseEmboss,
    applyEmboss,
};

}  // namespace

AIErr registerAction_Emb(SPInterfaceMessage* message) { return registerEffectAction(kEmbossAction, message); }

AIErr storeActionParams_Emb(SPPluginRef) { return storeEffectAction(kEmbossAction); }

AIErr doAction_Emb(DoActionMessage* message) { return playEffectAction(kEmbossAction, message); }
