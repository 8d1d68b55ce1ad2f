/*
 * Builds closed outlines as lists of anchors, each an anchor point with an in handle and an out
 * handle. The straight-sided shapes pass their points through corner, and polygon and star share
 * ring, which differs between them only in the radius it is given per corner. Coordinates are
 * computed in double and narrowed to AIReal as an anchor is made.
 */
#include "Shapes.h"

#include <cmath>
#include <numbers>

namespace kxscript {
namespace {

using kxhost::doc::PathGeometry;

// Handle length of a quarter ellipse, as a fraction of its radius.
constexpr double kKappa = 0.5522847498307936;

// Both handles sit on the anchor itself, which keeps the sides that meet there straight.
AIPathSegment corner(double x, double y) {
  AIRealPoint p{AIReal(x), AIReal(y)};
  return {p, p, p, true};
}

// Starts at 90 degrees and adds equal steps, so with y up it runs counterclockwise: count 4 and
// radius 10 about the origin give (0, 10), (-10, 0), (0, -10), (10, 0). A count of zero or less
// gives a closed path without anchors.
PathGeometry ring(double cx, double cy, int count, auto radiusOf) {
  PathGeometry g;
  g.closed = true;
  for (int i = 0; i < count; ++i) {
    double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * i / count;
    double r = radiusOf(i);
    g.segments.push_back(corner(cx + r * std::cos(angle), cy + r * std::sin(angle)));
  }
  return g;
}

}  // namespace

PathGeometry rectangle(double left, double bottom, double width, double height) {
  PathGeometry g;
  g.closed = true;
  g.segments = {corner(left, bottom), corner(left + width, bottom), corner(left + width, bottom + height),
                corner(left, bottom + height)};
  return g;
}

PathGeometry ellipse(double cx, double cy, double rx, double ry) {
  PathGeometry g;
  g.closed = true;
  // With rx 100 the handles reach about 55.23 to either side of the top and bottom anchors.
  double kx = rx * kKappa, ky = ry * kKappa;
  auto smooth = [](double x, double y, double inX, double inY, double outX, double outY) {
    return AIPathSegment{{AIReal(x), AIReal(y)}, {AIReal(inX), AIReal(inY)}, {AIReal(outX), AIReal(outY)}, false};
  };
  g.segments = {
      smooth(cx + rx, cy, cx + rx, cy - ky, cx + rx, cy + ky), smooth(cx, cy + ry, cx + kx, cy + ry, cx - kx, cy + ry),
      smooth(cx - rx, cy, cx - rx, cy + ky, cx - rx, cy - ky), smooth(cx, cy - ry, cx - kx, cy - ry, cx + kx, cy - ry)};
  return g;
}

PathGeometry polygon(double cx, double cy, int sides, double radius) {
  return ring(cx, cy, sides, [&](int) { return radius; });
}

// Even corners take the outer radius, so the first point is straight above the centre; 5 points
// make 10 corners.
PathGeometry star(double cx, double cy, int points, double outer, double inner) {
  return ring(cx, cy, 2 * points, [&](int i) { return i % 2 ? inner : outer; });
}

}  // namespace kxscript
