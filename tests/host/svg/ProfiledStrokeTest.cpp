// A path with a stroke-width profile is drawn as the filled outline of its
// varying stroke: each side half the width from the path.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "document/Document.h"
#include "svg/SvgWriter.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

struct Point {
  double x, y;
};
using Loop = std::vector<Point>;

AIColor red() {
  AIColor c{};
  c.kind = kThreeColor;
  c.c.rgb = {1, 0, 0};
  return c;
}

ArtId strokedPath(Document& doc, std::vector<AIPathSegment> segments, bool closed, std::vector<AIReal> profile) {
  ArtId id;
  EXPECT_EQ(doc.newArt(kPathArt, kPlaceAboveAll, kNoArt, &id), kNoErr);
  EXPECT_EQ(doc.setGeometry(id, std::move(segments), closed), kNoErr);
  AIPathStyle s = kxhost::doc::defaultPathStyle();
  s.fillPaint = false;
  s.strokePaint = true;
  s.stroke.color = red();
  s.stroke.width = 3;
  doc.editProps(id).style = s;
  doc.editProps(id).widthProfile = std::move(profile);
  return id;
}

// The loops of the outline the drawing fills in the stroke's colour, in the
// document's coordinates (y up); none when there is no such outline.
std::vector<Loop> outline(const std::string& svg) {
  const size_t group = svg.find("class=\"stroke-profile\"");
  if (group == std::string::npos) return {};
  const size_t at = svg.find("<path d=\"", svg.find("<path d=\"", group) + 1);
  const size_t end = svg.find('"', at + 9);
  if (svg.find("fill=\"#ff0000\"", end) != end + 2) return {};
  std::istringstream d(svg.substr(at + 9, end - at - 9));
  std::vector<Loop> loops;
  std::string word;
  while (d >> word) {
    if (word == "Z") continue;
    if (word[0] == 'M') loops.emplace_back();
    Point p{std::stod(word.substr(1)), 0};
    d >> p.y;
    p.y = -p.y;
    loops.back().push_back(p);
  }
  return loops;
}

// A straight line, its handles at the thirds, from width 2 to width 10: both
// sides run straight from half of one to half of the other.
TEST(ProfiledStroke, DrawsTheOutlineOfAWidthThatGrowsAlongALine) {
  Document doc;
  strokedPath(doc, {{{0, 0}, {0, 0}, {100.0 / 3, 0}, false}, {{100, 0}, {200.0 / 3, 0}, {100, 0}, false}}, false,
              {2, 10});
  const std::string svg = kxhost::documentSvg(doc);
  const std::vector<Loop> loops = outline(svg);
  ASSERT_EQ(loops.size(), 1u) << svg;
  const Loop& l = loops[0];
  ASSERT_GE(l.size(), 4u);
  EXPECT_NEAR(l.front().x, 0, 1e-3);
  EXPECT_NEAR(l.front().y, 1, 1e-3);
  EXPECT_NEAR(l.back().x, 0, 1e-3);
  EXPECT_NEAR(l.back().y, -1, 1e-3);
  bool widest = false;
  for (const Point& p : l) {
    EXPECT_GE(p.x, -1e-3);
    EXPECT_LE(p.x, 100 + 1e-3);
    EXPECT_NEAR(std::abs(p.y), 1 + p.x / 25, 2e-3) << p.x << " " << p.y;
    widest |= std::abs(p.x - 100) < 1e-3 && std::abs(std::abs(p.y) - 5) < 1e-3;
  }
  EXPECT_TRUE(widest);
  EXPECT_EQ(svg.find("stroke-width"), std::string::npos) << "no stroke of the style's width";
}

// Where a handle lies on its anchor the curve's direction there is the
// chord's: the ends are as wide as the profile says, not pinched.
TEST(ProfiledStroke, TakesTheDirectionAtAnAnchorWithoutHandlesFromTheChord) {
  Document doc;
  strokedPath(doc, {{{0, 0}, {0, 0}, {0, 0}, true}, {{100, 0}, {100, 0}, {100, 0}, true}}, false, {2, 10});
  const std::vector<Loop> loops = outline(kxhost::documentSvg(doc));
  ASSERT_EQ(loops.size(), 1u);
  const Loop& l = loops[0];
  const size_t half = l.size() / 2;
  ASSERT_EQ(l.size(), 2 * half);
  EXPECT_NEAR(l[0].x, 0, 1e-3);
  EXPECT_NEAR(l[0].y, 1, 1e-3);
  EXPECT_NEAR(l[half - 1].x, 100, 1e-3);
  EXPECT_NEAR(l[half - 1].y, 5, 1e-3);
  EXPECT_NEAR(l[half].y, -5, 1e-3);
  EXPECT_NEAR(l.back().y, -1, 1e-3);
}

