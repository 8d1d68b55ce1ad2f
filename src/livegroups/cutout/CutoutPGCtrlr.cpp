/*
 * Connects the Cutout panel to its working record. The constructor fills the record and hands over
 * a new view controller; after that each setter passes one panel value, its range and its target
 * field to the base class.
 */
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
  // Runs in the body because it needs fParams, which is set only after the base class is
  // constructed.
  startupEffect(fParams, setupDefaultParms_CutoutPG, new KALDORIX5_CutoutPGViewController(pluginBundle()));
}

void CutoutPGCtrlr::set_contrast(double* percent) {
  setPercent(percent, kCutoutContrastRange, fParams->contrast);
}

AIErr CutoutPGCtrlr::set_offset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kCutoutOffsetRange, fParams->offset);
}

void CutoutPGCtrlr::set_angle(double* degrees) { setAngle(degrees, kCutoutAngleRange, fParams->angle); }

void CutoutPGCtrlr::set_step(long& count) { setCount(count, kCutoutStepRange, fParams->step); }
