#include "AlertText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "Host.h"

namespace kxhost {
namespace {

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

std::optional<AIErr> alertCode(const std::string& text) {
  const size_t newline = text.rfind('\n');
  if (newline == std::string::npos) return std::nullopt;
  const std::string last = text.substr(newline + 1);
  if (!last.empty() && last.size() <= 10 && std::all_of(last.begin(), last.end(), [](unsigned char c) {
        return std::isdigit(c);
      })) {
    const uint64_t value = std::stoull(last);
    if (value <= UINT32_MAX) return static_cast<AIErr>(static_cast<uint32_t>(value));
    return std::nullopt;
  }
  if (last.size() != 4) return std::nullopt;
  uint32_t bits = 0;
  for (const char c : last) bits = bits << 8 | static_cast<unsigned char>(c);
  return static_cast<AIErr>(bits);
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
