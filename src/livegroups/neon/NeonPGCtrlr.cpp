#include "NeonPGCtrlr.h"

#include "NeonAction.h"
#include "NeonPGBlock.h"
#include "NeonPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_NeonPGViewController.h"
#include "ui/PluginBundle.h"

NeonPGCtrlr::NeonPGCtrlr(NeonPGParams* record)
    : LiveEffectPGCtrlr(kPGNeon, record->header, gPresetFileName[kPresetFileNeon], storeActionParams_Neo),
      fParams(record) {
  setupDefaultParms_NeonPG(gPlugin->GetPluginRef(), fParams);
  startupEffect(fParams, new KALDORIX5_NeonPGViewController(pluginBundle()));
}

AIErr NeonPGCtrlr::set_trackNum(long& count) { return setCount(count, kNeonTrackRange, fParams->trackNum); }

AIErr NeonPGCtrlr::set_brightness(double* percent) {
  return setPercent(percent, kNeonBrightnessRange, fParams->brightness);
}

AIErr NeonPGCtrlr::set_contrast(double* percent) { return setPercent(percent, kNeonContrastRange, fParams->contrast); }

void NeonPGCtrlr::set_stepStyle(short style) { setChoice(style, fParams->stepStyle); }

AIErr NeonPGCtrlr::set_step(long& count) { return setCount(count, kNeonStepRange, fParams->step); }

AIErr NeonPGCtrlr::set_offset(double* percent) { return setPercent(percent, kNeonOffsetRange, fParams->offset); }

AIErr NeonPGCtrlr::set_angle(double* degrees) { return setAngle(degrees, kNeonAngleRange, fParams->angle); }

void NeonPGCtrlr::set_luster_f(unsigned char on) { setSwitch(on, fParams->luster_f); }

AIErr NeonPGCtrlr::set_lusterRatio(double* percent) {
  return setPercent(percent, kNeonLusterRatioRange, fParams->lusterRatio);
}

AIErr NeonPGCtrlr::set_lusterBrightness(double* percent) {
  return setPercent(percent, kNeonBrightnessRange, fParams->lusterBrightness);
}

AIErr NeonPGCtrlr::set_lusterContrast(double* percent) {
  return setPercent(percent, kNeonLusterContrastRange, fParams->lusterContrast);
}

void NeonPGCtrlr::set_shadow_f(unsigned char on) { setSwitch(on, fParams->shadow_f); }

AIErr NeonPGCtrlr::set_shadow(double* percent) { return setPercent(percent, kNeonShadowRange, fParams->shadow); }

void NeonPGCtrlr::set_shadowReverse_f(unsigned char on) { setSwitch(on, fParams->shadowReverse_f); }

AIErr NeonPGCtrlr::set_shadowOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kNeonShadowOffsetRange, fParams->shadowOffset);
}

AIErr NeonPGCtrlr::set_shadowAngle(double* degrees) {
  return setAngle(degrees, kNeonAngleRange, fParams->shadowAngle);
}

void NeonPGCtrlr::set_autoStrokeStyle_f(unsigned char on) { setSwitch(on, fParams->autoStrokeStyle_f); }
