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
  setupDefaultParms_EmbossPG(gPlugin->GetPluginRef(), fParams);
  startupEffect(fParams, new KALDORIX5_EmbossPGViewController(pluginBundle()));
}

void EmbossPGCtrlr::set_embossStyle(short style) { setChoice(style, fParams->embossStyle); }

AIErr EmbossPGCtrlr::set_contrast(double* percent) {
  return setPercent(percent, kEmbossContrastRange, fParams->contrast);
}

AIErr EmbossPGCtrlr::set_offset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kEmbossOffsetRange, fParams->offset);
}

AIErr EmbossPGCtrlr::set_angle(double* degrees) { return setAngle(degrees, kEmbossAngleRange, fParams->angle); }

void EmbossPGCtrlr::set_reverseEmobss_f(unsigned char on) { setSwitch(on, fParams->reverseEmobss_f); }

AIErr EmbossPGCtrlr::set_step(long& count) { return setCount(count, kEmbossStepRange, fParams->step); }
