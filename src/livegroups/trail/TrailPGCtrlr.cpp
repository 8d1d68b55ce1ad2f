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
  setupDefaultParms_TrailPG(gPlugin->GetPluginRef(), fParams);
  startupEffect(fParams, new KALDORIX5_TrailPGViewController(pluginBundle()));
}

AIErr TrailPGCtrlr::set_paintOrder(short order) {
  if (order == 0 || order == 1) fParams->paintOrder = order;
  updateWhenLive();
  return kNoErr;
}

AIErr TrailPGCtrlr::set_startTint(double* percent) { return setPercent(percent, kTrailTintRange, fParams->startTint); }

AIErr TrailPGCtrlr::set_step(long& count) { return setCount(count, kTrailStepRange, fParams->step); }

void TrailPGCtrlr::set_stepKind(short kind) { setChoice(kind, fParams->stepKind); }

AIErr TrailPGCtrlr::set_endTint(double* percent) { return setPercent(percent, kTrailTintRange, fParams->endTint); }

AIErr TrailPGCtrlr::set_opacity(double* percent) { return setPercent(percent, kTrailTintRange, fParams->opacity); }

AIErr TrailPGCtrlr::set_angle(double* degrees) { return setAngle(degrees, kTrailAngleRange, fParams->angle); }

AIErr TrailPGCtrlr::set_size(double* percent) {
  *percent = clamped(*percent, percentOf(kTrailSizeRange));
  fParams->hrzSize = fParams->vrtSize = static_cast<AIReal>(*percent / 100);
  updateWhenLive();
  return kNoErr;
}

AIErr TrailPGCtrlr::set_hrzSize(double* percent) { return setPercent(percent, kTrailSizeRange, fParams->hrzSize); }

AIErr TrailPGCtrlr::set_vrtSize(double* percent) { return setPercent(percent, kTrailSizeRange, fParams->vrtSize); }

AIErr TrailPGCtrlr::setDirection(double* degrees, AIReal& field) {
  *degrees = clamped(*degrees, degreesOf(kTrailDirectionRange));
  field = static_cast<AIReal>(radiansFromDegrees(*degrees));
  updateTrailVectors(*fParams);
  updateWhenLive();
  return kNoErr;
}

AIErr TrailPGCtrlr::setTrailLength(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown,
                                   AIReal& field) {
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

AIErr TrailPGCtrlr::set_centerAngle(double* degrees) { return setDirection(degrees, fParams->centerAngle); }

AIErr TrailPGCtrlr::set_centerLen(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setTrailLength(text, precision, shown, fParams->centerLen);
}

AIErr TrailPGCtrlr::set_offsetAngle(double* degrees) { return setDirection(degrees, fParams->offsetAngle); }

AIErr TrailPGCtrlr::set_offsetLen(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setTrailLength(text, precision, shown, fParams->offsetLen);
}

void TrailPGCtrlr::set_crossHairs_f(unsigned char on) { setSwitch(on, fParams->crossHairs_f); }

double TrailPGCtrlr::calcStartTintByStep(double count) { return count == 0 ? 100 : (1 - 1 / count) * 100; }

bool TrailPGCtrlr::setupToColor(int kind, unsigned char option) {
  ai::AppContext context(gPlugin->GetPluginRef());
  bool changed = false;
  qvr::report_error(setupToColor_Tra(*fParams, kind, option != 0, changed));
  return changed;
}
