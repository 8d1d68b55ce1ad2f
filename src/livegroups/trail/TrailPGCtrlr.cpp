/*
 * Takes values from the Trail panel, brings them into range, stores them in the record's units and
 * then lets updateWhenLive pass the change on. Setters that take a pointer or reference write the
 * held value back, so the panel can show what was really stored. Changes to an angle or length
 * also renew the derived vectors, before the live update reads the record.
 */
#include "TrailPGCtrlr.h"

#include "TrailColors.h"
#include "TrailPGBlock.h"
#include "TrailPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/ErrorReport.h"
#include "core/PresetFileNames.h"
#include "core/cQVRUIUtils.h"
#include "framework/AppContext.h"
#include "ui/KALDORIX5_TrailPGViewController.h"
#include "ui/PluginBundle.h"

TrailPGCtrlr::TrailPGCtrlr(TrailPGParams* record)
    : LiveEffectPGCtrlr(kPGTrail, record->header, gPresetFileName[kPresetFileTrail], nullptr), fParams(record) {
  // The working record is filled through setupDefaultParms_TrailPG as part of the start.
  startupEffect(fParams, setupDefaultParms_TrailPG, new KALDORIX5_TrailPGViewController(pluginBundle()));
}

void TrailPGCtrlr::set_paintOrder(short order) {
  // A value other than 0 or 1 leaves the field alone, yet the live update below still runs.
  if (order == 0 || order == 1) fParams->paintOrder = order;
  updateWhenLive();
}

void TrailPGCtrlr::set_startTint(double* percent) { setPercent(percent, kTrailTintRange, fParams->startTint); }

void TrailPGCtrlr::set_step(long& count) { setCount(count, kTrailStepRange, fParams->step); }

void TrailPGCtrlr::set_stepKind(short kind) { setChoice(kind, fParams->stepKind); }

void TrailPGCtrlr::set_endTint(double* percent) { setPercent(percent, kTrailTintRange, fParams->endTint); }

void TrailPGCtrlr::set_opacity(double* percent) { setPercent(percent, kTrailTintRange, fParams->opacity); }

void TrailPGCtrlr::set_angle(double* degrees) { setAngle(degrees, kTrailAngleRange, fParams->angle); }

void TrailPGCtrlr::set_size(double* percent) {
  *percent = clamped(*percent, percentOf(kTrailSizeRange));
  // One percentage goes to both sizes as a fraction, so 150 stores 1.5 in each.
  fParams->hrzSize = fParams->vrtSize = static_cast<AIReal>(*percent / 100);
  updateWhenLive();
}

void TrailPGCtrlr::set_hrzSize(double* percent) { setPercent(percent, kTrailSizeRange, fParams->hrzSize); }

void TrailPGCtrlr::set_vrtSize(double* percent) { setPercent(percent, kTrailSizeRange, fParams->vrtSize); }

void TrailPGCtrlr::setDirection(double* degrees, AIReal& field) {
  *degrees = clamped(*degrees, degreesOf(kTrailDirectionRange));
  // The panel works in degrees and the record in radians; 180 degrees is stored as pi.
  field = static_cast<AIReal>(radiansFromDegrees(*degrees));
  updateTrailVectors(*fParams);
  updateWhenLive();
}

AIErr TrailPGCtrlr::setTrailLength(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown,
                                   AIReal& field) {
  // The evaluation starts from the length now stored. Its text goes back to the panel even on an
  // error, but the record changes only after success.
  double value = field;
  std::string out;
  const AIErr err = cQVRUIUtils::evaluateExpression(text.as_UTF8(), kTrailLengthRange.min, kTrailLengthRange.max,
                                                    precision, out, value);
  shown = ai::UnicodeString(out.c_str());
  if (err) return err;
  field = static_cast<AIReal>(value);
  updateTrailVectors(*fParams);
  updateWhenLive();
  return kNoErr;
}

void TrailPGCtrlr::set_centerAngle(double* degrees) { setDirection(degrees, fParams->centerAngle); }

AIErr TrailPGCtrlr::set_centerLen(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setTrailLength(text, precision, shown, fParams->centerLen);
}

void TrailPGCtrlr::set_offsetAngle(double* degrees) { setDirection(degrees, fParams->offsetAngle); }

AIErr TrailPGCtrlr::set_offsetLen(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setTrailLength(text, precision, shown, fParams->offsetLen);
}

void TrailPGCtrlr::set_crossHairs_f(unsigned char on) { setSwitch(on, fParams->crossHairs_f); }

// The tint falls short of 100 by one copy's share: 25 copies give 96, a single copy 0. The test
// for 0 avoids the division.
double TrailPGCtrlr::calcStartTintByStep(double count) { return count == 0 ? 100 : (1 - 1 / count) * 100; }

bool TrailPGCtrlr::setupToColor(int kind, unsigned char option) {
  // The context must be in place while the colour code calls the host; it ends with this function.
  ai::AppContext context(gPlugin->GetPluginRef());
  bool changed = false;
  qvr::report_error(setupToColor_Tra(*fParams, kind, option != 0, changed));
  return changed;
}
