// The common life of an effect's controller around its panel, and the forms
// of its setters.
#include "Angles.h"
#include "ErrorReport.h"
#include "KALDORIX4Plugin.h"
#include "PGCtrlr.h"
#include "PresetData.h"
#include "cQVRUIUtils.h"
#include "ui/KALDORIX5_PGViewController.h"

void PGCtrlr::startupEffectPanel(KALDORIX5_PGViewController* view) {
  // The view knows its controller before it loads, and viewController is set before startupPanel,
  // which does nothing without one.
  view->setFPG(this);
  view->view();
  viewController = view;
  startupPanel(0.0);
}

void PGCtrlr::endEffectPanel() {
  endPanel();
  if (gPlugin && params) keepLastSetting(gPlugin->GetPluginRef(), params);
}

// The call through the member pointer is virtual, so &PGCtrlr::updatePG runs the derived effect's
// own override.
void PGCtrlr::runCommand(AIErr (PGCtrlr::*command)() KX_NODISCARD_MEMBER) { qvr::report_error((this->*command)()); }

void PGCtrlr::updateWhenLive() {
  if (liveUpdate_f) runCommand(&PGCtrlr::updatePG);
}

void PGCtrlr::setPercent(double* value, RealRange range, AIReal& field) {
  *value = clamped(*value, percentOf(range));
  // The clamp works in percent, before the division: with a range of 0 to 1, an entry of 150 is
  // kept as 100 and stored as 1.0.
  field = static_cast<AIReal>(*value / 100);
  updateWhenLive();
}

void PGCtrlr::setAngle(double* value, RealRange range, AIReal& field) {
  *value = clamped(*value, degreesOf(range));
  field = static_cast<AIReal>(radiansFromDegrees(*value));
  updateWhenLive();
}

void PGCtrlr::setCount(long& value, IntRange range, int32_t& field) {
  value = clamped(value, range);
  // Clamping to the int32_t range first makes the narrowing from long lossless.
  field = static_cast<int32_t>(value);
  updateWhenLive();
}

AIErr PGCtrlr::setLength(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown,
                         RealRange points, AIReal& field) {
  // The evaluation works on a copy that starts from the stored value, so a failure cannot disturb
  // the field.
  double value = field;
  std::string out;
  const AIErr err = cQVRUIUtils::evaluateExpression(text.as_UTF8(), points.min, points.max, precision, out, value);
  // shown is assigned before the error is tested, so it is replaced even when the text is refused;
  // the field and the selected objects then stay unchanged.
  shown = ai::UnicodeString(out.c_str());
  if (err) return err;
  field = static_cast<AIReal>(value);
  updateWhenLive();
  return kNoErr;
}

void PGCtrlr::setSwitch(unsigned char value, uint8_t& field) {
  field = value;
  updateWhenLive();
}

void PGCtrlr::setChoice(short value, int32_t& field) {
  field = value;
  updateWhenLive();
}
