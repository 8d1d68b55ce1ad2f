#include "Utf8Text.h"

namespace kxhost {
namespace {

// The bytes a lead byte begins, and the range of the second byte it allows
// (the later ones are always 0x80 to 0xBF); 0 for a byte that leads nothing.
struct Lead {
  size_t length;
  unsigned char secondLow, secondHigh;
};

Lead leadOf(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
  if (c == 0xE0) return {3, 0xA0, 0xBF};  // no overlongs
  if (c == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
  if (c == 0xF0) return {4, 0x90, 0xBF};  // no overlongs
  if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
  if (c == 0xF4) return {4, 0x80, 0x8F};  // nothing past U+10FFFF
  return {0, 0, 0};
}

}  // namespace

Utf8Piece utf8PieceAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) return {first, 1, true};
  const Lead lead = leadOf(first);
  if (lead.length == 0) return {kReplacementCharacter, 1, false};
  char32_t character = first & (0x7F >> lead.length);
  for (size_t k = 1; k < lead.length; ++k) {
    const bool inRange =
        at + k < text.size() && (k == 1 ? byte(at + k) >= lead.secondLow && byte(at + k) <= lead.secondHigh
                                        : byte(at + k) >= 0x80 && byte(at + k) <= 0xBF);
    if (!inRange) return {kReplacementCharacter, k, false};
    character = character << 6 | (byte(at + k) & 0x3F);
  }
  return {character, lead.length, true};
}

}  // namespace kxhost
