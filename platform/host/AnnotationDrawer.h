// The drawer of one annotation pass. It draws nothing: it writes every call as
// a line of text ("fill rect (10, 20, 40, 32)"), so that what was drawn can be
// read back. Text takes 6 pixels a character and 12 pixels of height, from its
// top-left point.
#pragma once
#include <string>
#include <vector>

#include "AIAnnotatorDrawer.h"

namespace kxhost {

class AnnotationDrawer {
 public:
  void setColor(const AIRGBColor& color);
  void setLineWidth(AIReal width);
  void setFontPreset(int32_t preset);
  AIRect textBounds(const std::string& text, const AIPoint& at);
  void fillRect(const AIRect& rect);
  void drawTextAligned(const std::string& text, int32_t horizontal, int32_t vertical, const AIRect& rect);
  void drawBeziers(const AIPoint* points, int32_t pieceCount, bool fill);

  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};

std::string describeRect(const AIRect& rect);

}  // namespace kxhost
