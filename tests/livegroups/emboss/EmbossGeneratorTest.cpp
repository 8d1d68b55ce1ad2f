// Emboss's generation: highlight and shadow copies by style, reversal and
// steps, their shades and shifts, the plain copy's place, groups holding art
// that gets nothing, and the copy disposed of whatever the building answered.
#include <string>

#include "ShadingDocument.h"
#include "core/Angles.h"

namespace {

// Runs the Emboss effect on a white square and checks the shaded copies by their sideways shift
// and their red. The tests set the working record gEmbGpp before the object is wrapped or made, as
// the generation reads its settings from there. For a lone path the result holds the plain copy
// above a work group of shaded copies; for a group the plain copies and their shaded groups lie
// inside the work group. The last test makes the host fail halfway and checks that the source
// survives and the result is empty.
class EmbossGeneration : public ShadingDocument {
 protected:
  void SetUp() override {
    ShadingDocument::SetUp();
    source = square(0, 0, 100);
    paint(source, rgb(1, 1, 1), rgb(1, 1, 1), 1);
    // At angle 0 the copies shift along x alone, which is why a Copy records no second coordinate.
    gEmbGpp->angle = 0;
    gEmbGpp->contrast = 0.6f;
  }
  AIArtHandle source = nullptr;
};

// A copy as its shift along x and the red of its fill.
struct Copy {
  double dx;
  double red;
  // The comparison is exact, so the red is rounded before it is stored: 1 - 0.6f in 32-bit reals
  // is a little under 0.4.
  bool operator==(const Copy&) const = default;
};

// GoogleTest prints the copies of a failed comparison through this operator.
std::ostream& operator<<(std::ostream& out, const Copy& c) { return out << "(" << c.dx << ", " << c.red << ")"; }

struct StyleCase {
  const char* name;
  int32_t style;
  bool reverse;
  // Shift and shade both grow in equal parts. With three steps, offset 3 and contrast 0.6 the
  // shifts are 1, 2, 3 and the shadow's reds 0.8, 0.6, 0.4. The least shifted step lies on top,
  // and within a step the highlight lies above the shadow.
  int32_t steps;
  std::vector<Copy> copies;  // top first, under the plain copy
};

class EmbossStyles : public EmbossGeneration, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(EmbossStyles, LayTheirCopiesUnderThePlainCopy) {
  gEmbGpp->embossStyle = GetParam().style;
  gEmbGpp->reverseEmobss_f = GetParam().reverse;
  gEmbGpp->step = GetParam().steps;
  // Set before wrap, together with the other values, because wrap generates the result.
  gEmbGpp->offset = 3;
  AIArtHandle object = wrap(kPGEmboss, source);
  const auto result = children(resultArt(object));
  ASSERT_EQ(result.size(), 2u) << "the plain copy lies right above the work group";
  EXPECT_EQ(shiftOf(result[0], source), std::vector<double>({0, 0}));
  std::vector<Copy> copies;
  for (AIArtHandle copy : children(result[1]))
    copies.push_back({shiftOf(copy, source)[0], rounded(styleOf(copy).fill.color.c.rgb.red)});
  EXPECT_EQ(copies, GetParam().copies);
}

// White lightened stays white; darkened by v it becomes 1 - v.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmbossStyles,
    ::testing::Values(StyleCase{"normal", 0, false, 1, {{3, 1}, {-3, 0.4}}},
                      StyleCase{"normal_reversed", 0, true, 1, {{-3, 1}, {3, 0.4}}},
                      StyleCase{"highlight_only", 1, false, 1, {{3, 1}}},
                      StyleCase{"shadow_only", 2, false, 1, {{-3, 0.4}}},
                      StyleCase{"shadow_only_reversed_3", 2, true, 3, {{1, 0.8}, {2, 0.6}, {3, 0.4}}},
                      StyleCase{"normal_3", 0, false, 3, {{1, 1}, {-1, 0.8}, {2, 1}, {-2, 0.6}, {3, 1}, {-3, 0.4}}},
                      StyleCase{"style_outside_its_table", 7, false, 1, {{3, 1}, {-3, 0.4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmbossGeneration, AGrayWhiteSourceCastsAWhiteShadow) {
  paint(source, gray(0), gray(0.5f), 1);
  gEmbGpp->embossStyle = 2;
  // The fill's gray goes from 0.5 to 0.75, which is half as much again; the same factor leaves the
  // stroke's 0 at 0, so white casts a white shadow.
  gEmbGpp->contrast = 0.5;
  const AIPathStyle shadow = styleOf(made(kPGEmboss, source)[0]);
  EXPECT_EQ(shadow.stroke.color.c.g.gray, 0);
  EXPECT_EQ(rounded(shadow.fill.color.c.g.gray), 0.75);
}

TEST_F(EmbossGeneration, CopiesLoseEvenOddFillAndKeepTheirPaintSwitches) {
  AIPathStyle s = styleOf(source);
  s.evenodd = true;
  // Stroke off and fill on: a copy that switched both on, or both off, would fail one of the
  // checks below.
  s.strokePaint = false;
  ASSERT_EQ(sAIPathStyle->SetPathStyle(source, &s), kNoErr);
  for (AIArtHandle copy : made(kPGEmboss, source)) {
    EXPECT_FALSE(styleOf(copy).evenodd);
    EXPECT_FALSE(styleOf(copy).strokePaint);
    EXPECT_TRUE(styleOf(copy).fillPaint);
  }
}

TEST_F(EmbossGeneration, AGroupsPathGetsItsCopiesInANewGroupAndPlacedArtNothing) {
  AIArtHandle holder = group();
  AIArtHandle path = square(0, 0, 10, holder);
  kxhost::doc::ArtId placed = kxhost::doc::kNoArt;
  // The placed art is made through the document, which works with ids, so the group's handle is
  // resolved to its id first.
  ASSERT_EQ(document().newArt(kPlacedArt, kPlaceInsideOnBottom, document().resolve(holder), &placed), kNoErr);
  paint(path, rgb(1, 1, 1), rgb(1, 1, 1), 1);
  AIArtHandle object = wrap(kPGEmboss, holder);
  const auto result = children(resultArt(object));
  // One work group and no plain copy beside it, unlike the result of a lone path.
  ASSERT_EQ(result.size(), 1u);
  const auto inWork = children(result[0]);
  ASSERT_EQ(inWork.size(), 2u) << "the path's plain copy above its group";
  EXPECT_EQ(typeOf(inWork[0]), kPathArt);
  EXPECT_EQ(typeOf(inWork[1]), kGroupArt);
  // The highlight and the shadow of the one path; the placed art beside it in the holder has added
  // nothing.
  EXPECT_EQ(children(inWork[1]).size(), 2u);
  // The edit art must hold the holder alone: the duplicate that the copies were built from is
  // disposed of.
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{holder}) << "the copy is gone";
}

TEST_F(EmbossGeneration, AFailureWhileBuildingIsAnsweredAndLeavesAnEmptyResult) {
  // Three steps give enough copies for the failure below to fall in the middle of the building.
  gEmbGpp->step = 3;
  select(source);
  ASSERT_EQ(applyLiveEffect(*liveEffectOf(kPGEmboss)), kNoErr);
  // The object exists as soon as the effect is applied, so its handle can be taken before the
  // update that fails.
  AIArtHandle object = layerArt()[0];
  // The source's duplicate, two shaded copies, then the third fails.
  plugin.host.failures().add("DuplicateArt", kOutOfMemoryErr, 3);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  // The duplicate is disposed of on failure too, and the source keeps its place.
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{source});
  EXPECT_TRUE(children(resultArt(object)).empty()) << "no half of a new result stays";
}

}  // namespace
