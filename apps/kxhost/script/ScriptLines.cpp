/*
 * Turns one raw line into words in three steps: it drops a leading byte-order mark and a closing
 * carriage return, checks every character, and then calls tokenize. Because the check comes first,
 * tokenize is given well-formed UTF-8 whose only control characters are tabs.
 */
#include "ScriptLines.h"

#include <cstdio>
#include <string_view>

#include "ScriptError.h"
#include "Tokens.h"
#include "Utf8Text.h"

namespace kxscript {
namespace {

std::string hexByte(unsigned char c) {
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", c);
  return code;
}

std::string byteCodes(std::string_view bytes) {
  std::string out = bytes.size() == 1 ? "the byte" : "the bytes";
  for (unsigned char c : bytes) out += " " + hexByte(c);
  return out;
}

}  // namespace

std::vector<std::string> lineWords(std::string line, int number) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Columns count characters, as an editor shows them.
  int column = 1;
  // i counts bytes while column counts characters, so in "é" followed by byte 0x01 the control
  // byte sits at offset 2 but is reported at column 2.
  for (size_t i = 0; i < line.size(); ++column) {
    const kxhost::Utf8Piece piece = kxhost::utf8PieceAt(line, i);
    if (!piece.wellFormed)
      throw ScriptError("the script is not UTF-8 text at column " + std::to_string(column) + " (" +
                        byteCodes(std::string_view(line).substr(i, piece.length)) + "); save it as UTF-8");
    const char32_t c = piece.character;
    if ((c < 0x20 && c != '\t') || c == 0x7F)
      throw ScriptError("a control byte " + hexByte(static_cast<unsigned char>(c)) + " at column " +
                        std::to_string(column));
    i += piece.length;
  }
  return tokenize(line);
}

}  // namespace kxscript
