/*
 * Moves values from the Neon panel into the working record. The constructor hands the shared base
 * class the record's header, its preset file name, the action recorder and a new view controller.
 * After that each setter passes the panel's value and its record field to a base helper, and
 * counts, percentages, angles and lengths take a range from NeonPGLimits.h along. Those ranges are
 * in the record's units, fractions and radians, while the panel speaks percent and degrees.
 */
#include "NeonPGCtrlr.h"

#include "NeonAction.h"
#include "NeonPGBlock.h"
#include "NeonPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_NeonPGViewController.h"
#include "ui/PluginBundle.h"

// The base is built before fParams, so its arguments come from the record parameter and not from
// the member. Only the pointer is kept: the record must outlive the controller's use of it.
NeonPGCtrlr::NeonPGCtrlr(NeonPGParams* record)
    : LiveEffectPGCtrlr(kPGNeon, record->header, gPresetFileName[kPresetFileNeon], storeActionParams_Neo),
      fParams(record) {
  startupEffect(fParams, setupDefaultParms_NeonPG, new KALDORIX5_NeonPGViewController(pluginBundle()));
}

void NeonPGCtrlr::set_trackNum(long& count) { setCount(count, kNeonTrackRange, fParams->trackNum); }

void NeonPGCtrlr::set_brightness(double* percent) {
  setPercent(percent, kNeonBrightnessRange, fParams->brightness);
}

void NeonPGCtrlr::set_contrast(double* percent) { setPercent(percent, kNeonContrastRange, fParams->contrast); }

void NeonPGCtrlr::set_stepStyle(short style) { setChoice(style, fParams->stepStyle); }

// Stores the count whatever the step style is, though only style 3 uses it.
void NeonPGCtrlr::set_step(long& count) { setCount(count, kNeonStepRange, fParams->step); }

void NeonPGCtrlr::set_offset(double* percent) { setPercent(percent, kNeonOffsetRange, fParams->offset); }

void NeonPGCtrlr::set_angle(double* degrees) { setAngle(degrees, kNeonAngleRange, fParams->angle); }

void NeonPGCtrlr::set_luster_f(unsigned char on) { setSwitch(on, fParams->luster_f); }

void NeonPGCtrlr::set_lusterRatio(double* percent) {
  setPercent(percent, kNeonLusterRatioRange, fParams->lusterRatio);
}

// Shares the main ramp's range, so a change to kNeonBrightnessRange moves both limits.
void NeonPGCtrlr::set_lusterBrightness(double* percent) {
  setPercent(percent, kNeonBrightnessRange, fParams->lusterBrightness);
}

void NeonPGCtrlr::set_lusterContrast(double* percent) {
  setPercent(percent, kNeonLusterContrastRange, fParams->lusterContrast);
}

void NeonPGCtrlr::set_shadow_f(unsigned char on) { setSwitch(on, fParams->shadow_f); }

void NeonPGCtrlr::set_shadow(double* percent) { setPercent(percent, kNeonShadowRange, fParams->shadow); }

void NeonPGCtrlr::set_shadowReverse_f(unsigned char on) { setSwitch(on, fParams->shadowReverse_f); }

// Unlike the other setters this one starts from text and can fail, so callers must check its
// answer.
AIErr NeonPGCtrlr::set_shadowOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kNeonShadowOffsetRange, fParams->shadowOffset);
}

void NeonPGCtrlr::set_shadowAngle(double* degrees) {
  setAngle(degrees, kNeonAngleRange, fParams->shadowAngle);
}

void NeonPGCtrlr::set_autoStrokeStyle_f(unsigned char on) { setSwitch(on, fParams->autoStrokeStyle_f); }
