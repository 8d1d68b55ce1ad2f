// Shadow's generation: its parts and their stacking, the shift away from the
// light, the drop and overlap colours, and art that casts no shadow.
#include <string>

#include "AIGroup.h"
#include "ShadingDocument.h"
#include "core/Angles.h"
#include "livegroups/shadow/ShadowGenerator.h"

namespace {

const AIColor kRed = rgb(1, 0, 0);
const AIColor kWhite = rgb(1, 1, 1);

class ShadowGeneration : public ShadingDocument {
 protected:
  void SetUp() override {
    ShadingDocument::SetUp();
    source = square(0, 0, 100);
    // Red is the stroke and white the fill. They differ so that the colour tests can tell which of
    // the two a result came from.
    paint(source, kRed, kWhite, 2);
  }
  AIArtHandle source = nullptr;
};

// Shade and transparency for one run, and whether an overlap part is expected from them.
struct PartsCase {
  const char* name;
  double shade, transparency;
  bool overlap;
};

class ShadowParts : public ShadowGeneration, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(ShadowParts, DropCopyUnderTheSourceAndTheOverlapOnTopOnlyWithShadeAndTransparency) {
  gShaGpp->shadowDensity = AIReal(GetParam().shade);
  gShaGpp->transparency = AIReal(GetParam().transparency);
  const auto parts = made(kPGShadow, source);
  ASSERT_EQ(parts.size(), GetParam().overlap ? 3u : 2u);
  // Parts are listed from the top: the overlap if there is one, the unchanged copy, then the drop
  // copy. Counting from the end finds the last two in both cases, at index 0 of two parts or 1 of
  // three.
  const AIArtHandle unchanged = parts[parts.size() - 2];
  const AIArtHandle drop = parts.back();
  EXPECT_EQ(shiftOf(unchanged, source), std::vector<double>({0, 0}));
  // The fill is white, so its red channel is 1. At a shade of 0.5 a shaded copy would have 0.5
  // here.
  EXPECT_EQ(styleOf(unchanged).fill.color.c.rgb.red, 1);
  EXPECT_EQ(shiftOf(drop, source), std::vector<double>({7.0711, -7.0711}));
  if (!GetParam().overlap) return;
  // The overlap is the shifted copy clipped by a mask in the source's own place, so it shows only
  // where shadow and source cover each other.
  ASSERT_TRUE(isClipGroup(parts[0]));
  const auto inOverlap = children(parts[0]);
  ASSERT_EQ(inOverlap.size(), 2u);
  EXPECT_FALSE(isClipMask(inOverlap[0]));
  EXPECT_EQ(shiftOf(inOverlap[0], source), std::vector<double>({7.0711, -7.0711}));
  EXPECT_TRUE(isClipMask(inOverlap[1]));
  EXPECT_EQ(shiftOf(inOverlap[1], source), std::vector<double>({0, 0}));
}

// Either value at 0 is enough to leave the overlap out; the drop copy is made in all three cases.
INSTANTIATE_TEST_SUITE_P(Cases, ShadowParts,
                         ::testing::Values(PartsCase{"transparency_0", 0.5, 0, false},
                                           PartsCase{"shade_0", 0, 0.5, false},
                                           PartsCase{"both", 0.5, 0.5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShiftCase {
  const char* name;
  double degrees, offset;
  std::vector<double> shift;
};

class ShadowShifts : public ShadowGeneration, public ::testing::WithParamInterface<ShiftCase> {};

// The shift is the offset times minus the cosine and minus the sine of the light's angle. For 135
// degrees and 10 pt that is (7.0711, -7.0711), for 90 degrees and 4 pt (0, -4), and for -180
// degrees and 3 pt (3, 0).
TEST_P(ShadowShifts, TheDropCopyMovesAwayFromTheLight) {
  // The record holds the angle in radians; the cases give it in degrees.
  gShaGpp->angle = AIReal(radiansFromDegrees(GetParam().degrees));
  gShaGpp->offset = AIReal(GetParam().offset);
  EXPECT_EQ(shiftOf(made(kPGShadow, source).back(), source), GetParam().shift);
}

INSTANTIATE_TEST_SUITE_P(Angles, ShadowShifts,
                         ::testing::Values(ShiftCase{"a135", 135, 10, {7.0711, -7.0711}},
                                           ShiftCase{"a0", 0, 10, {-10, 0}}, ShiftCase{"a90", 90, 4, {0, -4}},
                                           ShiftCase{"a_180", -180, 3, {3, 0}}, ShiftCase{"offset_0", 45, 0, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShadowGeneration, TheDropCopyIsShadedTheSourceIsNot) {
  // The fill now has process inks and the stroke stays red, so one copy shows how both colour
  // models are shaded.
  paint(source, kRed, process(0.2f, 0.4f, 0, 0.1f), 2);
  gShaGpp->shadowDensity = 0.5;
  const auto parts = made(kPGShadow, source);
  const AIPathStyle drop = styleOf(parts.back());
  // At a shade of 0.5 each ink is halved and black alone gains 0.5: cyan 0.2 gives 0.1, magenta
  // 0.4 gives 0.2, and black 0.1 gives 0.05 + 0.5 = 0.55.
  EXPECT_EQ(std::vector<double>({rounded(drop.fill.color.c.f.cyan), rounded(drop.fill.color.c.f.magenta),
                                 rounded(drop.fill.color.c.f.yellow), rounded(drop.fill.color.c.f.black)}),
            std::vector<double>({0.1, 0.2, 0, 0.55}));
  // Red has the inks (0, 1, 1): halved, then 0.5 gained, then back to channels.
  EXPECT_EQ(rounded(drop.stroke.color.c.rgb.red), 0.5);
  EXPECT_EQ(rounded(drop.stroke.color.c.rgb.green), 0);
  // The front part still has the 0.4 it was given, where the drop copy has 0.2.
  EXPECT_EQ(styleOf(parts.front()).fill.color.c.f.magenta, AIReal(0.4f));
}

TEST_F(ShadowGeneration, TheOverlapMixesTheStrokeTowardTheFillOnlyWhenTheirKindsAgree) {
  gShaGpp->shadowDensity = 0.5;
  gShaGpp->transparency = 0.5;
  AIArtHandle other = square(200, 0, 50);
  // A gray stroke over an RGB fill: two kinds of colour that have no channels in common to mix.
  paint(other, gray(1), kWhite, 2);
  // s T = 0.25, a = s T (1 - T) / 2 = 0.0625.
  const AIPathStyle same = styleOf(children(made(kPGShadow, source)[0])[0]);
  // Stroke and fill both have a red channel of 1, so mixing changes nothing there and only a is
  // lost: 0.9375. In green the stroke has 0 and the fill 1; the mix reaches 0.75, less a, which is
  // 0.6875.
  EXPECT_EQ(rounded(same.stroke.color.c.rgb.red), rounded(1 - 0.0625));
  EXPECT_EQ(rounded(same.stroke.color.c.rgb.green), rounded(0.75 - 0.0625));
  // White fill: inks 0 times 1 + s T, gaining a.
  EXPECT_EQ(rounded(same.fill.color.c.rgb.red), rounded(1 - 0.0625));
  const AIPathStyle differ = styleOf(children(made(kPGShadow, other)[0])[0]);
  // With differing kinds the stroke keeps both its kind and its value of 1.
  EXPECT_EQ(differ.stroke.color.kind, kGrayColor);
  EXPECT_EQ(differ.stroke.color.c.g.gray, 1);
}

TEST_F(ShadowGeneration, ArtThatIsNoGroupPathOrTextGetsOnlyItsUnchangedCopy) {
  kxhost::doc::ArtId placed = kxhost::doc::kNoArt;
  ASSERT_EQ(document().newArt(kPlacedArt, kPlaceAboveAll, kxhost::doc::kNoArt, &placed), kNoErr);
  // The generator is called directly, without a live object around it. The braces leave the
  // members not set here null; only the work group and the copy are given.
  GeneratorArt art{};
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &art.workGroup), kNoErr);
  art.copy = document().handle(placed);
  ShadowPGParams p = *gShaGpp;
  // Above 0 so that the overlap group is made as well, though nothing goes into it. The change is
  // to a local copy of the working record.
  p.transparency = 0.5;
  ASSERT_EQ(generateShadow(art, &p), kNoErr);
  const auto parts = children(art.workGroup);
  // Two parts and not three: the placed art itself moves into the work group as the unchanged
  // copy, and there is no drop copy below it.
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_TRUE(children(parts[0]).empty()) << "the overlap has nothing to show";
  EXPECT_EQ(typeOf(parts[1]), kPlacedArt);
}

}  // namespace
