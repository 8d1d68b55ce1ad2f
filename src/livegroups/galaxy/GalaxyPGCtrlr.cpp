#include "GalaxyPGCtrlr.h"

#include "GalaxyAction.h"
#include "GalaxyPGBlock.h"
#include "GalaxyPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_GalaxyPGViewController.h"
#include "ui/PluginBundle.h"

GalaxyPGCtrlr::GalaxyPGCtrlr(GalaxyPGParams* record)
    : LiveEffectPGCtrlr(kPGGalaxy, record->header, gPresetFileName[kPresetFileGalaxy], storeActionParams_Gal),
      fParams(record) {
  setupDefaultParms_GalaxyPG(gPlugin->GetPluginRef(), fParams);
  startupEffect(fParams, new KALDORIX5_GalaxyPGViewController(pluginBundle()));
}

AIErr GalaxyPGCtrlr::set_countPerRound(long& count) {
  return setCount(count, kGalaxyBranchRange, fParams->countPerRound);
}

AIErr GalaxyPGCtrlr::set_rndAngle(double* degrees) {
  return setAngle(degrees, kGalaxyDeviationAngleRange, fParams->rndAngle);
}

AIErr GalaxyPGCtrlr::set_segmentNum(long& count) { return setCount(count, kGalaxyCopyRange, fParams->segmentNum); }

AIErr GalaxyPGCtrlr::set_segRotRange(double* degrees) {
  return setAngle(degrees, kGalaxyTurnDeviationRange, fParams->segRotRange);
}

AIErr GalaxyPGCtrlr::set_twistAngle(double* degrees) {
  return setAngle(degrees, kGalaxyTwistRange, fParams->twistAngle);
}

AIErr GalaxyPGCtrlr::set_twistAngleRange(double* degrees) {
  return setAngle(degrees, kGalaxyTurnDeviationRange, fParams->twistAngleRange);
}

void GalaxyPGCtrlr::set_keepAngle_f(unsigned char on) { setSwitch(on, fParams->keepAngle_f); }

AIErr GalaxyPGCtrlr::set_minRadius(const ai::UnicodeString& text, unsigned int precision,
                                   ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kGalaxyRadiusRange, fParams->minRadius);
}

AIErr GalaxyPGCtrlr::set_minRadiusRange(const ai::UnicodeString& text, unsigned int precision,
                                        ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kGalaxyDeviationRange, fParams->minRadiusRange);
}

void GalaxyPGCtrlr::set_crossHairs_f(unsigned char on) { setSwitch(on, fParams->crossHairs_f); }

AIErr GalaxyPGCtrlr::set_maxRadius(const ai::UnicodeString& text, unsigned int precision,
                                   ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kGalaxyRadiusRange, fParams->maxRadius);
}

AIErr GalaxyPGCtrlr::set_maxRadiusRange(const ai::UnicodeString& text, unsigned int precision,
                                        ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kGalaxyDeviationRange, fParams->maxRadiusRange);
}

AIErr GalaxyPGCtrlr::set_perspective(double* percent) {
  return setPercent(percent, kGalaxyPerspectiveRange, fParams->perspective);
}

AIErr GalaxyPGCtrlr::set_rndSize(double* percent) {
  return setPercent(percent, kGalaxySizeDeviationRange, fParams->rndSize);
}

void GalaxyPGCtrlr::set_paintOrder(short order) { setChoice(order, fParams->paintOrder); }

void GalaxyPGCtrlr::set_reProRandom_f(unsigned char on) { setSwitch(on, fParams->reProRandom_f); }
