/*
 * Passes the panel's values to base class helpers, each paired with the working record's field it
 * belongs to and, for counts, percents, lengths and angles, with a range from the limits header.
 * The setters keep no state of their own: fParams points at the caller's record, and what they set
 * lands there. The two scale limits also look at each other, so their order of entry matters. The
 * gaps have two setters per direction, one for each move style, that fill the same field, and the
 * last method converts both gaps when the style changes.
 */
#include "TilingPGCtrlr.h"

#include <algorithm>

#include "TilingPGBlock.h"
#include "TilingPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_TilingPGViewController.h"
#include "ui/PluginBundle.h"

// The record must not be null, since its header is reached while the base is being built. The
// controller keeps the pointer and makes no copy, so the record has to outlive it.
TilingPGCtrlr::TilingPGCtrlr(TilingPGParams* record)
    : LiveEffectPGCtrlr(kPGTiling, record->header, gPresetFileName[kPresetFileTiling], nullptr), fParams(record) {
  // The base is constructed before fParams is set, so the start-up that needs the record waits for
  // the body, where fParams is valid.
  startupEffect(fParams, setupDefaultParms_TilingPG, new KALDORIX5_TilingPGViewController(pluginBundle()));
}

void TilingPGCtrlr::set_hrzCopy(long& count) { setCount(count, kTilingCopyRange, fParams->hrzCopy); }
void TilingPGCtrlr::set_vrtCopy(long& count) { setCount(count, kTilingCopyRange, fParams->vrtCopy); }

void TilingPGCtrlr::set_offset(double* percent) { setPercent(percent, kTilingOffsetRange, fParams->offset); }

// A choice is passed without a range, so offsetDir and the two paint orders have no entry in the
// limits header.
void TilingPGCtrlr::set_offsetDir(short direction) { setChoice(direction, fParams->offsetDir); }

// The switches pass only their flag. A value that belongs to one, such as hrzPosRnd to
// hrzPosRnd_f, has its own setter.
void TilingPGCtrlr::set_offsetAddition_f(unsigned char on) { setSwitch(on, fParams->offsetAddition_f); }
void TilingPGCtrlr::set_offset_f(unsigned char on) { setSwitch(on, fParams->offset_f); }
void TilingPGCtrlr::set_scaling_f(unsigned char on) { setSwitch(on, fParams->scaling_f); }
void TilingPGCtrlr::set_checker_f(unsigned char on) { setSwitch(on, fParams->checker_f); }
void TilingPGCtrlr::set_reProRandom_f(unsigned char on) { setSwitch(on, fParams->reProRandom_f); }
void TilingPGCtrlr::set_clippingMask_f(unsigned char on) { setSwitch(on, fParams->clippingMask_f); }
void TilingPGCtrlr::set_resizeMove_f(unsigned char on) { setSwitch(on, fParams->resizeMove_f); }
void TilingPGCtrlr::set_hrzPosRnd_f(unsigned char on) { setSwitch(on, fParams->hrzPosRnd_f); }
void TilingPGCtrlr::set_vrtPosRnd_f(unsigned char on) { setSwitch(on, fParams->vrtPosRnd_f); }
void TilingPGCtrlr::set_hrzSizeRnd_f(unsigned char on) { setSwitch(on, fParams->hrzSizeRnd_f); }
void TilingPGCtrlr::set_vrtSizeRnd_f(unsigned char on) { setSwitch(on, fParams->vrtSizeRnd_f); }
void TilingPGCtrlr::set_angleRnd_f(unsigned char on) { setSwitch(on, fParams->angleRnd_f); }
void TilingPGCtrlr::set_hrzLastSize_f(unsigned char on) { setSwitch(on, fParams->hrzLastSize_f); }
void TilingPGCtrlr::set_vrtLastSize_f(unsigned char on) { setSwitch(on, fParams->vrtLastSize_f); }
void TilingPGCtrlr::set_hrzLastRot_f(unsigned char on) { setSwitch(on, fParams->hrzLastRot_f); }
void TilingPGCtrlr::set_vrtLastRot_f(unsigned char on) { setSwitch(on, fParams->vrtLastRot_f); }

