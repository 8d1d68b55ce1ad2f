#include "ScriptLines.h"

#include <cstdio>
#include <string_view>

#include "ScriptError.h"
#include "Tokens.h"

namespace kxscript {

std::vector<std::string> lineWords(std::string line, int number) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (!line.empty() && line.back() == '\r') line.pop_back();
  for (size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", c);
      throw ScriptError(std::string("a control byte ") + code + " at column " + std::to_string(i + 1));
    }
  }
  return tokenize(line);
}

}  // namespace kxscript
