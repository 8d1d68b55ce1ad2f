/*
 * Reads the pixel size from a PNG header and returns it only after a walk over the following
 * chunks reaches an empty end chunk. Reader advances without checking bounds itself, so has() must
 * cover the bytes before they are read or skipped.
 */
#include "PNGData.h"

#include <cstring>

namespace appkit {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kLargestValue = 0x7FFFFFFF;  // lengths and sizes are 31-bit

class Reader {
 public:
  Reader(const uint8_t* bytes, size_t length) : bytes_(bytes), length_(length) {}
  // Written as a subtraction because position_ + n could overflow. It relies on position_ never
  // passing length_.
  bool has(size_t n) const { return n <= length_ - position_; }
  // Most significant byte first: 00 00 01 00 gives 256.
  uint32_t u32() {
    const uint8_t* p = bytes_ + position_;
    position_ += 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  }
  // Moves past the four bytes whether or not they match.
  bool type(const char (&name)[5]) {
    const bool same = std::memcmp(bytes_ + position_, name, 4) == 0;
    position_ += 4;
    return same;
  }
  void skip(size_t n) { position_ += n; }

 private:
  const uint8_t* bytes_;
  size_t length_;
  size_t position_ = 0;
};

}  // namespace

std::optional<Size> pngSize(const uint8_t* bytes, size_t length) {
  if (!bytes || length < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
    return std::nullopt;
  Reader in(bytes + sizeof kSignature, length - sizeof kSignature);
  // Asks at once for the length and type (8), the header data (13) and the CRC (4), which covers
  // the reads and the skip down to the loop.
  if (!in.has(8 + 13 + 4) || in.u32() != 13 || !in.type("IHDR")) return std::nullopt;
  const uint32_t width = in.u32(), height = in.u32();
  if (width == 0 || height == 0 || width > kLargestValue || height > kLargestValue) return std::nullopt;
  in.skip(5 + 4);  // depth, colour type, methods; CRC
  while (in.has(8)) {
    const uint32_t chunk = in.u32();
    // With this limit, adding 4 below cannot overflow even a 32-bit size_t.
    if (chunk > kLargestValue) return std::nullopt;
    const bool end = in.type("IEND");
    if (!in.has(size_t(chunk) + 4)) return std::nullopt;
    if (end) return chunk == 0 ? std::optional<Size>(Size{double(width), double(height)}) : std::nullopt;
    in.skip(size_t(chunk) + 4);
  }
  // The bytes ran out before an end chunk.
  return std::nullopt;
}

}  // namespace appkit
