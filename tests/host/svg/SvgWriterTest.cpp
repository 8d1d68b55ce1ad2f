// The document as SVG: a small document using every style feature, against
// the file it must give (set KX_UPDATE_GOLDEN=1 to write the file anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AIPaintStyle.h"
#include "document/Document.h"
#include "svg/SvgWriter.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

// Builds documents in memory, writes them with documentSvg and checks the text: one large document
// against a stored file, and small ones for stacking order, the flipped y axis and guides.
// SmallDocument's helpers add art and hand back its id, which build() uses for settings a path
// style does not hold, such as opacity or attributes. The order of calls in build() matters:
// top-level art goes below all that came before, so what is made first lies on top and is written
// last.
AIColor gray(AIReal g) {
  AIColor c{};
  c.kind = kGrayColor;
  c.c.g.gray = g;
  return c;
}
AIColor rgb(AIReal r, AIReal g, AIReal b) {
  AIColor c{};
  c.kind = kThreeColor;
  c.c.rgb = {r, g, b};
  return c;
}
AIColor cmyk(AIReal c, AIReal m, AIReal y, AIReal k) {
  AIColor out{};
  out.kind = kFourColor;
  out.c.f = {c, m, y, k};
  return out;
}

// The anchor and both its direction points coincide, so the curve between two corners is a
// straight line, though it is still written as a C command.
AIPathSegment corner(AIReal h, AIReal v) { return {{h, v}, {h, v}, {h, v}, true}; }

class SmallDocument {
 public:
  // Both placements add at the bottom, so calls with the same into stack from the top down. Errors
  // are reported with EXPECT because gtest's ASSERT macros cannot be used in a method that returns
  // a value.
  ArtId path(ArtId into, std::vector<AIPathSegment> segments, bool closed, const AIPathStyle& style) {
    ArtId id;
    EXPECT_EQ(doc.newArt(kPathArt, into == kNoArt ? kPlaceBelowAll : kPlaceInsideOnBottom, into, &id), kNoErr);
    EXPECT_EQ(doc.setGeometry(id, std::move(segments), closed), kNoErr);
    doc.editProps(id).style = style;
    return id;
  }
  // The corners run left bottom, right bottom, right top, left top. The closed flag supplies the
  // fourth side, so the first corner is not repeated.
  ArtId rect(ArtId into, AIReal l, AIReal b, AIReal r, AIReal t, const AIPathStyle& style) {
    return path(into, {corner(l, b), corner(r, b), corner(r, t), corner(l, t)}, true, style);
  }
  ArtId group(ArtId into) {
    ArtId id;
    EXPECT_EQ(doc.newArt(kGroupArt, into == kNoArt ? kPlaceBelowAll : kPlaceInsideOnBottom, into, &id), kNoErr);
    return id;
  }
  // Both colours are stored even when their paint flag is false; callers pass any gray for the
  // paint they turn off. Caps, joins and dashes come from the default style.
  AIPathStyle style(bool fill, AIColor fillColor, bool stroke, AIColor strokeColor, AIReal width) {
    AIPathStyle s = kxhost::doc::defaultPathStyle();
    s.fillPaint = fill;
    s.fill.color = fillColor;
    s.strokePaint = stroke;
    s.stroke.color = strokeColor;
    s.stroke.width = width;
    return s;
  }
  // The stops are of different colour kinds, RGB red at 0 and process cyan at 100, so a gradient's
  // output depends on both conversions. The handle belongs to this object's document.
  AIGradientHandle gradient(int16_t type) {
    kxhost::doc::Gradient g;
    g.type = type;
    AIGradientStop a{0.5, 0, rgb(1, 0, 0), 1}, b{0.5, 100, cmyk(1, 0, 0, 0), 0.5};
    g.stops = {a, b};
    return doc.editResources().gradients.add(g);
  }

  Document doc;
};

