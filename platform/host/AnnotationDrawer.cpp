#include "AnnotationDrawer.h"

#include <cstdio>

namespace kxhost {
namespace {

constexpr int32_t kCharacterWidth = 6;
constexpr int32_t kTextHeight = 12;

int32_t characterCount(const std::string& utf8) {
  int32_t count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

std::string point(const AIPoint& p) { return "(" + std::to_string(p.h) + ", " + std::to_string(p.v) + ")"; }

}  // namespace

std::string describeRect(const AIRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

void AnnotationDrawer::setColor(const AIRGBColor& c) {
  calls_.push_back("color " + std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue));
}

void AnnotationDrawer::setLineWidth(AIReal width) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(width));
  calls_.push_back(std::string("line width ") + text);
}

void AnnotationDrawer::setFontPreset(int32_t preset) { calls_.push_back("font preset " + std::to_string(preset)); }

AIRect AnnotationDrawer::textBounds(const std::string& text, const AIPoint& at) {
  AIRect bounds{at.h, at.v, at.h + kCharacterWidth * characterCount(text), at.v + kTextHeight};
  calls_.push_back("text bounds \"" + text + "\" at " + point(at) + " = " + describeRect(bounds));
  return bounds;
}

void AnnotationDrawer::fillRect(const AIRect& rect) { calls_.push_back("fill rect " + describeRect(rect)); }

void AnnotationDrawer::drawTextAligned(const std::string& text, int32_t horizontal, int32_t vertical,
                                       const AIRect& rect) {
  calls_.push_back("text \"" + text + "\" aligned " + std::to_string(horizontal) + " " + std::to_string(vertical) +
                   " in " + describeRect(rect));
}

void AnnotationDrawer::drawBeziers(const AIPoint* points, int32_t pieceCount, bool fill) {
  std::string line = std::string(fill ? "filled" : "outline") + " of " + std::to_string(pieceCount) + " pieces";
  for (int32_t i = 0; i < 3 * pieceCount + 1; ++i) line += " " + point(points[i]);
  calls_.push_back(line);
}

}  // namespace kxhost
