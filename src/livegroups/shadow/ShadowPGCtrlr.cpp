#include "ShadowPGCtrlr.h"

#include "ShadowAction.h"
#include "ShadowPGBlock.h"
#include "ShadowPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_ShadowPGViewController.h"
#include "ui/PluginBundle.h"

ShadowPGCtrlr::ShadowPGCtrlr(ShadowPGParams* record)
    : LiveEffectPGCtrlr(kPGShadow, record->header, gPresetFileName[kPresetFileShadow], storeActionParams_Sha),
      fParams(record) {
  setupDefaultParms_ShadowPG(gPlugin->GetPluginRef(), fParams);
  startupEffect(fParams, new KALDORIX5_ShadowPGViewController(pluginBundle()));
}

AIErr ShadowPGCtrlr::set_shadowDensity(double* percent) {
  return setPercent(percent, kShadowDensityRange, fParams->shadowDensity);
}

AIErr ShadowPGCtrlr::set_offset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kShadowOffsetRange, fParams->offset);
}

AIErr ShadowPGCtrlr::set_angle(double* degrees) { return setAngle(degrees, kShadowAngleRange, fParams->angle); }

AIErr ShadowPGCtrlr::set_transparency(double* percent) {
  return setPercent(percent, kShadowTransparencyRange, fParams->transparency);
}
