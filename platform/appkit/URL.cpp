/*
 * Converts paths to file addresses byte by byte and back, so any byte in a path, including those
 * of multi-byte characters, survives the round trip. Encoding escapes all but a fixed ASCII set;
 * decoding accepts either case of hex digit and is lenient about malformed escapes.
 */
#include "URL.h"

namespace appkit {

namespace {

constexpr std::string_view kFileScheme = "file://";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string fileURLWithPath(const std::filesystem::path& path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string url(kFileScheme);
  // The byte must be unsigned: a negative char would make c >> 4 a negative index into kHex. A
  // space, 0x20, becomes "%20".
  for (unsigned char c : path.string()) {
    if (unreserved(c)) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

std::optional<std::filesystem::path> pathOfFileURL(std::string_view url) {
  if (!url.starts_with(kFileScheme)) return std::nullopt;
  std::string_view text = url.substr(kFileScheme.size());
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie within the text. An incomplete or non-hex escape such as "%4" at the
    // end or "%zz" is copied unchanged.
    int high = text[i] == '%' && i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
    int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, the code of "/".
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return std::filesystem::path(out);
}

}  // namespace appkit
