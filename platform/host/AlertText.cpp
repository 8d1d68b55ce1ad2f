/*
 * Turns a shown alert into one line of text, and finds the code an error alert carries. alertText
 * asks alertCode for the last line's code, which codeOfWord parses; when there is one, that line
 * is cut off and the code is named in front instead.
 */
#include "AlertText.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

#include "Host.h"

namespace kxhost {
namespace {

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

std::optional<AIErr> codeOfWord(const std::string& word) {
  const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
  const bool negative = word.starts_with('-');
  // A word that begins as a number is one throughout: -1O8 is a mistyped
  // -108, not four characters.
  if (negative || (!word.empty() && digit(word[0]))) {
    const std::string digits = word.substr(negative ? 1 : 0);
    // At most ten digits, which keeps stoull from overflowing; a lone minus sign is refused too.
    if (digits.empty() || digits.size() > 10 || !std::all_of(digits.begin(), digits.end(), digit)) return std::nullopt;
    const int64_t value = (negative ? -1 : 1) * static_cast<int64_t>(std::stoull(digits));
    // Accepts both the signed and the unsigned spelling of 32 bits: 4294967188 is 2^32 - 108, so
    // it becomes the same code as -108.
    if (value < INT32_MIN || value > int64_t(UINT32_MAX)) return std::nullopt;
    return static_cast<AIErr>(static_cast<uint32_t>(value));
  }
  const auto printable = [](unsigned char c) { return c >= 0x20 && c <= 0x7E; };
  if (word.size() != 4 || !std::all_of(word.begin(), word.end(), printable)) return std::nullopt;
  uint32_t bits = 0;
  // The first character ends up in the top byte.
  for (const char c : word) bits = bits << 8 | static_cast<unsigned char>(c);
  return static_cast<AIErr>(bits);
}

std::optional<AIErr> alertCode(const std::string& text) {
  const size_t newline = text.rfind('\n');
  // Text of a single line has no code, even if it reads "PARM".
  if (newline == std::string::npos) return std::nullopt;
  return codeOfWord(text.substr(newline + 1));
}

std::string alertText(const ShownAlert& alert) {
  switch (alert.kind) {
    case ShownAlert::Kind::error:
      if (const std::optional<AIErr> code = alertCode(alert.text))
        return "error alert " + codeText(*code) + ": " + oneLine(alert.text.substr(0, alert.text.rfind('\n')));
      return "error alert: " + oneLine(alert.text);
    case ShownAlert::Kind::message: return "message alert: " + oneLine(alert.text);
    case ShownAlert::Kind::question: return "question: " + oneLine(alert.text);
    case ShownAlert::Kind::colorPicker: break;
  }
  return oneLine(alert.text);
}

}  // namespace kxhost