void TilingPGCtrlr::set_scaleMin(double* percent) {
  const RealRange range = percentOf(kTilingScaleRange);
  // Only a value already inside the range is held to the other limit; one outside goes to
  // setPercent as entered. With scaleMax at 1.5, an entry of 200 becomes 150 here, because the
  // record holds fractions and the panel percent.
  if (*percent >= range.min && *percent <= range.max) *percent = std::min(*percent, 100.0 * fParams->scaleMax);
  setPercent(percent, kTilingScaleRange, fParams->scaleMin);
}

void TilingPGCtrlr::set_scaleMax(double* percent) {
  const RealRange range = percentOf(kTilingScaleRange);
  // The mirror of set_scaleMin: with scaleMin at 0.5, an entry of 20 is raised to 50, so the pair
  // cannot cross.
  if (*percent >= range.min && *percent <= range.max) *percent = std::max(*percent, 100.0 * fParams->scaleMin);
  setPercent(percent, kTilingScaleRange, fParams->scaleMax);
}

// Writes the same field as set_hrzMoveAbsolute and does not look at moveStyle, so the caller has
// to use the setter that fits the current style. A 10 stored here means ten widths, there ten
// points.
void TilingPGCtrlr::set_hrzMoveRelative(double* percent) {
  setPercent(percent, kTilingMoveRanges.relative, fParams->hrzMove);
}

void TilingPGCtrlr::set_vrtMoveRelative(double* percent) {
  setPercent(percent, kTilingMoveRanges.relative, fParams->vrtMove);
}

AIErr TilingPGCtrlr::set_hrzMoveAbsolute(const ai::UnicodeString& text, unsigned int precision,
                                         ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kTilingMoveRanges.absolute, fParams->hrzMove);
}

AIErr TilingPGCtrlr::set_vrtMoveAbsolute(const ai::UnicodeString& text, unsigned int precision,
                                         ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kTilingMoveRanges.absolute, fParams->vrtMove);
}

void TilingPGCtrlr::set_hrzPosRnd(double* percent) { setPercent(percent, kTilingRandomRange, fParams->hrzPosRnd); }
void TilingPGCtrlr::set_vrtPosRnd(double* percent) { setPercent(percent, kTilingRandomRange, fParams->vrtPosRnd); }
void TilingPGCtrlr::set_hrzSizeRnd(double* percent) {
  setPercent(percent, kTilingRandomRange, fParams->hrzSizeRnd);
}
void TilingPGCtrlr::set_vrtSizeRnd(double* percent) {
  setPercent(percent, kTilingRandomRange, fParams->vrtSizeRnd);
}

// The upper limit is kPi because the record holds radians; it stands for 180 degrees.
void TilingPGCtrlr::set_angleRnd(double* degrees) { setAngle(degrees, kTilingAngleRndRange, fParams->angleRnd); }

void TilingPGCtrlr::set_paintOrder(short order) { setChoice(order, fParams->paintOrder); }
void TilingPGCtrlr::set_paintOrderV(short order) { setChoice(order, fParams->paintOrderV); }

void TilingPGCtrlr::set_hrzLastSize(double* percent) {
  setPercent(percent, kTilingLastSizeRange, fParams->hrzLastSize);
}
void TilingPGCtrlr::set_vrtLastSize(double* percent) {
  setPercent(percent, kTilingLastSizeRange, fParams->vrtLastSize);
}

// 20 * kPi radians is ten full turns, so a row may spin more than once before its last column.
void TilingPGCtrlr::set_hrzLastRot(double* degrees) { setAngle(degrees, kTilingLastRotRange, fParams->hrzLastRot); }
void TilingPGCtrlr::set_vrtLastRot(double* degrees) { setAngle(degrees, kTilingLastRotRange, fParams->vrtLastRot); }

AIErr TilingPGCtrlr::set_moveStyleAndConvert(short style, AIRealPoint* values, unsigned char* changed) {
  return switchMoveStyle(style, fParams->moveStyle, values, changed, spacingExtents_Til, kTilingMoveRanges,
                         [this](const AIRealPoint& converted) {
                           // Both gaps are stored before updateWhenLive, so it cannot run with one
                           // gap in the old units and one in the new. A gap of half a 200-point
                           // width, for example, becomes 100 points.
                           fParams->hrzMove = converted.h;
                           fParams->vrtMove = converted.v;
                           updateWhenLive();
                         });
}
