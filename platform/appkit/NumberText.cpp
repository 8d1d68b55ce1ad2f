/*
 * Finds the end of a text's leading number by scanning, then converts just that stretch; what
 * follows it is ignored. Results beyond the type's range are pinned to its limits rather than
 * reported as errors. Finite numbers written by numberText read back as equal values through
 * leadingDouble.
 */
#include "NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace appkit {

namespace {

size_t skipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

// Returns i unchanged when no digit stands there, which is how callers detect a missing number.
size_t skipDigits(std::string_view text, size_t i) {
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

}  // namespace

double leadingDouble(std::string_view text) {
  size_t start = skipBlanks(text);
  size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t intEnd = skipDigits(text, i);
  size_t end = intEnd;
  if (end < text.size() && text[end] == '.') end = skipDigits(text, end + 1);
  // end - i counts the digits and the point: "." gives 1 with intEnd == i and is rejected, while
  // "5", "5." and ".5" pass.
  if (end - i == 0 || (end - i == 1 && intEnd == i)) return 0;  // no digit at all
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t e = end + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    size_t expEnd = skipDigits(text, e);
    // An exponent counts only if it has digits: "2e3" is 2000, but "2e+" is read as 2.
    if (expEnd > e) end = expEnd;
  }
  std::string number(text.substr(start, end - start));
  // std::from_chars accepts a minus sign but no plus sign.
  if (number.front() == '+') number.erase(0, 1);
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // This error covers both too large and too small, and leaves value untouched. strtod tells them
  // apart: "1e999" becomes the largest double, "1e-999" becomes 0.
  if (ec == std::errc::result_out_of_range) {
    value = std::strtod(number.c_str(), nullptr);  // zero or infinity of the right sign
    if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
  }
  return value;
}

long leadingInteger(std::string_view text) {
  size_t i = skipBlanks(text);
  bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t end = skipDigits(text, i);
  if (end == i) return 0;
  long value = 0;
  // Converts the digits without their sign. The magnitude of the smallest long is one above the
  // largest long, so it lands in the out-of-range branch, which returns exactly that smallest
  // value.
  auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + end, value);
  if (ec == std::errc::result_out_of_range)
    return negative ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
  return negative ? -value : value;
}

std::string numberText(double value) {
  if (value == 0) value = 0;  // no "-0"
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

}  // namespace appkit
