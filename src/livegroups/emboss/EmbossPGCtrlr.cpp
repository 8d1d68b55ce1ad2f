/*
 * Connects the Emboss panel to its working record. The constructor fills the record and hands over
 * a new view controller; each setter then passes one panel value and its target field to the base
 * class, the numeric ones with their range as well.
 */
#include "EmbossPGCtrlr.h"

#include "EmbossAction.h"
#include "EmbossPGBlock.h"
#include "EmbossPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_EmbossPGViewController.h"
#include "ui/PluginBundle.h"

EmbossPGCtrlr::EmbossPGCtrlr(EmbossPGParams* record)
    : LiveEffectPGCtrlr(kPGEmboss, record->header, gPresetFileName[kPresetFileEmboss], storeActionParams_Emb),
      fParams(record) {
  // Needs fParams, so it cannot move into the base class call, which runs before that member is
  // set.
  startupEffect(fParams, setupDefaultParms_EmbossPG, new KALDORIX5_EmbossPGViewController(pluginBundle()));
}

void EmbossPGCtrlr::set_embossStyle(short style) { setChoice(style, fParams->embossStyle); }

void EmbossPGCtrlr::set_contrast(double* percent) {
  // The panel's percent is stored as a fraction: 50 becomes 0.5.
  setPercent(percent, kEmbossContrastRange, fParams->contrast);
}

AIErr EmbossPGCtrlr::set_offset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kEmbossOffsetRange, fParams->offset);
}

void EmbossPGCtrlr::set_angle(double* degrees) { setAngle(degrees, kEmbossAngleRange, fParams->angle); }

void EmbossPGCtrlr::set_reverseEmobss_f(unsigned char on) { setSwitch(on, fParams->reverseEmobss_f); }

void EmbossPGCtrlr::set_step(long& count) { setCount(count, kEmbossStepRange, fParams->step); }
