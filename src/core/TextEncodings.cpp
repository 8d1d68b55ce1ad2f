/*
 * Converts text between Shift-JIS and UTF-8 through the host's encoding suite, tests text for
 * UTF-8, and turns C strings into length-prefixed ones and back. Each conversion writes to a
 * separate buffer and replaces the caller's text only once the result is accepted, which is what
 * keeps the text whole after an error. Without the encoding suite the conversions answer kNoErr
 * and change nothing.
 */
#include "TextEncodings.h"

#include <cstring>
#include <vector>

#include "AIErrors.h"
#include "framework/Suites.h"

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the sequence a lead byte starts (2..6), or 0 when it starts none.
size_t sequenceLength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  if ((lead & 0xFC) == 0xF8) return 5;
  if ((lead & 0xFE) == 0xFC) return 6;
  return 0;
}

}  // namespace

bool isUTF8String(const char* text) {
  if (!text) return false;
  const size_t length = std::strlen(text);
  if (length < 2) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  size_t i = 0;
  while (i < length && bytes[i] < 0x80) ++i;
  if (i == length) return false;
  const size_t n = sequenceLength(bytes[i]);
  // A stray continuation byte gives n = 0. A sequence cut off by the end is refused as well: E3 as
  // the second to last byte needs three bytes and finds two.
  if (n == 0 || i + n > length) return false;
  for (size_t k = 1; k < n; ++k)
    if (!isContinuation(bytes[i + k])) return false;
  return true;
}

size_t utf8_prefix_length(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  // text[cut] is the first byte left out, and it exists because the text is longer than limit.
  // With E3 81 82 and a limit of 2, cut steps from 2 to 0 and the prefix is empty.
  size_t cut = limit;
  while (cut > 0 && isContinuation(static_cast<unsigned char>(text[cut]))) --cut;
  return cut;
}

namespace {

// The bytes of text, up to capacity of them, cut at a character boundary
// where the conversion gives more ('Shrt').
[[nodiscard]] AIErr shiftJISToUTF8(std::string_view text, size_t capacity, std::string& out) {
  out.assign(capacity + 1, '\0');
  size_t written = 0;
  const AIErr err = sAICharacterEncoding->ConvertBuffer(text.data(), text.size(), kAIJapaneseCharacterEncoding,
                                                        out.data(), capacity, kAIUTF8CharacterEncoding, &written, true);
  // Output that was too short still holds whole characters worth keeping, so this one error counts
  // as success.
  if (err && err != kOutputTooShortErr) return err;
  out.resize(written > capacity ? capacity : written);
  return kNoErr;
}

// A Shift-JIS character is one or two bytes, and none takes more than three in UTF-8.
constexpr size_t kUTF8BytesPerShiftJISByte = 3;

}  // namespace

AIErr ShiftJIS_To_UTF8(char* text, unsigned long capacity) {
  if (!text || !sAICharacterEncoding) return kNoErr;
  std::string out;
  if (AIErr err = shiftJISToUTF8(text, capacity, out)) return err;
  std::memcpy(text, out.data(), out.size());
  text[out.size()] = '\0';
  return kNoErr;
}

AIErr ShiftJIS_To_UTF8(std::string& text) {
  if (!sAICharacterEncoding) return kNoErr;
  std::string out;
  if (AIErr err = shiftJISToUTF8(text, text.size() * kUTF8BytesPerShiftJISByte, out)) return err;
  text = std::move(out);
  return kNoErr;
}

AIErr UTF8_To_ShiftJIS_IfCanMap(char* text, bool keepIfUnmappable) {
  if (!text || !sAICharacterEncoding) return kNoErr;
  const size_t length = std::strlen(text);
  std::vector<char> out(length + 1);
  size_t written = 0;
  // An output of length bytes is enough, since no character takes more bytes in Shift-JIS than in
  // UTF-8; a kanji of three bytes shrinks to two.
  const AIErr err = sAICharacterEncoding->ConvertBuffer(text, length, kAIUTF8CharacterEncoding, out.data(), length,
                                                        kAIJapaneseCharacterEncoding, &written, true);
  if (err && (err != kCantMapCharErr || keepIfUnmappable)) return err;
  std::memcpy(text, out.data(), written);
  text[written] = '\0';
  return kNoErr;
}

char* SUctopstr(char* text) {
  if (!text) return nullptr;
  const size_t length = std::strlen(text);
  if (length >= 256) return nullptr;
  // The ranges overlap, hence memmove. The last byte lands where the terminator stood, so the
  // buffer needs no extra room: "abc" becomes 3, a, b, c.
  std::memmove(text + 1, text, length);
  text[0] = static_cast<char>(length);
  return text;
}

char* SUptocstr(unsigned char* text) {
  if (!text) return nullptr;
  // The length must be read before the move overwrites it.
  const size_t length = text[0];
  std::memmove(text, text + 1, length);
  text[length] = '\0';
  return reinterpret_cast<char*>(text);
}
