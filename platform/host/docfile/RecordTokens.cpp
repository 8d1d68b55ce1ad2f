#include "RecordTokens.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kxhost::docfile {
namespace {

bool plain(unsigned char c) {
  return c > 0x20 && c < 0x7F && c != '%' && c != '<' && c != '>' && c != '&' && c != ']';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

const char kHex[] = "0123456789ABCDEF";

}  // namespace

std::string realWord(AIReal value) {
  char text[48];
  std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
  return text;
}

std::string textWord(std::string_view text) {
  std::string word = "s:";
  for (unsigned char c : text) {
    if (plain(c)) {
      word += char(c);
    } else {
      word += '%';
      word += kHex[c >> 4];
      word += kHex[c & 15];
    }
  }
  return word;
}

std::string bytesWord(std::string_view bytes) {
  std::string word = "x:";
  for (unsigned char c : bytes) {
    word += kHex[c >> 4];
    word += kHex[c & 15];
  }
  return word;
}

bool readReal(std::string_view word, AIReal& value) {
  // Only what the writer writes: no blanks, no words of infinity or NaN.
  if (word.empty() || word.size() > 40) return false;
  for (char c : word)
    if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'p' || c == '.' || c == '-' || c == '+'))
      return false;
  const std::string text(word);
  char* end = nullptr;
  errno = 0;
  const double d = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(d)) return false;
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
    if (i + 2 >= word.size()) return false;
    const int high = hexDigit(word[i + 1]), low = hexDigit(word[i + 2]);
    if (high < 0 || low < 0) return false;
    text += char(high * 16 + low);
    i += 2;
  }
  return true;
}

bool readBytes(std::string_view word, std::string& bytes) {
  if (word.substr(0, 2) != "x:" || word.size() % 2 != 0) return false;
  bytes.clear();
  for (size_t i = 2; i < word.size(); i += 2) {
    const int high = hexDigit(word[i]), low = hexDigit(word[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes += char(high * 16 + low);
  }
  return true;
}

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
