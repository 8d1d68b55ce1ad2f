// The digits a save's names, signs and journals carry: random tokens, a
// check of bytes, and fixed-width hexadecimal numbers. Used by the save's own
// files alone, and by the home's write check for its fresh names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kxhost::filesave {

// bytes random bytes as hexadecimal digits, from the system's source.
std::string randomHex(size_t bytes);

// FNV-1a over 64 bits: a journal cut short, or filled with what a crash left,
// does not pass for whole, and two long names with one start keep apart.
class BytesCheck {
 public:
  void add(const char* bytes, size_t size) {
    for (size_t k = 0; k < size; ++k) value_ = (value_ ^ static_cast<unsigned char>(bytes[k])) * 0x100000001b3ULL;
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ULL;
};

inline constexpr size_t kHexDigits = 16;
// value as kHexDigits hexadecimal digits.
void appendHex(std::string& to, uint64_t value);
// kHexDigits hexadecimal digits of text at at, or nothing.
std::optional<uint64_t> hexAt(std::string_view text, size_t at);

}  // namespace kxhost::filesave
