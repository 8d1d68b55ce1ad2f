// Cutout's generation: the bands' widths, shades, joins and order, the
// shifted copy on top, the clipping outline, and groups nesting their bands.
#include <string>

#include "ShadingDocument.h"
#include "core/Angles.h"

namespace {

// Runs the Cutout effect on a small source and compares the art it makes with worked numbers. The
// tests change the working record gCutGpp first and then ask for the art, since asking is what
// generates it. The art comes back top first: the shifted copy, the bands from the narrowest to
// the widest, and the clipping outline at the bottom. The bands are therefore counted from the far
// end, and the outline's unshifted place tells which source a nested clip group belongs to.
const AIColor kWhite = rgb(1, 1, 1);

class CutoutGeneration : public ShadingDocument {
 protected:
  void SetUp() override {
    ShadingDocument::SetUp();
    source = square(0, 0, 100);
    // The stroke is red and the fill white, so the red of a band's fill is its shade itself: white
    // darkened by 0.6667 reads 0.3333.
    paint(source, rgb(1, 0, 0), kWhite, 3);
  }
  // The one band group of the source, its clipping checked: top first.
  std::vector<AIArtHandle> bandGroup() {
    const auto groups = made(kPGCutout, source);
    EXPECT_EQ(groups.size(), 1u);
    // A failed EXPECT lets the run go on, so the empty answer keeps groups[0] from being read; the
    // callers' size assertions then end the test.
    if (groups.empty()) return {};
    EXPECT_TRUE(isClipGroup(groups[0]));
    return children(groups[0]);
  }
  AIArtHandle source = nullptr;
};

struct BandCase {
  const char* name;
  int32_t steps;
  double offset;
  std::vector<double> widths;  // of the bands, widest first
  std::vector<double> shades;  // their fills' red, widest first
};

class CutoutBands : public CutoutGeneration, public ::testing::WithParamInterface<BandCase> {};

TEST_P(CutoutBands, NarrowAndLightenFromTheWidestUnderTheShiftedCopy) {
  gCutGpp->step = GetParam().steps;
  gCutGpp->offset = AIReal(GetParam().offset);
  const auto inBand = bandGroup();
  const size_t n = GetParam().widths.size();
  // Two more than the bands: the shifted copy above them and the clipping outline below.
  ASSERT_EQ(inBand.size(), n + 2);
  const AIPathStyle top = styleOf(inBand[0]);
  EXPECT_FALSE(top.strokePaint) << "the shifted copy keeps its fill and has no stroke";
  EXPECT_EQ(top.fill.color.c.rgb.red, 1);
  EXPECT_TRUE(isClipMask(inBand.back()));
  // The shift runs diagonally, so both axes get the offset times the cosine of 45 degrees: an
  // offset of 5 gives 3.5355 across and -3.5355 along the second axis.
  const double away = rounded(GetParam().offset * std::sqrt(0.5));
  std::vector<double> widths, shades;
  for (size_t k = 0; k < n; ++k) {
    // The widest band lies right above the outline. With five bands k = 0 reads inBand[5] and k =
    // 4 reads inBand[1], just under the shifted copy.
    const AIArtHandle band = inBand[n - k];
    const AIPathStyle s = styleOf(band);
    // A band without a stroke counts as width 0, which is what the case with offset 0 expects of
    // both its bands.
    widths.push_back(s.strokePaint ? rounded(s.stroke.width) : 0);
    shades.push_back(rounded(s.fill.color.c.rgb.red));
    if (s.strokePaint) {
      // The widest band alone has mitred joins; those above it are rounded.
      EXPECT_EQ(s.stroke.join, k == 0 ? kAIMiterJoin : kAIRoundJoin) << k;
      EXPECT_EQ(s.stroke.cap, kAIButtCap);
      EXPECT_EQ(s.stroke.miterLimit, 4);
      EXPECT_EQ(s.stroke.color.kind, kThreeColor);
      EXPECT_EQ(s.stroke.color.c.rgb.red, s.fill.color.c.rgb.red) << "the stroke takes the fill's colour";
    }
    EXPECT_EQ(shiftOf(band, source), std::vector<double>({away, -away})) << k;
  }
  EXPECT_EQ(widths, GetParam().widths);
  ASSERT_EQ(shades.size(), n);
  // The expected shades have four places: the third of five is 1 - 0.6667 * 0.6 = 0.59998 and is
  // listed as 0.6, so they are compared within 1e-4.
  for (size_t k = 0; k < n; ++k) EXPECT_NEAR(shades[k], GetParam().shades[k], 1e-4) << k;
}

// The widest stroke is twice the offset, as half a stroke lies on either side of its path, and the
// widths fall evenly: offset 5 in five steps gives 10, 8, 6, 4, 2. The darkening falls in the same
// proportion, from 0.6667 down to a fifth of it, 0.1333, in the narrowest band.
INSTANTIATE_TEST_SUITE_P(
    Steps, CutoutBands,
    ::testing::Values(BandCase{"one", 1, 5, {10}, {1 - 0.6667}},
                      BandCase{"five", 5, 5, {10, 8, 6, 4, 2}, {0.3333, 0.4666, 0.6, 0.7333, 0.8667}},
                      BandCase{"offset_0", 2, 0, {0, 0}, {0.3333, 1 - 0.6667 / 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutoutGeneration, AThousandStepsMakeAThousandBandsNarrowingToTheLast) {
  gCutGpp->step = 1000;
  const auto inBand = bandGroup();
  // The shifted copy is at 0, the bands at 1 to 1000 and the outline at 1001. The narrowest band
  // has a thousandth of the widest's 10 points, 0.01.
  ASSERT_EQ(inBand.size(), 1002u);
  EXPECT_EQ(rounded(styleOf(inBand[1000]).stroke.width), 10);
  EXPECT_EQ(rounded(styleOf(inBand[1]).stroke.width), 0.01);
}

TEST_F(CutoutGeneration, GroupsNestTheirClippedBandGroups) {
  AIArtHandle outer = group();
  AIArtHandle inner = group(outer);
  AIArtHandle a = square(0, 0, 10, inner);
  AIArtHandle b = square(20, 0, 10, outer);
  for (AIArtHandle p : {a, b}) paint(p, rgb(0, 0, 1), kWhite, 1);
  gCutGpp->step = 2;
  const auto top = made(kPGCutout, outer);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_FALSE(isClipGroup(top[0]));
  // The outer group's children are walked top first, each made at the bottom.
  const auto nested = children(top[0]);
  ASSERT_EQ(nested.size(), 2u);
  EXPECT_FALSE(isClipGroup(nested[0]));
  const auto innerBands = children(nested[0]);
  ASSERT_EQ(innerBands.size(), 1u);
  EXPECT_TRUE(isClipGroup(innerBands[0]));
  // The outline is not shifted, so its left edge names the source: 0 is the inner group's square,
  // 20 the outer group's.
  EXPECT_EQ(rounded(boundsOf(children(innerBands[0]).back()).left), 0);
  EXPECT_TRUE(isClipGroup(nested[1]));
  // The shifted copy, two bands and the outline.
  EXPECT_EQ(children(nested[1]).size(), 4u);
  EXPECT_EQ(rounded(boundsOf(children(nested[1]).back()).left), 20);
}

// A source whose style cannot be read gives no half-styled copy: the update
// answers the error and leaves the result empty.
TEST_F(CutoutGeneration, AStyleThatCannotBeReadIsAnsweredWithAnEmptyResult) {
  select(source);
  ASSERT_EQ(applyLiveEffect(*liveEffectOf(kPGCutout)), kNoErr);
  // Added after the effect is applied, so that the failure falls in the update that follows.
  plugin.host.failures().add("GetPathStyle", kOutOfMemoryErr);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  const auto art = layerArt();
  // The effect's object itself stays on the layer; it is its result that is empty.
  ASSERT_EQ(art.size(), 1u);
  ASSERT_EQ(typeOf(art[0]), kPluginArt);
  EXPECT_TRUE(children(resultArt(art[0])).empty());
}

TEST_F(CutoutGeneration, AnUnpaintedSourceGetsAWhiteFillAndNoStroke) {
  AIPathStyle bare = styleOf(source);
  bare.fillPaint = false;
  ASSERT_EQ(sAIPathStyle->SetPathStyle(source, &bare), kNoErr);
  gCutGpp->step = 1;
  const auto inBand = bandGroup();
  ASSERT_EQ(inBand.size(), 3u);
  EXPECT_TRUE(styleOf(inBand[0]).fillPaint);
  EXPECT_FALSE(styleOf(inBand[0]).strokePaint);
  EXPECT_TRUE(styleOf(source).strokePaint) << "the source itself keeps its paint";
}

}  // namespace
