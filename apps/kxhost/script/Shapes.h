// The closed shapes a script can draw, as path geometry in points with y up.
#pragma once
#include "document/ArtNode.h"

namespace kxscript {

kxhost::doc::PathGeometry rectangle(double left, double bottom, double width, double height);
// Four smooth anchors: right, top, left and bottom.
kxhost::doc::PathGeometry ellipse(double cx, double cy, double rx, double ry);
// The first corner straight above the centre, then counterclockwise.
kxhost::doc::PathGeometry polygon(double cx, double cy, int sides, double radius);
// Points on the outer radius alternating with dents on the inner one.
kxhost::doc::PathGeometry star(double cx, double cy, int points, double outer, double inner);

}  // namespace kxscript
