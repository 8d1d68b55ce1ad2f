/*
 * Describes the Shadow action to the shared action code. Recording writes four values from the
 * record behind gShaGpp; playback points gShaGpp at the panel's record and reads the same four
 * keys into it. Each value is written and read by the matching percent, distance or angle call, so
 * a change of unit has to be made on both sides.
 */
#include "ShadowAction.h"

#include "ShadowLiveObjects.h"
#include "ShadowPGLimits.h"
#include "ShadowPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"

const char* const shadowActStr[6] = {"Live Shadow", "Shade: ", "Offset: ", "Light Angle: ", "Transparency: ", ""};

namespace {

constexpr ActionParamKeyID kDensity = kActionFourCC("dnst");
constexpr ActionParamKeyID kOffset = kActionFourCC("ofst");
constexpr ActionParamKeyID kAngle = kActionFourCC("angl");
constexpr ActionParamKeyID kTransparency = kActionFourCC("tpcy");

// The last number is the index of the key's label in shadowActStr; entry 0 there is the title and
// no key uses entry 5.
constexpr ActionKey kShadowKeys[] = {
    {kDensity, kActionRealType, 1},
    {kOffset, kActionRealType, 2},
    {kAngle, kActionRealType, 3},
    {kTransparency, kActionRealType, 4},
};

// Needs gShaGpp to point at a record already, as nothing here sets it.
[[nodiscard]] AIErr storeShadow(AIActionParamValueRef value) {
  const ShadowPGParams& r = *gShaGpp;
  ActionParamWriter out(value);
  out.percent(kDensity, r.shadowDensity);
  out.distance(kOffset, r.offset);
  out.angle(kAngle, r.angle);
  out.percent(kTransparency, r.transparency);
  return out.result();
}

[[nodiscard]] AIErr readShadow(AIActionParamValueRef value) {
  // Playback fills the panel's own record, whatever gShaGpp pointed at before.
  gShaGpp = static_cast<ShadowPGParams*>(g->pgParams[pgBlockIndex[kPGShadow]]);
  ShadowPGParams& r = *gShaGpp;
  const ActionParamReader in(value);
  // The first key that fails ends the reading, so the fields after it keep their old values.
  if (AIErr err = in.percent(kDensity, kShadowDensityRange, r.shadowDensity)) return err;
  if (AIErr err = in.distance(kOffset, kShadowOffsetRange, r.offset)) return err;
  if (AIErr err = in.angle(kAngle, kShadowAngleRange, r.angle)) return err;
  return in.percent(kTransparency, kShadowTransparencyRange, r.transparency);
}

// The store and read functions share one type, so swapping them would still compile.
const EffectAction kShadowAction = {
    "KdX4_DropShadow_Action", kActionShadow, shadowActStr, kShadowKeys, storeShadow, readShadow, releaseDropShadow,
    applyDropShadow,
};

}  // namespace

AIErr registerAction_Sha(SPInterfaceMessage* message) { return registerEffectAction(kShadowAction, message); }

AIErr storeActionParams_Sha(SPPluginRef) { return storeEffectAction(kShadowAction); }

AIErr doAction_Sha(DoActionMessage* message) { return playEffectAction(kShadowAction, message); }
