// The closed shapes of scripts.
#include <gtest/gtest.h>

#include <cmath>

#include "document/ArtNode.h"
#include "document/Bezier.h"
#include "script/Shapes.h"

namespace {

using kxhost::doc::Box;
using kxhost::doc::PathGeometry;

// Joins the bounds of each cubic piece, so a handle lying outside the curve need not widen the
// result as a box of raw points would.
Box tightBounds(const PathGeometry& g) {
  Box box;
  for (size_t i = 0; i < g.segments.size(); ++i) {
    const AIPathSegment& a = g.segments[i];
    // The modulo pairs the last segment with the first, so the closing piece counts too; the path
    // is taken as closed without reading its flag.
    const AIPathSegment& b = g.segments[(i + 1) % g.segments.size()];
    kxhost::doc::Point p[4] = {{a.p.h, a.p.v}, {a.out.h, a.out.v}, {b.in.h, b.in.v}, {b.p.h, b.p.v}};
    box.add(kxhost::doc::bezierBounds(p));
  }
  return box;
}

TEST(Shapes, AnEllipseFillsItsBoxExactly) {
  PathGeometry g = kxscript::ellipse(10, 20, 30, 5);
  ASSERT_EQ(g.segments.size(), 4u);
  EXPECT_TRUE(g.closed);
  // Centre (10, 20) with radii 30 and 5 gives 10 ± 30 across and 20 ± 5 up.
  Box b = tightBounds(g);
  EXPECT_NEAR(b.left, -20, 1e-9);
  EXPECT_NEAR(b.right, 40, 1e-9);
  EXPECT_NEAR(b.bottom, 15, 1e-9);
  EXPECT_NEAR(b.top, 25, 1e-9);
  // A quarter arc's middle lies on the circle within the usual 0.03 %.
  kxhost::doc::Point quarter[4] = {{1, 0}, {1, 0.5522847498}, {0.5522847498, 1}, {0, 1}};
  // At 0.5 both coordinates are (1 + 3 + 3 × 0.5523) / 8, about 0.7071, hence a distance of 1.
  kxhost::doc::Point mid = kxhost::doc::bezierPoint(quarter, 0.5);
  EXPECT_NEAR(std::hypot(mid.x, mid.y), 1, 3e-4);
}

TEST(Shapes, PolygonsAndStarsStartStraightAboveTheCentre) {
  PathGeometry hexagon = kxscript::polygon(0, 0, 6, 10);
  ASSERT_EQ(hexagon.segments.size(), 6u);
  EXPECT_NEAR(hexagon.segments[0].p.h, 0, 1e-9);
  EXPECT_NEAR(hexagon.segments[0].p.v, 10, 1e-9);
  PathGeometry star = kxscript::star(0, 0, 5, 10, 4);
  // Five tips alternate with five inner points, so index 1 has the inner radius 4.
  ASSERT_EQ(star.segments.size(), 10u);
  EXPECT_NEAR(std::hypot(star.segments[1].p.h, star.segments[1].p.v), 4, 1e-9);
  EXPECT_LT(star.segments[1].p.h, 0);  // counterclockwise
}

TEST(Shapes, ARectangleRunsFromItsBottomLeftCorner) {
  PathGeometry r = kxscript::rectangle(1, 2, 3, 4);
  ASSERT_EQ(r.segments.size(), 4u);
  EXPECT_EQ(r.segments[0].p.h, 1);
  // Index 2 is the opposite corner: 1 + 3 and 2 + 4.
  EXPECT_EQ(r.segments[2].p.h, 4);
  EXPECT_EQ(r.segments[2].p.v, 6);
  EXPECT_TRUE(r.segments[0].corner);
}

}  // namespace
