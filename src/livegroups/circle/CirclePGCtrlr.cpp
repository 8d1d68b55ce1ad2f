/*
 * Hands each panel value to a setter inherited from LiveEffectPGCtrlr, with the record field it
 * belongs to and, for counts, lengths and percentages, its range from CirclePGLimits.h.
 */
#include "CirclePGCtrlr.h"

#include "CircleAction.h"
#include "CirclePGBlock.h"
#include "CirclePGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_CirclePGViewController.h"
#include "ui/PluginBundle.h"

// The base is built from record->header, so record must not be null. It is kept as a bare pointer,
// so it has to outlive the controller.
CirclePGCtrlr::CirclePGCtrlr(CirclePGParams* record)
    : LiveEffectPGCtrlr(kPGCircle, record->header, gPresetFileName[kPresetFileCircle], storeActionParams_Cir),
      fParams(record) {
  startupEffect(fParams, setupDefaultParms_CirclePG, new KALDORIX5_CirclePGViewController(pluginBundle()));
}

void CirclePGCtrlr::set_copyNum(long& count) { setCount(count, kCircleCopyRange, fParams->copyNum); }

void CirclePGCtrlr::set_keepAngle_f(unsigned char on) { setSwitch(on, fParams->keepAngle_f); }

void CirclePGCtrlr::set_originIndex(short index) { setChoice(index, fParams->originIndex); }

AIErr CirclePGCtrlr::set_hrzOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kCircleOffsetRange, fParams->hrzOffset);
}

AIErr CirclePGCtrlr::set_vrtOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kCircleOffsetRange, fParams->vrtOffset);
}

void CirclePGCtrlr::set_crossHairs_f(unsigned char on) { setSwitch(on, fParams->crossHairs_f); }

// The range given is the record's own, 0.01 to 40, although the pointer carries percent: 150 from
// the panel stands for 1.5 in ovalRatio.
void CirclePGCtrlr::set_ovalRatio(double* percent) { setPercent(percent, kCircleOvalRange, fParams->ovalRatio); }
