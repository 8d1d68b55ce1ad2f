/*
 * Number helpers, of which the length functions depend on g->docRulerUnits being current and leave
 * the formatting to the host.
 */
#include "NumberUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "AIDocument.h"
#include "AIUser.h"
#include "ErrorReport.h"
#include "KALDORIX4Globals.h"
#include "framework/Suites.h"

void changeNonZero(double& value, double minimum) {
  double m = std::fabs(minimum);
  if (value >= 0 && value < m)
    value = m;
  else if (value < 0 && value > -m)
    value = -m;
}

double rangeRandom(double a, double b) { return sAIRandom->FloatRnd() * std::fabs(a - b) + std::min(a, b); }

double roundValueFromDocRulerUnits_qvr(double x) {
  // With centimetres 2.54 becomes 25.4, rounds to 25 and gives 2.5; with inches 2.546 gives 2.55.
  double factor = g->docRulerUnits == kCentimetersUnits ? 10 : g->docRulerUnits == kInchesUnits ? 100 : 1;
  return std::round(x * factor) / factor;
}

double convertToDocRulerUnits(double points, int precision) {
  // strtod takes the leading number and stops at the unit; the empty text of a failed conversion
  // gives 0.
  return std::strtod(rulerTextOfLength(points, precision).c_str(), nullptr);
}

std::string rulerTextOfLength(double points, int precision) {
  char text[128] = {};
  const auto decimals = static_cast<int16_t>(std::clamp(precision, 0, int(kAIMaxTextPrecision)));
  if (AIErr err = sAIUser->LengthToRulerText(points, g->docRulerUnits, decimals, text, sizeof text)) {
    qvr::report_error(err);
    return {};
  }
  return text;
}
