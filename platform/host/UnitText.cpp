/*
 * Turns numbers and lengths into text and typed lengths back into points. Both directions use one
 * unit table, and results are written only on success.
 */
#include "UnitText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kxhost {

namespace {

struct Unit {
  const char* name;
  double points;
};

// A ruler unit is an index into this table, so the order of rows matters and kUnitCount must match
// their number. Names are lower case because only the typed name is folded.
constexpr Unit kUnits[] = {
    {"pt", 1}, {"in", 72}, {"cm", 72 / 2.54}, {"mm", 72 / 25.4}, {"pc", 12}, {"px", 1},
};
constexpr int16_t kUnitCount = 6;

bool validUnits(int16_t units) { return units >= 0 && units < kUnitCount; }

// The cast matters: isspace is undefined for negative char values other than EOF.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

int16_t unitNamed(std::string_view name) {
  if (name.size() != 2) return -1;
  for (int16_t u = 0; u < kUnitCount; ++u)
    if (std::tolower(static_cast<unsigned char>(name[0])) == kUnits[u].name[0] &&
        std::tolower(static_cast<unsigned char>(name[1])) == kUnits[u].name[1])
      return u;
  return -1;
}

}  // namespace

AIErr numberToText(double value, int16_t precision, std::string& text) {
  if (precision < 0 || precision > kAIMaxTextPrecision || !std::isfinite(value)) return kBadParameterErr;
  // Room for the longest: a sign, the integer digits of the largest double,
  // the point, the decimals and the terminator.
  std::array<char, 1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + kAIMaxTextPrecision + 1> buffer;
  const int size = std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, value);
  if (size < 0 || static_cast<size_t>(size) >= buffer.size()) return kBadParameterErr;
  text.assign(buffer.data(), static_cast<size_t>(size));
  // Zeros are dropped only after a decimal point, so "100" stays whole, while "2.500" becomes
  // "2.5" and "3.00" becomes "3".
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value can round to nothing: -0.001 at precision 2 prints "-0.00", is trimmed
  // to "-0" and ends as "0".
  if (text == "-0") text = "0";
  return kNoErr;
}

AIErr lengthToRulerText(double points, int16_t rulerUnits, int16_t precision, std::string& text) {
  if (!validUnits(rulerUnits)) return kBadParameterErr;
  std::string number;
  if (AIErr err = numberToText(points / kUnits[rulerUnits].points, precision, number)) return err;
  text = number + " " + kUnits[rulerUnits].name;
  return kNoErr;
}

AIErr rulerTextToLength(std::string_view text, int16_t rulerUnits, double& points) {
  if (!validUnits(rulerUnits)) return kBadParameterErr;
  text = trimmed(text);
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
  // This also guarantees that text is not empty before front() is called below.
  if (digits == 0) return kNotANumberErr;
  // from_chars takes no leading plus, so it is cut off: "+1.5 in" leaves "1.5" and the unit "in",
  // giving 108 points.
  std::string_view number = text.substr(text.front() == '+' ? 1 : 0, text.front() == '+' ? i - 1 : i);
  std::string_view unit = trimmed(text.substr(i));
  // A bare number is in ruler units. An exponent is not part of the number, so "1e5" fails on the
  // unit "e5".
  int16_t units = unit.empty() ? rulerUnits : unitNamed(unit);
  if (units < 0) return kNotANumberErr;
  double value = 0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size()) return kNotANumberErr;
  double result = value * kUnits[units].points;
  // Scaling can overflow even when the number itself was in range.
  if (!std::isfinite(result)) return kNotANumberErr;
  points = result;
  return kNoErr;
}

}  // namespace kxhost
