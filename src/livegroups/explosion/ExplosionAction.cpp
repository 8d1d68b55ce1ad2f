/*
 * Records the Explosion working record as an action and plays such an action back. storeExplosion
 * and readExplosion use the same key codes and must agree on each value's type and unit. Reading
 * writes straight into the working record, held to the panel's ranges. The random seed travels
 * with the other values, so that a played action can repeat the recorded scatter. kExplosionAction
 * bundles both functions with the labels and the apply and release calls for the shared action
 * code.
 */
#include "ExplosionAction.h"

#include "ExplosionLiveObjects.h"
#include "ExplosionPGLimits.h"
#include "ExplosionPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"

const char* const explosionActStr[18] = {
    "Live Explosion", "Total: ",         "Radial Deviation: ", "Keep Angle: ", "Core Radius: ",   "Spread: ",
    "Space: ",        "Show Center Mark: ", "Shrink/Grow: ",  "Transparentize: ", "- Opacity: ", "Same Sequence: ",
    "Decelerate",     "Uniform",         "Accelerate",         "Inward",       "OutWard",         "Random",
};

namespace {

// These codes are what a recorded action holds, so changing one cuts off the values recorded under
// it.
constexpr ActionParamKeyID kCopyNum = kActionFourCC("cpNm");
constexpr ActionParamKeyID kRndAngle = kActionFourCC("rAng");
constexpr ActionParamKeyID kKeepAngle = kActionFourCC("kpAg");
constexpr ActionParamKeyID kMinRadius = kActionFourCC("rdus");
constexpr ActionParamKeyID kRadiusRange = kActionFourCC("rRng");
constexpr ActionParamKeyID kStepKind = kActionFourCC("stKd");
constexpr ActionParamKeyID kCrossHairs = kActionFourCC("crsH");
constexpr ActionParamKeyID kPerspective = kActionFourCC("pers");
constexpr ActionParamKeyID kTransparency = kActionFourCC("trpS");
constexpr ActionParamKeyID kOpacity = kActionFourCC("opaq");
constexpr ActionParamKeyID kSameSequence = kActionFourCC("rRnd");
constexpr ActionParamKeyID kSeed = kActionFourCC("seed");

// The full range of int32_t, so no seed is altered when it is read; a changed seed would give a
// different scatter.
constexpr IntRange kAnySeed = {INT32_MIN, INT32_MAX};

// The last number is the index of the key's label in explosionActStr. The seed has no label there
// and carries -1.
constexpr ActionKey kExplosionKeys[] = {
    {kCopyNum, kActionIntegerType, 1},     {kRndAngle, kActionRealType, 2},      {kKeepAngle, kActionBooleanType, 3},
    {kMinRadius, kActionRealType, 4},      {kRadiusRange, kActionRealType, 5},   {kStepKind, kActionEnumType, 6},
    {kCrossHairs, kActionBooleanType, 7},  {kPerspective, kActionRealType, 8},   {kTransparency, kActionEnumType, 9},
    {kOpacity, kActionRealType, 10},       {kSameSequence, kActionBooleanType, 11}, {kSeed, kActionIntegerType, -1},
};

[[nodiscard]] AIErr storeExplosion(AIActionParamValueRef value) {
  // Reads whatever record gExpGpp points to at this moment; unlike readExplosion, it does not set
  // the pointer itself.
  const ExplosionPGParams& r = *gExpGpp;
  ActionParamWriter out(value);
  out.integer(kCopyNum, r.copyNum);
  out.angle(kRndAngle, r.rndAngle);
  out.flag(kKeepAngle, r.keepAngle_f);
  out.distance(kMinRadius, r.minRadius);
  out.distance(kRadiusRange, r.radiusRange);
  out.flag(kCrossHairs, r.crossHairs_f);
  int32_t stepKind = r.stepKind;
  // Keeps the name lookup below inside the Space names: kind 1 gives 12 + 1 = 13, "Uniform". The
  // record itself stays as it is, since only the local copy is changed.
  keepChoice(stepKind, kExplosionStepKindCount, kExplosionAccelerate);
  out.choice(kStepKind, explosionActStr[kExplosionStepKindNames + stepKind], stepKind);
  out.percent(kPerspective, r.perspective);
  int32_t transparency = r.transparencyStyle;
  // The same for the Transparentize names, with Inward as the fallback: style 2 gives 15 + 2 = 17,
  // "Random".
  keepChoice(transparency, kExplosionTransparencyCount, kExplosionInward);
  out.choice(kTransparency, explosionActStr[kExplosionTransparencyNames + transparency], transparency);
  out.percent(kOpacity, r.opacity);
  out.flag(kSameSequence, r.reProRandom_f);
  out.integer(kSeed, r.seed);
  return out.result();
}

[[nodiscard]] AIErr readExplosion(AIActionParamValueRef value) {
  // Points the global at the plug-in's Explosion record first, so the values played back land in
  // the working record.
  gExpGpp = static_cast<ExplosionPGParams*>(g->pgParams[pgBlockIndex[kPGExplosion]]);
  ExplosionPGParams& r = *gExpGpp;
  const ActionParamReader in(value);
  // The reads run one by one and the first error ends them, so fields read before it keep their
  // new values.
  if (AIErr err = in.integer(kCopyNum, kExplosionCopyRange, r.copyNum)) return err;
  if (AIErr err = in.angle(kRndAngle, kExplosionAngleRange, r.rndAngle)) return err;
  if (AIErr err = in.flag(kKeepAngle, r.keepAngle_f)) return err;
  if (AIErr err = in.distance(kMinRadius, kExplosionRadiusRange, r.minRadius)) return err;
  if (AIErr err = in.distance(kRadiusRange, kExplosionRadiusRange, r.radiusRange)) return err;
  if (AIErr err = in.flag(kCrossHairs, r.crossHairs_f)) return err;
  if (AIErr err = in.choice(kStepKind, kExplosionStepKindCount, kExplosionAccelerate, r.stepKind)) return err;
  if (AIErr err = in.percent(kPerspective, kExplosionPerspectiveRange, r.perspective)) return err;
  // Only this key and the opacity go through olderActionTakes, which is given the read's result,
  // the field and a fallback value. For the other keys an error from the read is returned as it
  // is.
  if (AIErr err = olderActionTakes(
          in.choice(kTransparency, kExplosionTransparencyCount, kExplosionInward, r.transparencyStyle),
          r.transparencyStyle, kExplosionInward))
    return err;
  // The fallback 0 is the strongest fade, not the absence of one: the generator fades whenever the
  // opacity is below 1.
  if (AIErr err = olderActionTakes(in.percent(kOpacity, kExplosionOpacityRange, r.opacity), r.opacity, 0)) return err;
  if (AIErr err = in.flag(kSameSequence, r.reProRandom_f)) return err;
  return in.integer(kSeed, kAnySeed, r.seed);
}

const EffectAction kExplosionAction = {
    "KdX4_Explosion_Action", kActionExplosion, explosionActStr, kExplosionKeys, storeExplosion, readExplosion,
    releaseExplosion,        applyExplosion,
};

}  // namespace

AIErr registerAction_Exp(SPInterfaceMessage* message) { return registerEffectAction(kExplosionAction, message); }

AIErr storeActionParams_Exp(SPPluginRef) { return storeEffectAction(kExplosionAction); }

AIErr doAction_Exp(DoActionMessage* message) { return playEffectAction(kExplosionAction, message); }
