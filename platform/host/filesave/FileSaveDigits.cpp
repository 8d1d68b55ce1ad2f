/*
 * Makes random hexadecimal tokens, and writes and reads numbers of fixed width: hexAt reads back
 * what appendHex wrote.
 */
#include "FileSaveDigits.h"

#include <charconv>
#include <random>

namespace kxhost::filesave {

std::string randomHex(size_t bytes) {
  std::random_device source;
  std::string hex;
  while (hex.size() < 2 * bytes) {
    const uint32_t random = source();
    for (int shift = 28; shift >= 0 && hex.size() < 2 * bytes; shift -= 4) hex += "0123456789abcdef"[(random >> shift) & 0xf];
  }
  return hex;
}

std::optional<uint64_t> hexAt(std::string_view text, size_t at) {
  // at is checked first, since the unsigned subtraction would wrap where it lies past the end.
  if (at > text.size() || text.size() - at < kHexDigits) return std::nullopt;
  uint64_t value = 0;
  const char* const first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + kHexDigits, value, 16);
  // from_chars stops without an error at the first character that is no digit, so its end must be
  // checked too.
  if (error != std::errc() || end != first + kHexDigits) return std::nullopt;
  return value;
}

void appendHex(std::string& to, uint64_t value) {
  char digits[kHexDigits];
  for (size_t k = kHexDigits; k-- > 0; value >>= 4) digits[k] = "0123456789abcdef"[value & 0xf];
  to.append(digits, kHexDigits);
}

}  // namespace kxhost::filesave
