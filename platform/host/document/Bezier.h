// The host's own cubic Bezier geometry, for bounds and drawing.
#pragma once
#include <limits>

#include "AITypes.h"

namespace kxhost::doc {

struct Point {
  double x, y;
};

struct Box {
  double left = std::numeric_limits<double>::infinity();
  double bottom = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();
  double top = -std::numeric_limits<double>::infinity();

  bool empty() const { return left > right; }
  void add(double x, double y);
  void add(const Box& other);
  void outset(double distance);
  // Zero for an empty box.
  AIRealRect rect() const;
};

Point bezierPoint(const Point p[4], double t);
// The tight bounds of the curve: its ends and the extrema between them.
Box bezierBounds(const Point p[4]);

}  // namespace kxhost::doc
