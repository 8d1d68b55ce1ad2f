#include "SvgNumber.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kxhost {
namespace {

// The thousandths of |v| rounded half to even on its exact binary value, for
// |v| below 2^53, where they fit 64 bits.
uint64_t thousandths(double v) {
  const uint64_t bits = std::bit_cast<uint64_t>(v);
  const int biased = int((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
  const uint64_t significand = biased == 0 ? fraction : fraction | uint64_t(1) << 52;
  // |v| = significand / 2^shift.
  const int shift = 1075 - (biased == 0 ? 1 : biased);
  const unsigned __int128 scaled = (unsigned __int128)significand * 1000;
  if (shift == 0) return uint64_t(scaled);
  if (shift >= 127) return 0;
  const uint64_t whole = uint64_t(scaled >> shift);
  const unsigned __int128 rest = scaled & (((unsigned __int128)1 << shift) - 1);
  const unsigned __int128 half = (unsigned __int128)1 << (shift - 1);
  return whole + (rest > half || (rest == half && (whole & 1)));
}

}  // namespace

void appendSvgNumber(std::string& out, double v) {
  if (std::fabs(v) < 5e-4) {
    out += '0';
    return;
  }
  char text[DBL_MAX_10_EXP + 8];
  char* end = text;
  if (std::fabs(v) < 0x1p53) {
    const uint64_t t = thousandths(v);
    if (std::signbit(v)) *end++ = '-';
    end = std::to_chars(end, text + sizeof text, t / 1000).ptr;
    const unsigned decimals = unsigned(t % 1000);
    *end++ = '.';
    *end++ = char('0' + decimals / 100);
    *end++ = char('0' + decimals / 10 % 10);
    *end++ = char('0' + decimals % 10);
  } else {
    // Whole numbers, or no number at all: written out in full.
    end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 3).ptr;
  }
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  out.append(text, end);
}

}  // namespace kxhost
