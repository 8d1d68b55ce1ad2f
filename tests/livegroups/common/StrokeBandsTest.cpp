// The stroke-band toolkit Border and Neon share: the ramp, and the shading of
// a stroke toward its fill per colour kind, with a tint in the stroke or fill.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "AICustomColor.h"
#include "LiveEffectDocument.h"
#include "livegroups/common/StrokeBands.h"

namespace {

// Checks the ramp and the colour mixing against tables of worked results. One table pairs ramp
// positions with the weight rampWeight must return. The other hands setArtStroke a stroke and a
// fill, which it changes in place, and compares both afterwards; channels() lists a colour's
// values by kind and rounded() trims them to four decimals, so results can be written as literals.
// Spot colours have to be registered in a document, so they get their own fixture.
struct RampCase {
  double p, arc, contrast, weight;
};

void PrintTo(const RampCase& c, std::ostream* os) {
  *os << "p " << c.p << ", arc " << c.arc << ", contrast " << c.contrast;
}

class RampWeight : public ::testing::TestWithParam<RampCase> {};

TEST_P(RampWeight, BendsAndScalesTheStraightRamp) {
  EXPECT_NEAR(rampWeight(GetParam().p, GetParam().arc, GetParam().contrast), GetParam().weight, 1e-12);
}

// With no arc the weight is 1 - contrast * p, and it may go negative: position 1 at contrast 10
// gives -9. An arc of -1 follows the quarter circle sqrt(1 - p * p), so 0.5 gives sqrt(0.75); an
// arc of 1 bends the other way, to 1 - sqrt(0.75).
INSTANTIATE_TEST_SUITE_P(
    Positions, RampWeight,
    ::testing::Values(RampCase{0, 0, 1, 1}, RampCase{0, -1, 3, 1}, RampCase{0, 0.5, 0.2, 1}, RampCase{0.25, 0, 1, 0.75},
                      RampCase{0.5, 0, 0.5, 0.75}, RampCase{1, 0, 10, -9}, RampCase{0.5, -1, 1, std::sqrt(0.75)},
                      RampCase{0.5, 1, 1, 1 - std::sqrt(0.75)}, RampCase{1, -1, 1, 0}, RampCase{1, 1, 1, 0},
                      RampCase{0.5, -0.5, 0.5, 0.5 * 0.75 + 0.5 * (0.5 + 0.5 * std::sqrt(0.75))},
                      RampCase{0.7, 0.8, 0, 1}));

AIColor fourColor(AIReal c, AIReal m, AIReal y, AIReal k) {
  AIColor color{};
  color.kind = kFourColor;
  color.c.f = {c, m, y, k};
  return color;
}

std::vector<double> channels(const AIColor& c) {
  switch (c.kind) {
    case kGrayColor:
      return {c.c.g.gray};
    case kFourColor:
      return {c.c.f.cyan, c.c.f.magenta, c.c.f.yellow, c.c.f.black};
    case kThreeColor:
      return {c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue};
    default:
      return {};
  }
}

std::vector<double> rounded(std::vector<double> values) {
  for (double& v : values) v = std::round(v * 1e4) / 1e4;
  return values;
}

struct BlendCase {
  const char* name;
  AIColor stroke, fill;
  double weight;
  bool toFill;
  double tint;
  std::vector<double> strokeAfter, fillAfter;
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class StrokeBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(StrokeBlend, ShadesTheStrokeTowardTheFill) {
  const BlendCase& c = GetParam();
  AIStrokeStyle stroke{};
  stroke.color = c.stroke;
  // Set beforehand so that its loss can be seen; it survives only where the colour kinds differ
  // and nothing is shaded.
  stroke.overprint = true;
  AIFillStyle fill{};
  fill.color = c.fill;
  ASSERT_EQ(setArtStroke(stroke, fill, c.weight, c.toFill, c.tint), kNoErr);
  EXPECT_EQ(rounded(channels(stroke.color)), c.strokeAfter);
  EXPECT_EQ(rounded(channels(fill.color)), c.fillAfter);
  EXPECT_EQ(stroke.overprint, c.stroke.kind != c.fill.kind) << "a shaded stroke loses its overprint";
}

// The weight is the stroke's share: RgbQuarter keeps 0.25 red and takes 0.75 blue. A tint of -1
// means none; otherwise it is applied before mixing. In GrayTintInFill the fill becomes 0.2 and
// the stroke 0.5 * 0 + 0.5 * 0.2 = 0.1.
const BlendCase kBlends[] = {
    {"GrayHalf", gray(1), gray(0), 0.5, false, -1, {0.5}, {0}},
    {"GrayTintInStroke", gray(0), gray(1), 0.5, false, 0.2, {0.6}, {1}},
    {"GrayTintInFill", gray(0), gray(1), 0.5, true, 0.2, {0.1}, {0.2}},
    {"ProcessBlackHeldToOne", fourColor(0, 1, 0, 1), fourColor(1, 0, 0, 1), 0.25, false, -1, {0.75, 0.25, 0, 1},
     {1, 0, 0, 1}},
    {"ProcessTintInStroke", fourColor(0, 0, 0, 0), fourColor(0, 0, 0, 0), 1, false, 0.4, {0, 0, 0, 0.4}, {0, 0, 0, 0}},
    {"ProcessTintInFill", fourColor(0, 0, 0, 0), fourColor(0, 0, 0, 0), 0, true, 0.4, {0, 0, 0, 0.4}, {0, 0, 0, 0.4}},
    {"RgbQuarter", rgb(1, 0, 0), rgb(0, 0, 1), 0.25, false, -1, {0.25, 0, 0.75}, {0, 0, 1}},
    {"RgbTintInStroke", rgb(1, 0, 0), rgb(0, 0, 1), 1, false, 0.25, {0.75, 0.75, 0.75}, {0, 0, 1}},
    {"RgbTintInFill", rgb(1, 0, 0), rgb(0, 0, 1), 0.5, true, 0.25, {0.875, 0.375, 0.375}, {0.75, 0.75, 0.75}},
    {"MixedKindsUntouched", rgb(1, 0, 0), gray(0.5), 0, true, 0.5, {1, 0, 0}, {0.5}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, StrokeBlend, ::testing::ValuesIn(kBlends),
                         [](const auto& info) { return std::string(info.param.name); });

class SpotBlend : public LiveEffectDocument {};

TEST_F(SpotBlend, SpotColoursAreShadedAsTheirProcessColoursWithTheirTints) {
  AICustomColor spot{};
  spot.kind = kCustomFourColor;
  spot.c.f = {0, 1, 1, 0};
  AICustomColorHandle handle = nullptr;
  ASSERT_EQ(sAICustomColor->NewCustomColor(&spot, "Signal", &handle), kNoErr);
  AIStrokeStyle stroke{};
  stroke.color.kind = kCustomColor;
  stroke.color.c.c = {handle, 1};
  AIFillStyle fill{};
  fill.color = stroke.color;
  fill.color.c.c.tint = AIReal(0.5);
  ASSERT_EQ(setArtStroke(stroke, fill, 0.5, true, 0.5), kNoErr);
  // The fill is the spot's process colour at half tint, (0, 0.5, 0.5, 0), with the tint of 0.5 in
  // black. The stroke is the mean of (0, 1, 1, 0) and that fill. A colour still of the spot kind
  // would give an empty list and fail.
  EXPECT_EQ(rounded(channels(fill.color)), (std::vector<double>{0, 0.5, 0.5, 0.5}));
  EXPECT_EQ(rounded(channels(stroke.color)), (std::vector<double>{0, 0.75, 0.75, 0.25}));
}

}  // namespace
