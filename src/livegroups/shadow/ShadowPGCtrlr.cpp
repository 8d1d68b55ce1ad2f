/*
 * Connects the Shadow panel's four values to the working record through the shared controller
 * base. Each setter pairs one field with its range in record units, where percentages are
 * fractions and angles radians.
 */
#include "ShadowPGCtrlr.h"

#include "ShadowAction.h"
#include "ShadowPGBlock.h"
#include "ShadowPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_ShadowPGViewController.h"
#include "ui/PluginBundle.h"

// The base class is built before fParams is set, so it takes the header from record itself.
ShadowPGCtrlr::ShadowPGCtrlr(ShadowPGParams* record)
    : LiveEffectPGCtrlr(kPGShadow, record->header, gPresetFileName[kPresetFileShadow], storeActionParams_Sha),
      fParams(record) {
  startupEffect(fParams, setupDefaultParms_ShadowPG, new KALDORIX5_ShadowPGViewController(pluginBundle()));
}

void ShadowPGCtrlr::set_shadowDensity(double* percent) {
  setPercent(percent, kShadowDensityRange, fParams->shadowDensity);
}

AIErr ShadowPGCtrlr::set_offset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kShadowOffsetRange, fParams->offset);
}

void ShadowPGCtrlr::set_angle(double* degrees) { setAngle(degrees, kShadowAngleRange, fParams->angle); }

void ShadowPGCtrlr::set_transparency(double* percent) {
  setPercent(percent, kShadowTransparencyRange, fParams->transparency);
}
