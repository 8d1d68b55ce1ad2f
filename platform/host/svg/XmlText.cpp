/*
 * Splits UTF-8 text into pieces and appends each one to the caller's string, replaced, escaped or
 * as its own bytes.
 */
#include "XmlText.h"

#include "Utf8Text.h"

namespace kxhost {
namespace {

bool xmlForbids(char32_t c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF; }

// Null means that the character needs no escape in that place.
const char* reference(char32_t c, XmlPlace place) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\r':
      return "&#13;";
    case '\t':
      return place == XmlPlace::attribute ? "&#9;" : nullptr;
    case '\n':
      return place == XmlPlace::attribute ? "&#10;" : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

void appendXmlText(std::string& out, std::string_view text, XmlPlace place) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  for (size_t at = 0; at < text.size();) {
    const Utf8Piece piece = utf8PieceAt(text, at);
    if (!piece.wellFormed || xmlForbids(piece.character))
      out += kReplacement;
    else if (const char* ref = reference(piece.character, place))
      out += ref;
    else
      out.append(text.substr(at, piece.length));
    // Steps by the bytes read, not those written: an ampersand advances 1 though it appends 5. A
    // zero length would loop forever.
    at += piece.length;
  }
}

}  // namespace kxhost
