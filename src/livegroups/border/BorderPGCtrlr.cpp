/*
 * Carries each value from the Border panel into the working record. The setters pair a field with
 * its range and leave conversion and storing to the base class's helpers for percentages, angles,
 * lengths, counts, switches and choices. The ranges are in record units, not in those the panel
 * sends.
 */
#include "BorderPGCtrlr.h"

#include "BorderAction.h"
#include "BorderPGBlock.h"
#include "BorderPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_BorderPGViewController.h"
#include "ui/PluginBundle.h"

// The base gets the header, preset file and action recorder; startupEffect waits for the body
// because it needs fParams, which is set after the base.
BorderPGCtrlr::BorderPGCtrlr(BorderPGParams* record)
    : LiveEffectPGCtrlr(kPGBorder, record->header, gPresetFileName[kPresetFileBorder], storeActionParams_Bor),
      fParams(record) {
  startupEffect(fParams, setupDefaultParms_BorderPG, new KALDORIX5_BorderPGViewController(pluginBundle()));
}

void BorderPGCtrlr::set_borderStyle(short style) { setChoice(style, fParams->borderStyle); }

// The record holds a fraction, so 50 percent is stored as 0.5.
void BorderPGCtrlr::set_brightness(double* percent) {
  setPercent(percent, kBorderBrightnessRange, fParams->brightness);
}

void BorderPGCtrlr::set_brightnessReverse_f(unsigned char on) { setSwitch(on, fParams->brightnessReverse_f); }

void BorderPGCtrlr::set_stepStyle(short style) { setChoice(style, fParams->stepStyle); }

void BorderPGCtrlr::set_step(long& count) { setCount(count, kBorderStepRange, fParams->step); }

void BorderPGCtrlr::set_autoStrokeStyle_f(unsigned char on) { setSwitch(on, fParams->autoStrokeStyle_f); }

void BorderPGCtrlr::set_offset(double* percent) { setPercent(percent, kBorderOffsetRange, fParams->offset); }

// Stored in radians: 90 degrees becomes about 1.571.
void BorderPGCtrlr::set_angle(double* degrees) { setAngle(degrees, kBorderAngleRange, fParams->angle); }

void BorderPGCtrlr::set_shadow_f(unsigned char on) { setSwitch(on, fParams->shadow_f); }

void BorderPGCtrlr::set_shadow(double* percent) { setPercent(percent, kBorderShadowRange, fParams->shadow); }

// Points are the record's own unit, so the range applies to the length without scaling.
AIErr BorderPGCtrlr::set_shadowOffset(const ai::UnicodeString& text, unsigned int precision,
                                      ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kBorderShadowOffsetRange, fParams->shadowOffset);
}

void BorderPGCtrlr::set_shadowAngle(double* degrees) {
  setAngle(degrees, kBorderAngleRange, fParams->shadowAngle);
}
