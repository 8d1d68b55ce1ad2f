/*
 * Describes Cutout's recorded action to the shared effect-action code. One table joins its name,
 * labels, keys and callbacks, and the three entry points pass that table on. Storing reads the
 * working record behind gCutGpp, and playback fills it key by key.
 */
#include "CutoutAction.h"

#include "CutoutLiveObjects.h"
#include "CutoutPGLimits.h"
#include "CutoutPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"

const char* const cutoutActStr[6] = {"Live Cutout", "Shade: ", "Offset: ", "Light Angle: ", "Steps: ", ""};

namespace {

constexpr ActionParamKeyID kShade = kActionFourCC("shad");
constexpr ActionParamKeyID kOffset = kActionFourCC("ofst");
constexpr ActionParamKeyID kAngle = kActionFourCC("angl");
constexpr ActionParamKeyID kStep = kActionFourCC("step");

// The last number lines up with the key's label in cutoutActStr: 3 is "Light Angle: ".
constexpr ActionKey kCutoutKeys[] = {
    {kShade, kActionRealType, 1},
    {kOffset, kActionRealType, 2},
    {kAngle, kActionRealType, 3},
    {kStep, kActionIntegerType, 4},
};

[[nodiscard]] AIErr storeCutout(AIActionParamValueRef value) {
  // gCutGpp must already point at a record when this runs.
  const CutoutPGParams& r = *gCutGpp;
  ActionParamWriter out(value);
  out.percent(kShade, r.contrast);
  out.distance(kOffset, r.offset);
  out.angle(kAngle, r.angle);
  out.integer(kStep, r.step);
  return out.result();
}

[[nodiscard]] AIErr readCutout(AIActionParamValueRef value) {
  // Playback first points gCutGpp at the Cutout block in pgParams; r is bound after that, so the
  // values read land there.
  gCutGpp = static_cast<CutoutPGParams*>(g->pgParams[pgBlockIndex[kPGCutout]]);
  CutoutPGParams& r = *gCutGpp;
  const ActionParamReader in(value);
  // The first key that fails ends the reading, and the fields before it have already been read
  // into the record.
  if (AIErr err = in.percent(kShade, kCutoutContrastRange, r.contrast)) return err;
  if (AIErr err = in.distance(kOffset, kCutoutOffsetRange, r.offset)) return err;
  if (AIErr err = in.angle(kAngle, kCutoutAngleRange, r.angle)) return err;
  return in.integer(kStep, kCutoutStepRange, r.step);
}

const EffectAction kCutoutAction = {
    "KdX4_Cutout_Action", kActionCutout, cutoutActStr, kCutoutKeys, storeCutout, readCutout, releaseCutout,
    applyCutout,
};

}  // namespace

AIErr registerAction_Cut(SPInterfaceMessage* message) { return registerEffectAction(kCutoutAction, message); }

AIErr storeActionParams_Cut(SPPluginRef) { return storeEffectAction(kCutoutAction); }

AIErr doAction_Cut(DoActionMessage* message) { return playEffectAction(kCutoutAction, message); }
