/*
 * Records the Neon working record as an action's parameters and reads them back on playback. The
 * key table, the storing function and the reading function share the same key constants, and
 * kNeonAction bundles them with the labels and the apply and release functions for the shared
 * action code. Storing and reading both go through gNeoGpp, which storeNeon expects to be set
 * already and readNeon sets itself.
 */
#include "NeonAction.h"

#include "NeonLiveObjects.h"
#include "NeonPGLimits.h"
#include "NeonPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"
#include "livegroups/common/StepStyleKeys.h"

// Positions matter: kNeonKeys refers to the labels by index and the step style names are found
// from kStepStyleNames on, so an entry inserted in the middle shifts both.
const char* const neonActStr[20] = {
    "Live Neon",  "Tracks: ",     "Gradient Arc: ", "Contrast: ",        "Auto Stroke Style: ",
    "Steps: ",    "Offset: ",     "Angle: ",        "Luster: ",          "- Width: ",
    "- Gradient Arc: ", "- Contrast: ", "Shadow: ", "- Tint: ",          "- Reverse: ",
    "- Offset: ", "- Light Angle: ", "Auto (High)", "Auto (Mid)",        "Auto (Low)",
};

namespace {

// These codes are what a recorded action holds its values under, so changing one makes actions
// recorded earlier lose that value on playback.
constexpr ActionParamKeyID kTracks = kActionFourCC("trck");
constexpr ActionParamKeyID kBrightness = kActionFourCC("brgt");
constexpr ActionParamKeyID kContrast = kActionFourCC("cntr");
constexpr ActionParamKeyID kAutoStrokeStyle = kActionFourCC("atSS");
constexpr ActionParamKeyID kOffset = kActionFourCC("ofst");
constexpr ActionParamKeyID kAngle = kActionFourCC("angl");
constexpr ActionParamKeyID kLusterOn = kActionFourCC("lusF");
constexpr ActionParamKeyID kLusterRatio = kActionFourCC("lusR");
constexpr ActionParamKeyID kLusterBrightness = kActionFourCC("lusB");
constexpr ActionParamKeyID kLusterContrast = kActionFourCC("lusC");
constexpr ActionParamKeyID kShadowOn = kActionFourCC("shdF");
constexpr ActionParamKeyID kShadowTint = kActionFourCC("shdw");
constexpr ActionParamKeyID kShadowReverse = kActionFourCC("shRF");
constexpr ActionParamKeyID kShadowOffset = kActionFourCC("shOf");
constexpr ActionParamKeyID kShadowAngle = kActionFourCC("shAg");

// Index in neonActStr of "Auto (High)", the first of the three automatic step style names.
constexpr int kStepStyleNames = 17;

// What a played-back action without the luster's keys gets, as fractions.
constexpr AIReal kPlayedLusterRatio = AIReal(0.5);
constexpr AIReal kPlayedLusterBrightness = 0;
constexpr AIReal kPlayedLusterContrast = AIReal(0.5);

// Each row gives the key, its value type and the index of its label in neonActStr. The step style
// has -1 because it has no label of its own; "Steps: " at index 5 belongs to the step key.
constexpr ActionKey kNeonKeys[] = {
    {kTracks, kActionIntegerType, 1},          {kBrightness, kActionRealType, 2},
    {kContrast, kActionRealType, 3},           {kAutoStrokeStyle, kActionBooleanType, 4},
    {kStepStyleKey, kActionEnumType, -1},      {kStepKey, kActionStringType, 5},
    {kOffset, kActionRealType, 6},             {kAngle, kActionRealType, 7},
    {kLusterOn, kActionBooleanType, 8},        {kLusterRatio, kActionRealType, 9},
    {kLusterBrightness, kActionRealType, 10},  {kLusterContrast, kActionRealType, 11},
    {kShadowOn, kActionBooleanType, 12},       {kShadowTint, kActionRealType, 13},
    {kShadowReverse, kActionBooleanType, 14},  {kShadowOffset, kActionRealType, 15},
    {kShadowAngle, kActionRealType, 16},
};

// Writes the luster and shadow values even when their flags are off, since readNeon has no
// fallback for the shadow's keys. The outcome is taken once from the writer at the end.
[[nodiscard]] AIErr storeNeon(AIActionParamValueRef value) {
  const NeonPGParams& r = *gNeoGpp;
  ActionParamWriter out(value);
  out.integer(kTracks, r.trackNum);
  out.percent(kBrightness, r.brightness);
  out.percent(kContrast, r.contrast);
  out.flag(kAutoStrokeStyle, r.autoStrokeStyle_f);
  storeStepKeys(out, r.stepStyle, r.step, neonActStr + kStepStyleNames);
  // The tube's offset is a fraction of the stroke width and so goes out as a percent, while the
  // shadow's offset further down is a length.
  out.percent(kOffset, r.offset);
  out.angle(kAngle, r.angle);
  out.flag(kLusterOn, r.luster_f);
  out.percent(kLusterRatio, r.lusterRatio);
  out.percent(kLusterBrightness, r.lusterBrightness);
  out.percent(kLusterContrast, r.lusterContrast);
  out.flag(kShadowOn, r.shadow_f);
  out.percent(kShadowTint, r.shadow);
  out.flag(kShadowReverse, r.shadowReverse_f);
  out.distance(kShadowOffset, r.shadowOffset);
  out.angle(kShadowAngle, r.shadowAngle);
  return out.result();
}

[[nodiscard]] AIErr readNeon(AIActionParamValueRef value) {
  // Playback may come before anything else has set the pointer, so it is aimed at Neon's slot in
  // the plug-in's records first.
  gNeoGpp = static_cast<NeonPGParams*>(g->pgParams[pgBlockIndex[kPGNeon]]);
  NeonPGParams& r = *gNeoGpp;
  const ActionParamReader in(value);
  // Values go straight into the working record, and the first error ends the reading, so fields
  // read before it keep their played-back values.
  if (AIErr err = in.integer(kTracks, kNeonTrackRange, r.trackNum)) return err;
  if (AIErr err = in.percent(kBrightness, kNeonBrightnessRange, r.brightness)) return err;
  if (AIErr err = in.percent(kContrast, kNeonContrastRange, r.contrast)) return err;
  // An action without this key plays with the automatic stroke style off, although kNeonPGDefaults
  // and preset texts without the value have it on.
  if (AIErr err = olderActionTakes(in.flag(kAutoStrokeStyle, r.autoStrokeStyle_f), r.autoStrokeStyle_f, 0))
    return err;
  if (AIErr err = readStepKeys(in, kNeonStepRange, r.stepStyle, r.step)) return err;
  if (AIErr err = in.percent(kOffset, kNeonOffsetRange, r.offset)) return err;
  if (AIErr err = in.angle(kAngle, kNeonAngleRange, r.angle)) return err;
  // The luster keys may also be absent; the effect then plays without luster, and its three values
  // still get defined fractions rather than whatever the record held before.
  if (AIErr err = olderActionTakes(in.flag(kLusterOn, r.luster_f), r.luster_f, 0)) return err;
  if (AIErr err = olderActionTakes(in.percent(kLusterRatio, kNeonLusterRatioRange, r.lusterRatio), r.lusterRatio,
                                   kPlayedLusterRatio))
    return err;
  if (AIErr err = olderActionTakes(in.percent(kLusterBrightness, kNeonBrightnessRange, r.lusterBrightness),
                                   r.lusterBrightness, kPlayedLusterBrightness))
    return err;
  if (AIErr err = olderActionTakes(in.percent(kLusterContrast, kNeonLusterContrastRange, r.lusterContrast),
                                   r.lusterContrast, kPlayedLusterContrast))
    return err;
  // From here on the keys are required again: an error from any of the shadow's keys is returned
  // as it is.
  if (AIErr err = in.flag(kShadowOn, r.shadow_f)) return err;
  if (AIErr err = in.percent(kShadowTint, kNeonShadowRange, r.shadow)) return err;
  if (AIErr err = in.flag(kShadowReverse, r.shadowReverse_f)) return err;
  if (AIErr err = in.distance(kShadowOffset, kNeonShadowOffsetRange, r.shadowOffset)) return err;
  return in.angle(kShadowAngle, kNeonAngleRange, r.shadowAngle);
}

const EffectAction kNeonAction = {
    "KdX4_Neon_Action", kActionNeon, neonActStr, kNeonKeys, storeNeon, readNeon, releaseNeon, applyNeon,
};

}  // namespace

AIErr registerAction_Neo(SPInterfaceMessage* message) { return registerEffectAction(kNeonAction, message); }

AIErr storeActionParams_Neo(SPPluginRef) { return storeEffectAction(kNeonAction); }

AIErr doAction_Neo(DoActionMessage* message) { return playEffectAction(kNeonAction, message); }
