// Text helpers shared by the core: UTF-8 detection, Shift-JIS and UTF-8
// conversion through the host, and length-prefixed strings.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "AITypes.h"

// True when the first byte of 0x80 or more starts a well-formed UTF-8 sequence
// lying wholly inside the text. Plain ASCII and texts under two bytes are not UTF-8.
bool isUTF8String(const char* text);

// Converts text in place from Shift-JIS to UTF-8, at most capacity bytes (the
// buffer holds one more for the terminator). Output that does not fit is cut at
// a character boundary. Any other error of the host's conversion is answered,
// the text left as it was.
[[nodiscard]] AIErr ShiftJIS_To_UTF8(char* text, unsigned long capacity);
// Converts every byte of text, NUL bytes too, from Shift-JIS to UTF-8 in place,
// whatever its length. An error of the host's conversion is answered, the text
// left as it was.
[[nodiscard]] AIErr ShiftJIS_To_UTF8(std::string& text);

// Converts text in place from UTF-8 to Shift-JIS. With keepIfUnmappable, a
// character without a mapping leaves the text unchanged and answers
// kCantMapCharErr; otherwise the text ends before that character. Any other
// error is answered, the text left as it was.
[[nodiscard]] AIErr UTF8_To_ShiftJIS_IfCanMap(char* text, bool keepIfUnmappable);

// C string to length-prefixed string in place; null (text unchanged) for 256
// bytes or more.
char* SUctopstr(char* text);
// Length-prefixed string to C string in place.
char* SUptocstr(unsigned char* text);

// The longest prefix of text of at most limit bytes that does not end inside a
// UTF-8 sequence.
size_t utf8_prefix_length(std::string_view text, size_t limit);
