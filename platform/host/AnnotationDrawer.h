// The drawer of one annotation pass. It draws nothing: it keeps every call, to
// be read back as lines of text ("fill rect (10, 20, 40, 32)"). The calls are
// kept as numbers and written out only when read, and a drawer cleared for the
// next pass keeps its storage, so a pass costs no formatting and, once warm,
// no allocation. Text takes 6 pixels a character and 12 pixels of height, from
// its top-left point.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "AIAnnotatorDrawer.h"

namespace kxhost {

class AnnotationDrawer {
 public:
  void setColor(const AIRGBColor& color);
  void setLineWidth(AIReal width);
  void setFontPreset(int32_t preset);
  AIRect textBounds(std::string_view text, const AIPoint& at);
  void fillRect(const AIRect& rect);
  void drawTextAligned(std::string_view text, int32_t horizontal, int32_t vertical, const AIRect& rect);
  void drawBeziers(const AIPoint* points, int32_t pieceCount, bool fill);

  // Each call as a line, in the order they were made.
  std::vector<std::string> calls() const;
  bool empty() const { return calls_.empty(); }
  void clear();

 private:
  enum class Kind : uint8_t { color, lineWidth, fontPreset, textBounds, fillRect, textAligned, beziers };
  struct Call {
    Kind kind;
    bool fill = false;
    int32_t first = 0;   // font preset, horizontal alignment, piece count
    int32_t second = 0;  // vertical alignment
    AIReal width = 0;
    AIRGBColor color{};
    AIPoint at{};
    AIRect rect{};
    size_t from = 0;  // into texts_ or points_
    size_t size = 0;
  };
  std::string textOf(const Call& call) const;
  std::string describe(const Call& call) const;

  std::vector<Call> calls_;
  std::string texts_;
  std::vector<AIPoint> points_;
};

std::string describeRect(const AIRect& rect);

}  // namespace kxhost