std::string build() {
  SmallDocument d;
  Document& doc = d.doc;

  // Caps, joins, dashes and the miter limit on open paths.
  AIPathStyle s = d.style(false, gray(0), true, rgb(0.2, 0.4, 0.8), 4);
  // The same s is changed step by step. Each path stores its own copy, so a later change does not
  // reach the paths already made.
  s.stroke.cap = kAIRoundCap;
  s.stroke.join = kAIRoundJoin;
  d.path(kNoArt, {corner(0, 0), corner(40, 30), corner(80, 0)}, false, s);
  s.stroke.cap = kAIProjectingCap;
  s.stroke.join = kAIBevelJoin;
  s.stroke.dash = {2, 2, {8, 6}};
  d.path(kNoArt, {corner(0, 40), corner(40, 70), corner(80, 40)}, false, s);
  s.stroke.cap = kAIButtCap;
  s.stroke.join = kAIMiterJoin;
  s.stroke.miterLimit = 10;
  // A zero length ends the dashing; the 8 and 6 left in the array no longer count. From here on s
  // is a solid stroke, and the guide, the hidden square and the edit art use it again.
  s.stroke.dash.length = 0;
  // The only curve here: the handles at (20, 120) and (60, 120) pull the line between (0, 80) and
  // (80, 80) into an arch.
  d.path(kNoArt, {{{0, 80}, {0, 80}, {20, 120}, false}, {{80, 80}, {60, 120}, {80, 80}, false}}, false, s);

  // Gray, process and custom colours; a compound path with its even-odd rule.
  d.rect(kNoArt, 100, 0, 140, 40, d.style(true, gray(0.25), true, cmyk(0, 1, 1, 0), 2));
  AICustomColor spot{};
  spot.kind = kCustomFourColor;
  spot.c.f = {0, 0.5, 1, 0};
  AIColor custom{};
  custom.kind = kCustomColor;
  custom.c.c = {doc.editResources().customColors.add({"Orange", spot}), 0.5};
  ArtId compound;
  EXPECT_EQ(doc.newArt(kCompoundPathArt, kPlaceBelowAll, kNoArt, &compound), kNoErr);
  AIPathStyle holed = d.style(true, custom, false, gray(1), 1);
  holed.evenodd = true;
  d.rect(compound, 100, 50, 160, 110, holed);
  // Lies wholly inside the first rectangle and runs the same way round. A point such as (130, 80)
  // is enclosed twice, which is even, so it stays unpainted; under the nonzero rule it would be
  // filled.
  d.rect(compound, 115, 65, 145, 95, holed);

  // Gradients, in a group at half opacity.
  ArtId faded = d.group(kNoArt);
  // Set on the group and not on its members, so the group as a whole has to carry the opacity.
  doc.editProps(faded).opacity = 0.5;
  AIColor linear{};
  linear.kind = kGradient;
  // The matrix scales by 60, the side of the rectangle filled below, and moves the origin to its
  // left bottom corner (180, 0). The radial one scales by 30 about (210, 90), the centre of its
  // rectangle.
  linear.c.b = {d.gradient(kLinearGradient), {60, 0, 0, 60, 180, 0}};
  AIColor radial{};
  radial.kind = kGradient;
  radial.c.b = {d.gradient(kRadialGradient), {30, 0, 0, 30, 210, 90}};
  d.rect(faded, 180, 0, 240, 60, d.style(true, linear, false, gray(1), 1));
  d.rect(faded, 180, 70, 240, 110, d.style(true, radial, true, linear, 3));

  // A clipping group: its mask is not drawn, its contents show inside it.
  ArtId clipped = d.group(kNoArt);
  doc.editProps(clipped).clipped = true;
  // Made before the group's other member, so it lies on top of it. Of the green rectangle below,
  // only x 260 to 280 and y 10 to 50 falls inside the mask.
  ArtId mask = d.rect(clipped, 260, 10, 300, 50, d.style(false, gray(0), false, gray(1), 1));
  doc.editProps(mask).attributes |= kArtIsClipMask;
  d.rect(clipped, 250, 0, 280, 60, d.style(true, rgb(0, 0.6, 0), false, gray(1), 1));

  // A pattern, no fill, and strokes aligned inside and outside.
  AIColor pattern{};
  pattern.kind = kPattern;
  pattern.c.p.pattern = doc.editResources().patterns.add({"Stripes", rgb(0.5, 0, 0.5)});
  d.rect(kNoArt, 320, 0, 360, 40, d.style(true, pattern, true, gray(1), 1));
  ArtId inside = d.rect(kNoArt, 320, 50, 360, 90, d.style(false, gray(0), true, gray(1), 4));
  // Stroke alignment is a property of the art and not part of AIPathStyle, so it is set after the
  // path exists.
  doc.editProps(inside).strokeAlignment = kStrokeInside;
  ArtId outside = d.rect(kNoArt, 370, 50, 410, 90, d.style(true, gray(0.1), true, gray(1), 4));
  doc.editProps(outside).strokeAlignment = kStrokeOutside;

  // A guide, and hidden art that is not drawn.
  ArtId guide = d.path(kNoArt, {corner(0, 130), corner(410, 130)}, false, s);
  doc.editProps(guide).attributes |= kArtGuide;
  // Reaches to 500, farther than the other art, so drawing it would change the output plainly.
  ArtId hidden = d.rect(kNoArt, 0, 0, 500, 500, s);
  doc.editProps(hidden).attributes |= kArtHidden;

  // Plug-in art shows its result art, not its edit art.
  ArtId plugin;
  EXPECT_EQ(doc.newArt(kPluginArt, kPlaceBelowAll, kNoArt, &plugin), kNoErr);
  // Plug-in art has two containers of its own, edit and result, and each is filled like a group.
  d.rect(doc.node(plugin).edit, 0, 140, 10, 150, s);
  d.rect(doc.node(plugin).result, 20, 140, 60, 160, d.style(true, rgb(1, 0.8, 0), false, gray(1), 1));

  // Text and placed art.
  ArtId text;
  EXPECT_EQ(doc.newArt(kTextFrameArt, kPlaceBelowAll, kNoArt, &text), kNoErr);
  // Holds the characters that XML text must escape.
  doc.editProps(text).text = "A&B <text>";
  doc.editProps(text).matrix = {1, 0, 0, 1, 100, 140};
  doc.editProps(text).style = d.style(true, gray(1), false, gray(1), 1);
  ArtId placed;
  EXPECT_EQ(doc.newArt(kPlacedArt, kPlaceBelowAll, kNoArt, &placed), kNoErr);
  doc.editProps(placed).size = {40, 20};
  doc.editProps(placed).matrix = {1, 0, 0, 1, 250, 140};
  return kxhost::documentSvg(doc);
}

