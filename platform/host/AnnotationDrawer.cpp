/*
 * Records the calls of a drawing pass and turns them into text on request. Each drawing method
 * appends one record to calls_. Text and curve points go into the shared buffers texts_ and
 * points_, and the record keeps only an offset and a size into them. calls() later walks the
 * records in order and has describe() format each one. The three containers therefore belong
 * together and are emptied together.
 */
#include "AnnotationDrawer.h"

#include <cstdio>

namespace kxhost {
namespace {

constexpr int32_t kCharacterWidth = 6;
constexpr int32_t kTextHeight = 12;

// Counts every byte that is not a UTF-8 continuation byte (binary 10xxxxxx), so a multi-byte
// character counts once: for C3 A9, C3 is counted and A9 is skipped, giving 1.
int32_t characterCount(std::string_view utf8) {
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

void AnnotationDrawer::setColor(const AIRGBColor& c) { calls_.push_back({.kind = Kind::color, .color = c}); }

void AnnotationDrawer::setLineWidth(AIReal width) { calls_.push_back({.kind = Kind::lineWidth, .width = width}); }

void AnnotationDrawer::setFontPreset(int32_t preset) { calls_.push_back({.kind = Kind::fontPreset, .first = preset}); }

AIRect AnnotationDrawer::textBounds(std::string_view text, const AIPoint& at) {
  // Five characters at (10, 20) give right = 10 + 6 * 5 = 40 and bottom = 20 + 12 = 32.
  AIRect bounds{at.h, at.v, at.h + kCharacterWidth * characterCount(text), at.v + kTextHeight};
  // The offset is the buffer's length before the append, so the record has to be made first. The
  // size is in bytes, not characters, because textOf() cuts by bytes.
  calls_.push_back({.kind = Kind::textBounds, .at = at, .rect = bounds, .from = texts_.size(), .size = text.size()});
  texts_ += text;
  return bounds;
}

void AnnotationDrawer::fillRect(const AIRect& rect) { calls_.push_back({.kind = Kind::fillRect, .rect = rect}); }

void AnnotationDrawer::drawTextAligned(std::string_view text, int32_t horizontal, int32_t vertical,
                                       const AIRect& rect) {
  calls_.push_back({.kind = Kind::textAligned,
                    .first = horizontal,
                    .second = vertical,
                    .rect = rect,
                    .from = texts_.size(),
                    .size = text.size()});
  texts_ += text;
}

void AnnotationDrawer::drawBeziers(const AIPoint* points, int32_t pieceCount, bool fill) {
  // Neighbouring pieces share an end point: 2 pieces take 3 * 2 + 1 = 7 points. The count is
  // widened before multiplying so that a large one does not overflow 32 bits, and it must not be
  // negative.
  const size_t count = 3 * size_t(pieceCount) + 1;
  calls_.push_back({.kind = Kind::beziers, .fill = fill, .first = pieceCount, .from = points_.size(), .size = count});
  // The points are copied, so the caller's array need not outlive the call.
  points_.insert(points_.end(), points, points + count);
}

void AnnotationDrawer::clear() {
  calls_.clear();
  texts_.clear();
  points_.clear();
}

std::vector<std::string> AnnotationDrawer::calls() const {
  std::vector<std::string> lines;
  lines.reserve(calls_.size());
  for (const Call& call : calls_) lines.push_back(describe(call));
  return lines;
}

std::string AnnotationDrawer::textOf(const Call& call) const { return texts_.substr(call.from, call.size); }

std::string AnnotationDrawer::describe(const Call& call) const {
  switch (call.kind) {
    case Kind::color:
      return "color " + std::to_string(call.color.red) + " " + std::to_string(call.color.green) + " " +
             std::to_string(call.color.blue);
    case Kind::lineWidth: {
      char width[32];
      // %g drops trailing zeros: 1.0 is written as "1" and 0.5 as "0.5".
      std::snprintf(width, sizeof width, "%g", static_cast<double>(call.width));
      return std::string("line width ") + width;
    }
    case Kind::fontPreset:
      return "font preset " + std::to_string(call.first);
    case Kind::textBounds:
      return "text bounds \"" + textOf(call) + "\" at " + point(call.at) + " = " + describeRect(call.rect);
    case Kind::fillRect:
      return "fill rect " + describeRect(call.rect);
    case Kind::textAligned:
      return "text \"" + textOf(call) + "\" aligned " + std::to_string(call.first) + " " +
             std::to_string(call.second) + " in " + describeRect(call.rect);
    case Kind::beziers: {
      std::string line = std::string(call.fill ? "filled" : "outline") + " of " + std::to_string(call.first) + " pieces";
      for (size_t i = 0; i < call.size; ++i) line += " " + point(points_[call.from + i]);
      return line;
    }
  }
  return {};
}

}  // namespace kxhost
