// Numbers read from and written to control texts, as the platform's strings
// do: a text's value is its leading number (0 when it has none), and a number
// is written in its shortest exact decimal form.
#pragma once
#include <string>
#include <string_view>

namespace appkit {

// Skips leading blanks and reads [+-]digits[.digits][e[+-]digits]; a value too
// large for a double is the largest double of its sign, never infinity.
double leadingDouble(std::string_view text);
// Skips leading blanks and reads [+-]digits; saturates at the long range.
long leadingInteger(std::string_view text);
std::string numberText(double value);

}  // namespace appkit
