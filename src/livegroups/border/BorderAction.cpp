#include "BorderAction.h"

#include <cstdlib>
#include <string>

#include "BorderLiveObjects.h"
#include "BorderPGParams.h"
#include "BorderPGLimits.h"
#include "core/KALDORIX4Globals.h"
#include "livegroups/common/ActionParams.h"
#include "livegroups/common/EffectAction.h"

const char* const borderActStr[18] = {
    "Live Border", "Style: ",     "Gradient Arc: ", "Reverse: ",     "Auto Stroke Style: ", "Steps: ",
    "Offset: ",    "Angle: ",     "Shadow:  ",      "- Tint: ",      "- Offset: ",          "- Light Angle: ",
    "Outside",     "Inside",      "Auto (High)",    "Auto (Mid)",    "Auto (Low)",          "",
};

namespace {

constexpr ActionParamKeyID kStyle = kActionFourCC("styl");
constexpr ActionParamKeyID kBrightness = kActionFourCC("brgt");
constexpr ActionParamKeyID kReverse = kActionFourCC("brtR");
constexpr ActionParamKeyID kAutoStrokeStyle = kActionFourCC("atSS");
constexpr ActionParamKeyID kStepStyle = kActionFourCC("stSy");
constexpr ActionParamKeyID kStep = kActionFourCC("step");
constexpr ActionParamKeyID kOffset = kActionFourCC("ofst");
constexpr ActionParamKeyID kAngle = kActionFourCC("angl");
constexpr ActionParamKeyID kShadowOn = kActionFourCC("shdF");
constexpr ActionParamKeyID kShadowTint = kActionFourCC("shdw");
constexpr ActionParamKeyID kShadowOffset = kActionFourCC("shOf");
constexpr ActionParamKeyID kShadowAngle = kActionFourCC("shAg");

constexpr int kStyleNames = 12;
constexpr int kStepStyleNames = 14;
// The count a played-back automatic step style leaves in the record.
constexpr int32_t kPlayedAutoStep = 3;

constexpr ActionKey kBorderKeys[] = {
    {kStyle, kActionEnumType, 1},       {kBrightness, kActionRealType, 2},  {kReverse, kActionBooleanType, 3},
    {kAutoStrokeStyle, kActionBooleanType, 4}, {kStepStyle, kActionEnumType, -1}, {kStep, kActionStringType, 5},
    {kOffset, kActionRealType, 6},      {kAngle, kActionRealType, 7},       {kShadowOn, kActionBooleanType, 8},
    {kShadowTint, kActionRealType, 9},  {kShadowOffset, kActionRealType, 10}, {kShadowAngle, kActionRealType, 11},
};

AIErr storeBorder(AIActionParamValueRef value) {
  const BorderPGParams& r = *gBorGpp;
  ActionParamWriter out(value);
  int32_t style = r.borderStyle;
  keepChoice(style, kBorderStyleCount, kBorderOutside);
  out.choice(kStyle, borderActStr[kStyleNames + style], style);
  out.percent(kBrightness, r.brightness);
  out.flag(kReverse, r.brightnessReverse_f);
  out.flag(kAutoStrokeStyle, r.autoStrokeStyle_f);
  int32_t stepStyle = r.stepStyle;
  keepChoice(stepStyle, kBorderStepStyleCount, kBorderStepsMid);
  out.choice(kStepStyle, "", stepStyle);
  out.text(kStep, stepStyle == kBorderStepsCustom ? std::to_string(r.step)
                                                      : std::string(borderActStr[kStepStyleNames + stepStyle]));
  out.percent(kOffset, r.offset);
  out.angle(kAngle, r.angle);
  out.flag(kShadowOn, r.shadow_f);
  if (r.shadow_f) {
    out.percent(kShadowTint, r.shadow);
    out.distance(kShadowOffset, r.shadowOffset);
    out.angle(kShadowAngle, r.shadowAngle);
  }
  return out.result();
}

// The leading whole number of text, held to the count's range; text that does
// not begin with one leaves step as it was.
void readStepCount(const std::string& text, int32_t& step) {
  char* end = nullptr;
  const long count = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str()) step = static_cast<int32_t>(clamped(count, kBorderStepRange));
}

AIErr readBorder(AIActionParamValueRef value) {
  gBorGpp = static_cast<BorderPGParams*>(g->pgParams[pgBlockIndex[kPGBorder]]);
  BorderPGParams& r = *gBorGpp;
  const ActionParamReader in(value);
  if (AIErr err = in.choice(kStyle, kBorderStyleCount, kBorderOutside, r.borderStyle)) return err;
  if (AIErr err = in.percent(kBrightness, kBorderBrightnessRange, r.brightness)) return err;
  if (AIErr err = in.flag(kReverse, r.brightnessReverse_f)) return err;
  if (in.flag(kAutoStrokeStyle, r.autoStrokeStyle_f)) r.autoStrokeStyle_f = 0;
  in.choice(kStepStyle, kBorderStepStyleCount, kBorderStepsMid, r.stepStyle);
  if (r.stepStyle == kBorderStepsCustom) {
    std::string count;
    if (AIErr err = in.text(kStep, count)) return err;
    readStepCount(count, r.step);
  } else {
    r.step = kPlayedAutoStep;
  }
  if (AIErr err = in.percent(kOffset, kBorderOffsetRange, r.offset)) return err;
  if (AIErr err = in.angle(kAngle, kBorderAngleRange, r.angle)) return err;
  if (AIErr err = in.flag(kShadowOn, r.shadow_f)) return err;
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