std::filesystem::path golden() { return std::filesystem::path(KX_TESTS_DIR) / "host" / "svg" / "small-document.svg"; }

TEST(SvgWriter, WritesEveryStyleFeatureOfASmallDocument) {
  std::string svg = build();
  // Only the variable's presence counts, whatever its value. The temporary stream closes at the
  // end of the statement, so the new file is complete before it is read back, and the comparison
  // then matches what was just written.
  if (std::getenv("KX_UPDATE_GOLDEN")) std::ofstream(golden()) << svg;
  std::ifstream in(golden());
  ASSERT_TRUE(in) << golden();
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(svg, expected.str());
}

// SVG paints what it reads last on top.
TEST(SvgWriter, WritesTheTopOfTheStackingOrderLast) {
  Document doc;
  ArtId lower, upper, group, inner;
  ASSERT_EQ(doc.newArt(kPathArt, kPlaceAboveAll, kNoArt, &lower), kNoErr);
  doc.editGeometry(lower).segments = {corner(1, 1), corner(2, 2)};
  ASSERT_EQ(doc.newArt(kGroupArt, kPlaceAboveAll, kNoArt, &group), kNoErr);
  ASSERT_EQ(doc.newArt(kPathArt, kPlaceInsideOnTop, group, &inner), kNoErr);
  doc.editGeometry(inner).segments = {corner(3, 3), corner(4, 4)};
  ASSERT_EQ(doc.newArt(kPathArt, kPlaceInsideOnTop, group, &upper), kNoErr);
  doc.editGeometry(upper).segments = {corner(5, 5), corner(6, 6)};
  ArtId layer, onLayer;
  // A new layer does not receive art until it is made current; without the next call the last path
  // would not test the order of layers.
  ASSERT_EQ(doc.insertLayer(kNoArt, kPlaceAboveAll, &layer), kNoErr);
  ASSERT_EQ(doc.setCurrentLayer(layer), kNoErr);
  ASSERT_EQ(doc.newArt(kPathArt, kPlaceAboveAll, kNoArt, &onLayer), kNoErr);
  doc.editGeometry(onLayer).segments = {corner(7, 7), corner(8, 8)};
  std::string svg = kxhost::documentSvg(doc);
  size_t previous = 0;
  // Each path is known by its start point with y negated: corner(1, 1) gives "M1 -1". The group
  // lies above the first path, its later member above the earlier one, and the new layer above
  // them all.
  for (const char* start : {"M1 -1", "M3 -3", "M5 -5", "M7 -7"}) {
    const size_t at = svg.find(start);
    ASSERT_NE(at, std::string::npos) << start;
    EXPECT_GT(at, previous) << start;
    previous = at;
  }
}

TEST(SvgWriter, FlipsTheYAxis) {
  Document doc;
  ArtId p;
  ASSERT_EQ(doc.newArt(kPathArt, kPlaceAboveAll, kNoArt, &p), kNoErr);
  doc.editGeometry(p).segments = {corner(0, 0), corner(10, 100)};
  std::string svg = kxhost::documentSvg(doc);
  EXPECT_NE(svg.find("d=\"M0 0 C0 0 10 -100 10 -100\""), std::string::npos) << svg;
  // The drawing spans x 0 to 10 and y -100 to 0. With 10.5 added on each side, the box starts at
  // -10.5, -110.5 and measures 10 + 21 = 31 by 100 + 21 = 121.
  EXPECT_NE(svg.find("viewBox=\"-10.5 -110.5 31 121\""), std::string::npos) << svg;
}

TEST(SvgWriter, HidesGuidesWhenTheViewDoes) {
  Document doc;
  ArtId p;
  ASSERT_EQ(doc.newArt(kPathArt, kPlaceAboveAll, kNoArt, &p), kNoErr);
  doc.editGeometry(p).segments = {corner(0, 0), corner(10, 0)};
  doc.editProps(p).attributes |= kArtGuide;
  // Shows that the class is written while guides are visible; without this the check below would
  // pass even if guides were never drawn.
  EXPECT_NE(kxhost::documentSvg(doc).find("class=\"guide\""), std::string::npos);
  doc.view().showGuides = false;
  EXPECT_EQ(kxhost::documentSvg(doc).find("class=\"guide\""), std::string::npos);
}

}  // namespace
