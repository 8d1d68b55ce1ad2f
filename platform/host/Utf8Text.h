// UTF-8 taken apart as Unicode's replacement practice does: a well-formed
// character, or one bad sequence as long as its maximal subpart (the longest
// start of a well-formed sequence, at least one byte), which a reader shows
// as one U+FFFD. Overlongs, surrogates and code points past U+10FFFF are bad.
#pragma once
#include <cstddef>
#include <string_view>

namespace kxhost {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Piece {
  char32_t character;  // kReplacementCharacter for a bad sequence
  size_t length;       // bytes taken: 1 to 4
  bool wellFormed;
};

// The piece that starts at byte at of text (at < text.size()).
Utf8Piece utf8PieceAt(std::string_view text, size_t at);

}  // namespace kxhost
