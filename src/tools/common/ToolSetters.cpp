/*
 * Turns what a panel control delivers into a value the record may hold: numbers are clamped, typed
 * text is evaluated, and the trace switch warns before it is stored.
 */
#include "ToolSetters.h"

#include <algorithm>

#include "core/NumberUtils.h"
#include "core/ToolCtrlr.h"
#include "core/cQVRUIUtils.h"

namespace {

constexpr int kAnnotationPrecision = 3;

}  // namespace

double heldValue(double& value, RealRange range) {
  value = std::clamp(value, range.min, range.max);
  return value;
}

double heldPercent(double& percent, RealRange fractions) {
  // With fractions 0.01 to 2 the percent is held to 1..200, so 250 becomes 200 and 2 is answered.
  return heldValue(percent, {fractions.min * 100, fractions.max * 100}) / 100;
}

long heldCount(long& value, RealRange range) {
  value = std::clamp(value, static_cast<long>(range.min), static_cast<long>(range.max));
  return value;
}

long heldCount(long& value, ShortRange range) {
  value = std::clamp(value, static_cast<long>(range.min), static_cast<long>(range.max));
  return value;
}

void setLength(AIReal& field, const std::string& text, RealRange range, int precision, std::string& out) {
  double value = field;
  // A negative precision would turn into a huge unsigned number, hence the floor of 0.
  ignoreError(cQVRUIUtils::evaluateExpression(text, range.min, range.max, static_cast<unsigned int>(std::max(precision, 0)), out,
                                  value), DropReason::ignoredByDesign);
  field = static_cast<AIReal>(value);
}

void setTraceSwitch(uint8_t& field, unsigned char on) {
  if (on) ToolCtrlr::traceAlert();
  field = on;
}

std::string annotatedLength(double points) { return rulerTextOfLength(points, kAnnotationPrecision); }
