/*
 * Turns reals, integers, texts and raw bytes into words without blanks, and parses such words
 * back. The append functions add to the caller's string and put no separator after the word. Reals
 * are taken apart into the bits of a double and rebuilt from them, with strtod kept for other
 * spellings. A reader answers false for a bad word; readReal and readInteger then leave the output
 * alone, while readText and readBytes may already have cleared or partly filled it.
 */
#include "RecordTokens.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kxhost::docfile {
namespace {

// The bytes appendText writes as themselves and readText accepts unescaped. '%' fails because it
// starts an escape.
bool plain(unsigned char c) {
  return c > 0x20 && c < 0x7F && c != '%' && c != '<' && c != '>' && c != '&' && c != ']';
}

// Upper case only, matching kHex: readText refuses %2f but reads %2F as a slash.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

const char kHex[] = "0123456789ABCDEF";
const char kLowerHex[] = "0123456789abcdef";
constexpr uint64_t kFractionMask = (uint64_t(1) << 52) - 1;

int lowerHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Exactly the words appendReal writes for a finite real, each read to its
// bits without rounding; false for any other word.
bool readWrittenReal(std::string_view word, double& value) {
  size_t i = 0;
  const bool negative = !word.empty() && word[0] == '-';
  if (negative) ++i;
  if (word.substr(i, 3) != "0x1" && word.substr(i, 3) != "0x0") return false;
  const bool normal = word[i + 2] == '1';
  i += 3;
  uint64_t fraction = 0;
  int nibbles = 0;
  if (i < word.size() && word[i] == '.') {
    for (++i; i < word.size() && nibbles < 13 && lowerHexDigit(word[i]) >= 0; ++i, ++nibbles)
      fraction = fraction << 4 | uint64_t(lowerHexDigit(word[i]));
    // The writer stops at the last nonzero digit, so a word such as 0x1.80p+0 is refused here and
    // left to strtod.
    if (nibbles == 0 || (fraction & 15) == 0) return false;
    // Moves fewer than 13 digits up to the top of the 52-bit fraction: the 8 of 0x1.8p+0 shifts by
    // 48.
    fraction <<= 4 * (13 - nibbles);
  }
  if (word.size() - i < 3 || word[i] != 'p' || (word[i + 1] != '+' && word[i + 1] != '-')) return false;
  const bool below = word[i + 1] == '-';
  const std::string_view digits = word.substr(i + 2);
  // With at most four digits the exponent cannot overflow the int before its range is checked.
  if (digits.size() > 4 || (digits.size() > 1 && digits[0] == '0')) return false;
  int exponent = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    exponent = exponent * 10 + (c - '0');
  }
  if (below) exponent = -exponent;
  // Stays 0 for zero, taken only as p+0, and for a subnormal, taken only with exponent -1022.
  uint64_t biased = 0;
  if (normal) {
    if (exponent < -1022 || exponent > 1023) return false;
    biased = uint64_t(exponent + 1023);
  } else if (fraction != 0 ? exponent != -1022 : (exponent != 0 || below)) {
    return false;
  }
  value = std::bit_cast<double>(uint64_t(negative) << 63 | biased << 52 | fraction);
  return true;
}

}  // namespace

