// Numbers and lengths as the host shows and reads them. Ruler units: 0
// points, 1 inches, 2 centimetres, 3 millimetres, 4 picas, 5 pixels. Shown:
// the number with the given decimals (0..kAIMaxTextPrecision), trailing zeros and a trailing
// point removed, for lengths a space and the unit ("pt", "in", "cm", "mm",
// "pc", "px"). Read: a number ([+-]digits[.digits]) with an optional unit of
// the six (any case, blanks allowed around); a number alone is in the
// document's units. Anything else, or a number beyond a double's range, is
// kNotANumberErr.
#pragma once
#include <string>
#include <string_view>

#include "AIErrors.h"
#include "AIUser.h"

namespace kxhost {

[[nodiscard]] AIErr numberToText(double value, int16_t precision, std::string& text);
[[nodiscard]] AIErr lengthToRulerText(double points, int16_t rulerUnits, int16_t precision, std::string& text);
// points is left untouched on failure.
[[nodiscard]] AIErr rulerTextToLength(std::string_view text, int16_t rulerUnits, double& points);

}  // namespace kxhost
