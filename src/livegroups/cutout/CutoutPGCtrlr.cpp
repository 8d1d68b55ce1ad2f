#include "CutoutPGCtrlr.h"

#include "CutoutAction.h"
#include "CutoutPGBlock.h"
#include "CutoutPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_CutoutPGViewController.h"
#include "ui/PluginBundle.h"

CutoutPGCtrlr::CutoutPGCtrlr(CutoutPGParams* record)
    : LiveEffectPGCtrlr(kPGCutout, record->header, gPresetFileName[kPresetFileCutout], storeActionParams_Cut),
      fParams(record) {
  setupDefaultParms_CutoutPG(gPlugin->GetPluginRef(), fParams);
  startupEffect(fParams, new KALDORIX5_CutoutPGViewController(pluginBundle()));
}

AIErr CutoutPGCtrlr::set_contrast(double* percent) {
  return setPercent(percent, kCutoutContrastRange, fParams->contrast);
}

AIErr CutoutPGCtrlr::set_offset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kCutoutOffsetRange, fParams->offset);
}

AIErr CutoutPGCtrlr::set_angle(double* degrees) { return setAngle(degrees, kCutoutAngleRange, fParams->angle); }

AIErr CutoutPGCtrlr::set_step(long& count) { return setCount(count, kCutoutStepRange, fParams->step); }
