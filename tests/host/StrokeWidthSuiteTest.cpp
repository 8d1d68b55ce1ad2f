// Stroke widths along a path: a width profile between anchors, or the style's.
#include "document/DocumentFixture.h"
#include "document/WidthProfile.h"

namespace {

// One row of the table: a place on the path, given as a segment index and a position `t` along it,
// and the width expected there.
struct WidthCase {
  const char* name;
  int16_t segment;
  AIReal t;
  double want;
};

class StrokeWidths : public DocumentTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(StrokeWidths, RunLinearlyBetweenTheAnchorsOfTheProfile) {
  AIArtHandle path = newRect(0, 0, 10, 10);
  // The profile is written straight into the path's properties, bypassing setWidthProfile, so this
  // test depends on the reading side alone. It has four widths, one for each corner of the
  // rectangle.
  document.editProps(document.resolve(path)).widthProfile = {2, 4, 8, 6};
  AIReal width = 0;
  ASSERT_EQ(kxhost::kBeautifulStrokesSuite.GetWidthAtPoint(path, GetParam().segment, GetParam().t, 0.01f, &width),
            kNoErr);
  EXPECT_FLOAT_EQ(width, GetParam().want);
}

// Segment 1 runs from width 4 to 8, so halfway is 6. Segment 3 closes the path from the last
// anchor to the first, 6 to 2, so halfway is 4. On segment 2, from 8 to 6, a `t` of 2 gives the
// end width 6 and not the 4 that extending the line would give.
INSTANTIATE_TEST_SUITE_P(Document, StrokeWidths,
                         ::testing::Values(WidthCase{"Start", 0, 0, 2}, WidthCase{"Middle", 1, 0.5f, 6},
                                           WidthCase{"ClosingSegment", 3, 0.5f, 4}, WidthCase{"TPastOne", 2, 2, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, WithoutAProfileTheWidthIsTheStylesAndUnstrokedIsZero) {
  AIArtHandle path = newRect(0, 0, 10, 10);
  AIPathStyle s{};
  ASSERT_EQ(style.GetPathStyle(path, &s), kNoErr);
  s.strokePaint = true;
  s.stroke.width = 3;
  ASSERT_EQ(style.SetPathStyle(path, &s), kNoErr);
  const AIBeautifulStrokesSuite& strokes = kxhost::kBeautifulStrokesSuite;
  AIReal width = 0;
  ASSERT_EQ(strokes.GetWidthAtPoint(path, 1, 0.3f, 0.01f, &width), kNoErr);
  EXPECT_FLOAT_EQ(width, 3);
  // The width stays 3 in the style, so the zero that follows comes from the stroke paint being
  // off.
  s.strokePaint = false;
  ASSERT_EQ(style.SetPathStyle(path, &s), kNoErr);
  ASSERT_EQ(strokes.GetWidthAtPoint(path, 1, 0.3f, 0.01f, &width), kNoErr);
  EXPECT_FLOAT_EQ(width, 0);
  // A closed rectangle has segments 0 to 3, so 4 is the first index out of range.
  EXPECT_EQ(strokes.GetWidthAtPoint(path, 4, 0, 0.01f, &width), kBadParameterErr);
  EXPECT_EQ(strokes.GetWidthAtPoint(newGroup(), 0, 0, 0.01f, &width), kWrongArtTypeErr);
}

// A profile is set whole, one width an anchor and none negative (the finite
// check has its rows with the others'), or not at all.
TEST_F(DocumentTest, AProfileIsSetWholeOrNotAtAll) {
  const kxhost::doc::ArtId path = document.resolve(newRect(0, 0, 10, 10));
  const std::vector<AIReal> widths{2, 4, 8, 6};
  ASSERT_EQ(kxhost::doc::setWidthProfile(document, path, widths), kNoErr);
  EXPECT_EQ(kxhost::doc::setWidthProfile(document, path, {2, 4, 8}), kBadParameterErr);
  EXPECT_EQ(kxhost::doc::setWidthProfile(document, path, {2, -4, 8, 6}), kBadParameterErr);
  // An empty profile is accepted for a path, as below, so this refusal is due to the group.
  EXPECT_EQ(kxhost::doc::setWidthProfile(document, document.resolve(newGroup()), {}), kWrongArtTypeErr);
  // Read after the three refused calls, to show that the first profile survived them unchanged.
  EXPECT_EQ(document.node(path).props->widthProfile, widths);
  ASSERT_EQ(kxhost::doc::setWidthProfile(document, path, {}), kNoErr);
  EXPECT_TRUE(document.node(path).props->widthProfile.empty());
}

}  // namespace