// A closed path gives two loops, outside and inside, wound against each
// other.
TEST(ProfiledStroke, DrawsAClosedPathAsABandOfTwoLoops) {
  Document doc;
  const double k = 0.5522847498 * 50;
  strokedPath(doc,
              {{{50, 0}, {50, -k}, {50, k}, true},
               {{0, 50}, {k, 50}, {-k, 50}, true},
               {{-50, 0}, {-50, k}, {-50, -k}, true},
               {{0, -50}, {-k, -50}, {k, -50}, true}},
              true, {8, 8, 8, 8});
  const std::vector<Loop> loops = outline(kxhost::documentSvg(doc));
  ASSERT_EQ(loops.size(), 2u);
  auto area = [](const Loop& l) {
    double a = 0;
    for (size_t i = 0; i < l.size(); ++i) a += l[i].x * l[(i + 1) % l.size()].y - l[(i + 1) % l.size()].x * l[i].y;
    return a / 2;
  };
  for (const Loop& l : loops) {
    const double radius = std::hypot(l[0].x, l[0].y);
    EXPECT_TRUE(std::abs(radius - 46) < 0.05 || std::abs(radius - 54) < 0.05) << radius;
    for (const Point& p : l) EXPECT_NEAR(std::hypot(p.x, p.y), radius, 0.1);
  }
  EXPECT_LT(area(loops[0]) * area(loops[1]), 0) << "the loops wind against each other";
}

// Wherever the path's reals are finite so is its drawing: near the largest
// real the curve's differences overflow, yet every point of the outline is a
// number, within the largest real, on the side of the path it belongs to.
TEST(ProfiledStroke, StaysFiniteAtTheLargestReal) {
  constexpr AIReal kMax = std::numeric_limits<AIReal>::max();
  struct Case {
    const char* what;
    std::vector<AIPathSegment> segments;
    std::vector<AIReal> profile;
  };
  const Case cases[] = {
      {"a line across the whole plane",
       {{{-kMax, 0}, {-kMax, 0}, {-kMax, 0}, true}, {{kMax, 0}, {kMax, 0}, {kMax, 0}, true}},
       {2, 10}},
      {"a curve whose handles reach the far side",
       {{{-kMax, -kMax}, {-kMax, -kMax}, {kMax, -kMax}, false}, {{kMax, kMax}, {-kMax, kMax}, {kMax, kMax}, false}},
       {4, 4}},
      {"a line at the edge, the widest stroke",
       {{{kMax, -kMax}, {kMax, -kMax}, {kMax, -kMax}, true}, {{kMax, kMax}, {kMax, kMax}, {kMax, kMax}, true}},
       {kMax, kMax}},
  };
  for (const Case& c : cases) {
    Document doc;
    strokedPath(doc, c.segments, false, c.profile);
    const std::string svg = kxhost::documentSvg(doc);
    EXPECT_EQ(svg.find("nan"), std::string::npos) << c.what << "\n" << svg;
    EXPECT_EQ(svg.find("inf"), std::string::npos) << c.what << "\n" << svg;
    const std::vector<Loop> loops = outline(svg);
    ASSERT_EQ(loops.size(), 1u) << c.what << "\n" << svg;
    ASSERT_EQ(loops[0].size(), 2u * 17) << c.what;
    for (const Point& p : loops[0]) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.what;
      EXPECT_LE(std::abs(p.x), kMax) << c.what;
      EXPECT_LE(std::abs(p.y), kMax) << c.what;
    }
  }
  // The line across the plane: its sides one above it, one below.
  Document doc;
  strokedPath(doc, cases[0].segments, false, cases[0].profile);
  const Loop side = outline(kxhost::documentSvg(doc))[0];
  EXPECT_NEAR(side[0].y, 1, 1e-9);
  EXPECT_NEAR(side[16].y, 5, 1e-9);
  EXPECT_NEAR(side[17].y, -5, 1e-9);
  EXPECT_NEAR(side[33].y, -1, 1e-9);
}

// Without a profile of one width an anchor the stroke is the style's.
TEST(ProfiledStroke, APathWithoutAWholeProfileKeepsItsStroke) {
  Document doc;
  strokedPath(doc, {{{0, 0}, {0, 0}, {0, 0}, true}, {{100, 0}, {100, 0}, {100, 0}, true}}, false, {2});
  const std::string svg = kxhost::documentSvg(doc);
  EXPECT_TRUE(outline(svg).empty());
  EXPECT_NE(svg.find("stroke=\"#ff0000\" stroke-width=\"3\""), std::string::npos) << svg;
}

}  // namespace
