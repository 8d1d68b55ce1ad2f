/*
 * Finds where a character cut short by the end of a text begins, and ends the text there. UTF-8 is
 * searched near the end only, because its lead bytes can be told from continuation bytes.
 * Shift-JIS has to be walked from the start, because its second bytes can have the same values as
 * leads.
 */
#include "TextTails.h"

#include <cstring>

namespace {

// Where a UTF-8 character starting within the last bytes runs past the end:
// leads of 2 to 6 bytes in turn, each from the farthest place it can start.
size_t brokenUtf8Tail(const unsigned char* t, size_t n) {
  const unsigned char masks[] = {0xE0, 0xF0, 0xF8, 0xFC, 0xFE};
  const unsigned char leads[] = {0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
  for (size_t length = 2; length <= 6; ++length) {
    // A lead of length bytes is broken only in the last length - 1 places: for three bytes and n =
    // 5 the search starts at 3.
    size_t from = n >= length - 1 ? n - (length - 1) : 0;
    for (size_t at = from; at < n; ++at)
      if ((t[at] & masks[length - 2]) == leads[length - 2]) return at;
  }
  return n;
}

bool shiftJisLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

size_t brokenShiftJisTail(const unsigned char* t, size_t n) {
  size_t at = 0;
  while (at < n) {
    if (shiftJisLead(t[at])) {
      if (at + 1 == n) return at;
      at += 2;
    } else {
      ++at;
    }
  }
  return n;
}

// The start of the character that ends before end.
size_t characterBefore(const unsigned char* t, size_t end, AICharacterEncoding encoding) {
  if (encoding == kAIUTF8CharacterEncoding) {
    size_t at = end - 1;
    while (at > 0 && (t[at] & 0xC0) == 0x80) --at;
    return at;
  }
  size_t at = 0, last = 0;
  while (at < end) {
    last = at;
    at += shiftJisLead(t[at]) && at + 1 < end ? 2 : 1;
  }
  return last;
}

}  // namespace

unsigned char adjustMultiByteStrTail(char* text, AICharacterEncoding encoding, unsigned char ellipsis) {
  auto* t = reinterpret_cast<unsigned char*>(text);
  size_t n = std::strlen(text);
  size_t keep = n;
  if (encoding == kAIUTF8CharacterEncoding)
    keep = brokenUtf8Tail(t, n);
  else if (encoding == kAIJapaneseCharacterEncoding)
    keep = brokenShiftJisTail(t, n);
  else
    return 0;
  if (keep == n) return 0;
  // "abcd" followed by E3 81 has n = 6 and keep = 4; three dots would not fit, so keep drops to 3
  // and the text becomes "abc...". The answer is then 3, the dots not being counted. A text under
  // three bytes ends up empty, without dots.
  if (ellipsis)
    while (keep > 0 && keep + 3 > n) keep = characterBefore(t, keep, encoding);
  text[keep] = '\0';
  if (ellipsis && keep + 3 <= n) std::memcpy(text + keep, "...", 4);
  return static_cast<unsigned char>(n - keep);
}

void pStrCpy2(const unsigned char* src, unsigned char* dst) { std::memcpy(dst, src, size_t(src[0]) + 1); }
