/*
 * Lays text out as equal cells on one line, all measures being fractions of the font size.
 */
#include "TextLayout.h"

namespace kxhost::doc {
namespace {

constexpr double kCellWidth = 0.6;
constexpr double kGlyphInset = 0.05;
constexpr double kGlyphHeight = 0.7;

// Code points, with the character's first byte.
std::vector<unsigned char> characters(const std::string& utf8) {
  std::vector<unsigned char> out;
  // UTF-8 continuation bytes (10xxxxxx) are skipped, so the two bytes C3 A9 count as one
  // character.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) out.push_back(c);
  return out;
}

}  // namespace

std::vector<Box> characterBoxes(const std::string& utf8, double fontSize) {
  std::vector<Box> out;
  std::vector<unsigned char> chars = characters(utf8);
  for (size_t i = 0; i < chars.size(); ++i) {
    // A skipped character still takes up its cell: "a b" at size 10 gives boxes from 0.5 to 5.5
    // and 12.5 to 17.5.
    if (chars[i] == ' ' || chars[i] == '\t') continue;
    Box b;
    b.add((i * kCellWidth + kGlyphInset) * fontSize, 0);
    b.add(((i + 1) * kCellWidth - kGlyphInset) * fontSize, kGlyphHeight * fontSize);
    out.push_back(b);
  }
  return out;
}

Box textBox(const std::string& utf8, double fontSize) {
  Box b;
  size_t n = characters(utf8).size();
  // Empty text gives a box with no point added.
  if (n == 0) return b;
  b.add(0, 0);
  b.add(n * kCellWidth * fontSize, kGlyphHeight * fontSize);
  return b;
}

}  // namespace kxhost::doc
