// Every kind at its defaults on a 100 x 50 rectangle, a star and an open
// S-curve, one row per kind, in one drawing kept beside this test (looked at by
// eye; KX_UPDATE_GOLDEN=1 keeps a new one after a change that is meant).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "AIPathStyle.h"
#include "ThreeDRecord.h"
#include "core/DocumentPlugin.h"
#include "core/PresetTestSupport.h"
#include "svg/SvgWriter.h"
#include "threed/_3DTransform.h"
#include "tools/TestPaths.h"

namespace {

// Transforms three shapes with every kind in a single document and compares the document's SVG
// text with a kept file. Each kind has its own row, 320 below the last, and each shape its own
// column. The order of the loops fixes the order of the art, so changing it changes the drawing.
constexpr double kCell = 320;

class ThreeDGallery : public DocumentPlugin {
 protected:
  AIArtHandle outlined(const std::vector<AIPathSegment>& segments, bool closed, double h, double v) {
    std::vector<AIPathSegment> moved = segments;
    // Both handles move with their anchor; moving the anchor alone would bend the curves.
    for (AIPathSegment& s : moved)
      for (AIRealPoint* p : {&s.p, &s.in, &s.out}) *p = {AIReal(p->h + h), AIReal(p->v + v)};
    AIArtHandle path = newPath(moved, closed);
    AIPathStyle style{};
    // The path's present style is read first, so fields not set below keep valid values.
    EXPECT_EQ(sAIPathStyle->GetPathStyle(path, &style), kNoErr);
    style.fillPaint = false;
    style.strokePaint = true;
    style.stroke.color.kind = kGrayColor;
    style.stroke.color.c.g.gray = 1;
    style.stroke.width = 1;
    EXPECT_EQ(sAIPathStyle->SetPathStyle(path, &style), kNoErr);
    return path;
  }
};

std::vector<AIPathSegment> star() {
  std::vector<AIPathSegment> points;
  for (int k = 0; k < 10; ++k) {
    // Ten points, 36 degrees apart from the top, alternate between radius 50 and 20.
    const double angle = kPi / 2 + k * kPi / 5, radius = k % 2 ? 20 : 50;
    points.push_back(corner(radius * std::cos(angle), radius * std::sin(angle)));
  }
  return points;
}

TEST_F(ThreeDGallery, EveryKindOnARectangleAStarAndAnSCurve) {
  const std::vector<AIPathSegment> rectangle = {corner(-50, -25), corner(50, -25), corner(50, 25), corner(-50, 25)};
  const std::vector<AIPathSegment> curve = {smooth(-50, -25, 0, 30), smooth(0, 0, 25, 0), smooth(50, 25, 0, 30)};
  for (int16_t kind = 0; kind < k3DKindCount; ++kind) {
    SCOPED_TRACE(_3DPathTitle[kind]);
    const double v = -kCell * kind;
    const AIArtHandle shapes[] = {outlined(rectangle, true, 0, v), outlined(star(), true, kCell, v),
                                  outlined(curve, false, 2 * kCell, v)};
    for (AIArtHandle shape : shapes) {
      // A fresh record for each shape keeps values derived for one shape from reaching the next.
      _3DTFilterParams r = defaultRecord(kind);
      setInnerParms(&r);
      ASSERT_EQ(go_3DTransform(shape, &r), kNoErr);
    }
  }
  const std::string svg = kxhost::documentSvg(document());
  const auto kept = std::filesystem::path(KX_THREED_TEST_DIR) / "gallery.svg";
  // The temporary stream closes at the end of this statement, so the comparison below reads the
  // complete new file.
  if (std::getenv("KX_UPDATE_GOLDEN")) std::ofstream(kept) << svg;
  EXPECT_EQ(svg, readFile(kept)) << "the drawing changed; look at the SVG, then KX_UPDATE_GOLDEN=1";
}

}  // namespace
