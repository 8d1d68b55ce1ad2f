// Colour resources, colour arithmetic and random numbers of the host.
#include <cmath>
#include <set>

#include "DocumentFixture.h"
#include "RandomGenerator.h"
#include "document/ColorConversion.h"

namespace {

// Checks spot colours, gradients, conversion to RGB and the random generator against values worked
// out by hand. The two conversions run from tables of cases, where each row holds an input and the
// components expected. The spot and gradient tests go through the host's suites and need the
// document fixture; the RGB and random tests call their code directly and need no document. The
// colour helpers fill one member of a union, so the kind set beside it decides how the numbers are
// read.
struct SpotCase {
  const char* name;
  AICustomColor spot;
  AIReal tint;
  int32_t kind;
  double c0, c1, c2, c3;
};

AICustomColor four(AIReal c, AIReal m, AIReal y, AIReal k) {
  AICustomColor s{};
  s.kind = kCustomFourColor;
  s.c.f = {c, m, y, k};
  return s;
}

AICustomColor three(AIReal r, AIReal g, AIReal b) {
  AICustomColor s{};
  s.kind = kCustomThreeColor;
  s.c.rgb = {r, g, b};
  return s;
}

// The parameter comes in through WithParamInterface because DocumentTest already brings the test
// base class; TestWithParam would bring a second one.
class SpotColors : public DocumentTest, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(SpotColors, ConvertToTheirProcessEquivalentAtTheirTint) {
  const SpotCase& c = GetParam();
  AICustomColorHandle spot = nullptr;
  ASSERT_EQ(kxhost::kCustomColorSuite.NewCustomColor(&c.spot, "Spot", &spot), kNoErr);
  AIColor process{};
  ASSERT_EQ(kxhost::kCustomColorSuite.ConvertToProcess(spot, c.tint, &process), kNoErr);
  EXPECT_EQ(process.kind, c.kind);
  const AIReal* got = &process.c.f.cyan;
  const double want[] = {c.c0, c.c1, c.c2, c.c3};
  // A three-component colour is compared on three values only; the fourth number in its row is a
  // filler.
  for (int i = 0; i < (c.kind == kFourColor ? 4 : 3); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << i;
}

// A tint scales the inks of a four-colour spot, so 0.2 at 0.5 gives 0.1. A three-colour spot moves
// towards white instead: 0.5 at 0.25 gives 1 - 0.5 * 0.25 = 0.875, and at tint 0 each component is
// 1.
INSTANTIATE_TEST_SUITE_P(
    Document, SpotColors,
    ::testing::Values(SpotCase{"FourFull", four(0.2, 0.4, 0.6, 0.8), 1, kFourColor, 0.2, 0.4, 0.6, 0.8},
                      SpotCase{"FourHalf", four(0.2, 0.4, 0.6, 0.8), 0.5, kFourColor, 0.1, 0.2, 0.3, 0.4},
                      SpotCase{"FourNone", four(0.2, 0.4, 0.6, 0.8), 0, kFourColor, 0, 0, 0, 0},
                      SpotCase{"ThreeFull", three(1, 0.5, 0), 1, kThreeColor, 1, 0.5, 0, 0},
                      SpotCase{"ThreeQuarter", three(1, 0.5, 0), 0.25, kThreeColor, 1, 0.875, 0.75, 0},
                      SpotCase{"ThreeNone", three(1, 0.5, 0), 0, kThreeColor, 1, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, CustomColorNamesAreUniqueAndDeletedHandlesRefused) {
  const AICustomColorSuite& spots = kxhost::kCustomColorSuite;
  AICustomColor c = four(0, 1, 0, 0);
  AICustomColorHandle first = nullptr, again = nullptr, found = nullptr;
  ASSERT_EQ(spots.NewCustomColor(&c, "Magenta", &first), kNoErr);
  // A spot name in use is refused, unlike a gradient name, which is changed to a free one.
  EXPECT_EQ(spots.NewCustomColor(&c, "Magenta", &again), kBadParameterErr);
  EXPECT_EQ(spots.GetCustomColorByName("Magenta", &found), kNoErr);
  EXPECT_EQ(found, first);
  ASSERT_EQ(spots.DeleteCustomColor(first), kNoErr);
  AICustomColor read{};
  EXPECT_EQ(spots.GetCustomColor(first, &read), kBadParameterErr);
}

TEST_F(DocumentTest, GradientsKeepTheirStopsInRampOrderAndAtLeastTwo) {
  const AIGradientSuite& gradients = kxhost::kGradientSuite;
  AIGradientHandle g = nullptr;
  ASSERT_EQ(gradients.NewGradient(&g), kNoErr);
  AIGradientStop middle{};
  middle.rampPoint = 50;
  middle.midPoint = 0.5;
  middle.opacity = 1;
  middle.color.kind = kThreeColor;
  middle.color.c.rgb = {1, 0, 0};
  // A new gradient already has two stops. This one is put in at index 2, the end, but its ramp
  // point of 50 sorts it between them, so it is read back at index 1.
  ASSERT_EQ(gradients.InsertGradientStop(g, 2, &middle), kNoErr);
  int16_t count = 0;
  ASSERT_EQ(gradients.GetGradientStopCount(g, &count), kNoErr);
  EXPECT_EQ(count, 3);
  AIGradientStop read{};
  ASSERT_EQ(gradients.GetNthGradientStop(g, 1, &read), kNoErr);
  EXPECT_EQ(read.rampPoint, 50);
  EXPECT_EQ(gradients.DeleteGradientStop(g, 1), kNoErr);
  // Only two stops are left after the first deletion, so the same call is now refused.
  EXPECT_EQ(gradients.DeleteGradientStop(g, 1), kBadParameterErr);
  // A stop's colour may not itself be a gradient.
  middle.color.kind = kGradient;
  EXPECT_EQ(gradients.SetNthGradientStop(g, 0, &middle), kBadParameterErr);
}

TEST_F(DocumentTest, AGradientNameInUseIsMadeUnique) {
  const AIGradientSuite& gradients = kxhost::kGradientSuite;
  AIGradientHandle made[4] = {};
  for (AIGradientHandle& g : made) ASSERT_EQ(gradients.NewGradient(&g), kNoErr);
  const char* expected[] = {"Sky", "Sky 2", "Sky 3"};
  char name[32] = {};
  // The first gradient takes the name as given; the later ones get a space and the lowest number
  // free, counted from 2. The call still succeeds, so a caller has to read the name back to learn
  // it.
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(gradients.SetGradientName(made[k], "Sky"), kNoErr);
    ASSERT_EQ(gradients.GetGradientName(made[k], name, sizeof name), kNoErr);
    EXPECT_STREQ(name, expected[k]);
  }
  // Its own name is no clash; the empty name is left as it is.
  ASSERT_EQ(gradients.SetGradientName(made[0], "Sky"), kNoErr);
  ASSERT_EQ(gradients.GetGradientName(made[0], name, sizeof name), kNoErr);
  EXPECT_STREQ(name, "Sky");
  ASSERT_EQ(gradients.SetGradientName(made[3], ""), kNoErr);
  ASSERT_EQ(gradients.GetGradientName(made[3], name, sizeof name), kNoErr);
  EXPECT_STREQ(name, "");
}

struct RgbCase {
  const char* name;
  AIColor color;
  double r, g, b;
};

// Writes through the four-colour member whatever the kind, relying on the union's members sharing
// their start: a lands on gray, red or cyan. Components not given are 0.
AIColor colorOf(AIColorTag kind, AIReal a, AIReal b = 0, AIReal c = 0, AIReal d = 0) {
  AIColor color{};
  color.kind = kind;
  color.c.f = {a, b, c, d};
  return color;
}

class ColorsAsRgb : public ::testing::TestWithParam<RgbCase> {};

TEST_P(ColorsAsRgb, AreDrawnWith) {
  // Empty resources are enough here, because none of the cases holds a handle to look up.
  kxhost::doc::Resources none;
  auto rgb = kxhost::doc::toRgb(GetParam().color, none);
  ASSERT_TRUE(rgb);
  EXPECT_NEAR(rgb->red, GetParam().r, 1e-6);
  EXPECT_NEAR(rgb->green, GetParam().g, 1e-6);
  EXPECT_NEAR(rgb->blue, GetParam().b, 1e-6);
}

// Gray counts ink, not light, so 0.25 gives 1 - 0.25 = 0.75. In the Process case full cyan takes
// away all the red, and black at 0.5 halves green and blue.
INSTANTIATE_TEST_SUITE_P(Document, ColorsAsRgb,
                         ::testing::Values(RgbCase{"GrayInk", colorOf(kGrayColor, 0.25), 0.75, 0.75, 0.75},
                                           RgbCase{"Process", colorOf(kFourColor, 1, 0, 0, 0.5), 0, 0.5, 0.5},
                                           RgbCase{"ProcessWhite", colorOf(kFourColor, 0, 0, 0, 0), 1, 1, 1},
                                           RgbCase{"Rgb", colorOf(kThreeColor, 1, 0.5, 0), 1, 0.5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostRandom, TheSameSeedGivesTheSameSequenceOfSteps) {
  kxhost::RandomGenerator a, b;
  a.seed(12345);
  b.seed(12345);
  std::set<double> seen;
  for (int i = 0; i < 1000; ++i) {
    double x = a.next();
    EXPECT_EQ(x, b.next());
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 1);
    // 16777216 is 2 to the power 24, so each value must be a whole number of steps of that size
    // between 0 and 1.
    EXPECT_EQ(x * 16777216.0, std::floor(x * 16777216.0));  // exact in single precision too
    seen.insert(x);
  }
  // A few repeats among the 1000 values are allowed, but a short cycle would fail.
  EXPECT_GT(seen.size(), 990u);
  b.seed(12346);
  a.seed(12345);
  EXPECT_NE(a.next(), b.next());
  // The generator has stepped since it was seeded, yet it still reports the seed it was given, not
  // its running state.
  EXPECT_EQ(a.currentSeed(), 12345);
}

}  // namespace
