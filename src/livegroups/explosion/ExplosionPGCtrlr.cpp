/*
 * Carries the Explosion panel's values into the working record behind fParams. Each setter names
 * one field and, for numbers, its range, and leaves conversion and storing to the shared setters
 * of LiveEffectPGCtrlr. Lengths arrive as text and can fail, so those two setters return an error.
 */
#include "ExplosionPGCtrlr.h"

#include "ExplosionAction.h"
#include "ExplosionPGBlock.h"
#include "ExplosionPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_ExplosionPGViewController.h"
#include "ui/PluginBundle.h"

// The base is built before fParams, so the header comes from the argument. startupEffect runs in
// the body, when fParams already points at the record to be filled.
ExplosionPGCtrlr::ExplosionPGCtrlr(ExplosionPGParams* record)
    : LiveEffectPGCtrlr(kPGExplosion, record->header, gPresetFileName[kPresetFileExplosion], storeActionParams_Exp),
      fParams(record) {
  startupEffect(fParams, setupDefaultParms_ExplosionPG, new KALDORIX5_ExplosionPGViewController(pluginBundle()));
}

void ExplosionPGCtrlr::set_copyNum(long& count) { setCount(count, kExplosionCopyRange, fParams->copyNum); }

// The range is in radians although the panel sends degrees: 90 is stored as about 1.571.
void ExplosionPGCtrlr::set_rndAngle(double* degrees) {
  setAngle(degrees, kExplosionAngleRange, fParams->rndAngle);
}

void ExplosionPGCtrlr::set_keepAngle_f(unsigned char on) { setSwitch(on, fParams->keepAngle_f); }

AIErr ExplosionPGCtrlr::set_minRadius(const ai::UnicodeString& text, unsigned int precision,
                                      ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kExplosionRadiusRange, fParams->minRadius);
}

AIErr ExplosionPGCtrlr::set_radiusRange(const ai::UnicodeString& text, unsigned int precision,
                                        ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kExplosionRadiusRange, fParams->radiusRange);
}

void ExplosionPGCtrlr::set_crossHairs_f(unsigned char on) { setSwitch(on, fParams->crossHairs_f); }

void ExplosionPGCtrlr::set_stepKind(short kind) { setChoice(kind, fParams->stepKind); }

// The record holds a fraction, so 200 percent is stored as 2 and the limit of 40 means 4000
// percent.
void ExplosionPGCtrlr::set_perspective(double* percent) {
  setPercent(percent, kExplosionPerspectiveRange, fParams->perspective);
}

void ExplosionPGCtrlr::set_transparencyStyle(short style) { setChoice(style, fParams->transparencyStyle); }

void ExplosionPGCtrlr::set_opacity(double* percent) {
  setPercent(percent, kExplosionOpacityRange, fParams->opacity);
}

void ExplosionPGCtrlr::set_reProRandom_f(unsigned char on) { setSwitch(on, fParams->reProRandom_f); }
