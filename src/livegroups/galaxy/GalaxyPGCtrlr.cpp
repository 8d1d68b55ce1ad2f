/*
 * Stores each value from the Galaxy panel in the working record through the base class's setters,
 * giving them the range and the field to write. Counts, angles and percentages come by reference
 * or pointer, so the held value can go back to the panel; lengths come as text and have a second
 * text to show. The ranges are those the preset and action readers use, so the three ways in
 * accept the same values.
 */
#include "GalaxyPGCtrlr.h"

#include "GalaxyAction.h"
#include "GalaxyPGBlock.h"
#include "GalaxyPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_GalaxyPGViewController.h"
#include "ui/PluginBundle.h"

// record must not be null: its header is read here, before fParams is set, which is why the base
// gets the parameter and not the member.
GalaxyPGCtrlr::GalaxyPGCtrlr(GalaxyPGParams* record)
    : LiveEffectPGCtrlr(kPGGalaxy, record->header, gPresetFileName[kPresetFileGalaxy], storeActionParams_Gal),
      fParams(record) {
  startupEffect(fParams, setupDefaultParms_GalaxyPG, new KALDORIX5_GalaxyPGViewController(pluginBundle()));
}

void GalaxyPGCtrlr::set_countPerRound(long& count) {
  setCount(count, kGalaxyBranchRange, fParams->countPerRound);
}

// Degrees become radians in the record: 360 is stored as 2 * kPi, the top of the range.
void GalaxyPGCtrlr::set_rndAngle(double* degrees) {
  setAngle(degrees, kGalaxyDeviationAngleRange, fParams->rndAngle);
}

void GalaxyPGCtrlr::set_segmentNum(long& count) { setCount(count, kGalaxyCopyRange, fParams->segmentNum); }

void GalaxyPGCtrlr::set_segRotRange(double* degrees) {
  setAngle(degrees, kGalaxyTurnDeviationRange, fParams->segRotRange);
}

void GalaxyPGCtrlr::set_twistAngle(double* degrees) {
  setAngle(degrees, kGalaxyTwistRange, fParams->twistAngle);
}

void GalaxyPGCtrlr::set_twistAngleRange(double* degrees) {
  setAngle(degrees, kGalaxyTurnDeviationRange, fParams->twistAngleRange);
}

void GalaxyPGCtrlr::set_keepAngle_f(unsigned char on) { setSwitch(on, fParams->keepAngle_f); }

// The field holds points whatever unit the text names, and may be negative, which puts the centre
// right of the source's left edge.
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

// Stored as a fraction, 10 percent as 0.1. Below 0 the sizes pass through nothing: -100 percent
// with three copies gives 1, 0 and -1 before any random variation.
void GalaxyPGCtrlr::set_perspective(double* percent) {
  setPercent(percent, kGalaxyPerspectiveRange, fParams->perspective);
}

void GalaxyPGCtrlr::set_rndSize(double* percent) {
  setPercent(percent, kGalaxySizeDeviationRange, fParams->rndSize);
}

// No range is passed, as the generator takes any number but 0 as below.
void GalaxyPGCtrlr::set_paintOrder(short order) { setChoice(order, fParams->paintOrder); }

// Takes effect when an object is stored, where completeGalaxyObjectData keeps or replaces the
// seed.
void GalaxyPGCtrlr::set_reProRandom_f(unsigned char on) { setSwitch(on, fParams->reProRandom_f); }
