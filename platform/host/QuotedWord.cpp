/*
 * Builds the quote piece by piece, each piece one character or bytes that are no UTF-8, and stops
 * at the first that would pass the bound.
 */
#include "QuotedWord.h"

#include "Utf8Text.h"

namespace kxhost {
namespace {

void appendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 15];
  }
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::string quotedWord(std::string_view word) { return quotedWord(word, kQuotedWordBytes); }

std::string quotedWord(std::string_view word, size_t most) {
  std::string quoted = "'";
  size_t at = 0;
  while (at < word.size()) {
    const Utf8Piece piece = utf8PieceAt(word, at);
    const std::string_view bytes = word.substr(at, piece.length);
    const bool escaped = !piece.wellFormed || isControl(piece.character) || piece.character == '\\';
    const size_t length = escaped ? (piece.character == '\\' ? 2 : 4 * bytes.size()) : bytes.size();
    // The opening quote is not counted, and a piece goes in whole or not at all, so no escape or
    // character is split: with most 40, ten NULs fill it at four bytes each, and an eleventh ends
    // the quote with ...' (11 bytes).
    if (quoted.size() - 1 + length > most) break;
    if (piece.character == '\\') quoted += "\\\\";
    else if (escaped) appendEscaped(quoted, bytes);
    else quoted += bytes;
    at += piece.length;
  }
  if (at == word.size()) return quoted + "'";
  return quoted + "...' (" + std::to_string(word.size()) + " bytes)";
}

}  // namespace kxhost