void appendReal(std::string& out, AIReal value) {
  const double d = value;
  char text[32];
  if (!std::isfinite(d)) {
    std::snprintf(text, sizeof text, "%a", d);
    out += text;
    return;
  }
  const uint64_t bits = std::bit_cast<uint64_t>(d);
  const int biased = int((bits >> 52) & 0x7FF);
  uint64_t fraction = bits & kFractionMask;
  char* p = text;
  if (bits >> 63) *p++ = '-';
  *p++ = '0';
  *p++ = 'x';
  // A subnormal keeps its leading 0 and the least normal exponent.
  *p++ = biased == 0 ? '0' : '1';
  const int exponent = biased != 0 ? biased - 1023 : fraction != 0 ? -1022 : 0;
  if (fraction != 0) {
    *p++ = '.';
    // Writes one digit a turn from the top and stops when no set bits remain, so trailing zeros
    // drop out. For 1.5 the fraction is an 8 and twelve zeros: one turn gives 0x1.8p+0. At shift 0
    // the mask is 0, which ends the loop after 13 digits at most.
    for (int shift = 48; fraction != 0; shift -= 4) {
      *p++ = kLowerHex[(fraction >> shift) & 15];
      fraction &= (uint64_t(1) << shift) - 1;
    }
  }
  *p++ = 'p';
  *p++ = exponent < 0 ? '-' : '+';
  p = std::to_chars(p, text + sizeof text, exponent < 0 ? -exponent : exponent).ptr;
  out.append(text, p);
}

void appendInteger(std::string& out, int64_t value) {
  char text[24];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void appendText(std::string& out, std::string_view text) {
  out += "s:";
  // Unsigned, so that a byte from 0x80 up gives a table index of 0 to 15 when shifted.
  for (unsigned char c : text) {
    if (plain(c)) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

void appendBytes(std::string& out, std::string_view bytes) {
  out += "x:";
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
}

bool readReal(std::string_view word, AIReal& value) {
  double d = 0;
  if (!readWrittenReal(word, d)) {
    // Other forms of a number, as C reads them: no blanks, no words of
    // infinity or NaN.
    if (word.empty() || word.size() > 40) return false;
    for (char c : word)
      if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'p' || c == '.' || c == '-' || c == '+'))
        return false;
    // strtod needs a terminated string, which a view does not promise.
    const std::string text(word);
    char* end = nullptr;
    d = std::strtod(text.c_str(), &end);
    // Parsing must use up the whole word, so 1.5-2 is refused although each character passed the
    // filter.
    if (end != text.c_str() + text.size() || !std::isfinite(d)) return false;
  }
  // A finite double can still become infinite in a narrower AIReal, hence the second check before
  // value is set.
  const AIReal narrowed = static_cast<AIReal>(d);
  if (!std::isfinite(narrowed)) return false;
  value = narrowed;
  return true;
}

bool readText(std::string_view word, std::string& text) {
  if (word.substr(0, 2) != "s:") return false;
  text.clear();
  for (size_t i = 2; i < word.size(); ++i) {
    if (word[i] != '%') {
      if (!plain(static_cast<unsigned char>(word[i]))) return false;
      text += word[i];
      continue;
    }
    // An escape needs both its digits inside the word; without this, a word ending in %2 would be
    // read past its end.
    if (i + 2 >= word.size()) return false;
    const int high = hexDigit(word[i + 1]), low = hexDigit(word[i + 2]);
    if (high < 0 || low < 0) return false;
    text += char(high * 16 + low);
    i += 2;
  }
  return true;
}

bool readBytes(std::string_view word, std::string& bytes) {
  // The two-character prefix keeps the length even when each byte has two digits; "x:" alone reads
  // as no bytes.
  if (word.substr(0, 2) != "x:" || word.size() % 2 != 0) return false;
  bytes.clear();
  for (size_t i = 2; i < word.size(); i += 2) {
    const int high = hexDigit(word[i]), low = hexDigit(word[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes += char(high * 16 + low);
  }
  return true;
}

// The range low to high is inclusive. Leading zeros are accepted, a plus sign is not.
bool readInteger(std::string_view word, int64_t low, int64_t high, int64_t& value) {
  if (word.empty() || word.size() > 20) return false;
  size_t i = word[0] == '-' ? 1 : 0;
  if (i == word.size()) return false;
  int64_t v = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return false;
    if (v > (INT64_MAX - 9) / 10) return false;
    v = v * 10 + (word[i] - '0');
  }
  if (word[0] == '-') v = -v;
  if (v < low || v > high) return false;
  value = v;
  return true;
}

}  // namespace kxhost::docfile
