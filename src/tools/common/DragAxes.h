// The two axes of a Warp or Wave drag: the drag moves points across (v for a
// vertical drag), by a profile of their position along (h). The horizontal
// twins exchange them.
#pragma once
#include "AITypes.h"

struct VerticalDrag {
  static AIReal& along(AIRealPoint& p) { return p.h; }
  static AIReal& across(AIRealPoint& p) { return p.v; }
  static AIReal alongLow(const AIRealRect& r) { return r.left; }
  static AIReal alongHigh(const AIRealRect& r) { return r.right; }
  static AIReal acrossLow(const AIRealRect& r) { return r.bottom; }
  static AIReal acrossHigh(const AIRealRect& r) { return r.top; }
};

struct HorizontalDrag {
  static AIReal& along(AIRealPoint& p) { return p.v; }
  static AIReal& across(AIRealPoint& p) { return p.h; }
  static AIReal alongLow(const AIRealRect& r) { return r.bottom; }
  static AIReal alongHigh(const AIRealRect& r) { return r.top; }
  static AIReal acrossLow(const AIRealRect& r) { return r.left; }
  static AIReal acrossHigh(const AIRealRect& r) { return r.right; }
};
