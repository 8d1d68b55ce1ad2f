// The ink rules of Shadow, Cutout and Emboss on every colour kind: gray,
// process and RGB components, spot colours worked on as their process colour,
// pattern, gradient and no colour untouched, inks held to 0..1, overprint off.
#include <cmath>
#include <string>
#include <vector>

#include "AICustomColor.h"
#include "LiveEffectDocument.h"
#include "livegroups/common/ColorShading.h"

namespace {

AIColor process(AIReal c, AIReal m, AIReal y, AIReal k) {
  AIColor color{};
  color.kind = kFourColor;
  color.c.f = {c, m, y, k};
  return color;
}

std::vector<double> componentsOf(const AIColor& color) {
  // Rounding to four decimals lets the lists be compared with ==. 0.1f widened to double is about
  // 0.1000000015 and comes out as 0.1.
  auto r = [](AIReal x) { return std::round(double(x) * 1e4) / 1e4; };
  switch (color.kind) {
    case kGrayColor:
      return {r(color.c.g.gray)};
    case kFourColor:
      return {r(color.c.f.cyan), r(color.c.f.magenta), r(color.c.f.yellow), r(color.c.f.black)};
    case kThreeColor:
      return {r(color.c.rgb.red), r(color.c.rgb.green), r(color.c.rgb.blue)};
    default:
      return {};
  }
}

struct InkCase {
  const char* name;
  ShadeRule rule;
  AIColor color;
  std::vector<double> expected;
};

class InkRules : public ::testing::TestWithParam<InkCase> {};

TEST_P(InkRules, ShadeEachComponent) {
  AIColor color = GetParam().color;
  ASSERT_EQ(shadeColor(color, GetParam().rule), kNoErr);
  // The kind is checked apart from the numbers, because the component list does not say which
  // colour model it came from.
  EXPECT_EQ(color.kind, GetParam().color.kind);
  EXPECT_EQ(componentsOf(color), GetParam().expected);
}

// Gray and process values are ink, RGB values are light. Shadow multiplies the ink by its first
// number and adds the second, in process colours to black only: with 0.5 and 0.5, cyan 0.2 becomes
// 0.1 and black 0.1 becomes 0.05 + 0.5 = 0.55. For RGB the same sum is done on 1 minus the
// component, so white at 0.3333 gives 0.6667. Cutout and Emboss at 0.5 multiply ink by 1.5, but
// Emboss adds nothing to gray: 0.4 gives 0.6 and white stays 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InkRules,
    ::testing::Values(
        // Shadow's drop copy, Shade 0.5 and no transparency: f 0.5, a 0.5.
        InkCase{"shadow_process", shadowShade(0.5, 0.5), process(0.2f, 0.4f, 0, 0.1f), {0.1, 0.2, 0, 0.55}},
        InkCase{"shadow_rgb_white", shadowShade(0.3333, 0.3333), rgb(1, 1, 1), {0.6667, 0.6667, 0.6667}},
        InkCase{"shadow_gray", shadowShade(0.5, 0.25), gray(0.4f), {0.45}},
        InkCase{"shadow_shade_0_is_white", shadowShade(0, 0), rgb(0.2f, 0.5f, 0), {1, 1, 1}},
        InkCase{"shadow_negative_add_left_out", shadowShade(1, -0.5), gray(0.4f), {0.4}},
        InkCase{"shadow_inks_held_to_1", shadowShade(1.5, 0.5), process(0.8f, 0.8f, 0.8f, 0.8f), {1, 1, 1, 1}},
        InkCase{"shadow_rgb_held_to_0", shadowShade(1.5, 0.5), rgb(0.2f, 0.2f, 0.2f), {0, 0, 0}},
        InkCase{"cutout_process", cutoutShade(0.5), process(0.1f, 0.2f, 0.3f, 0), {0.15, 0.3, 0.45, 0.5}},
        InkCase{"cutout_rgb_white", cutoutShade(0.5), rgb(1, 1, 1), {0.5, 0.5, 0.5}},
        InkCase{"cutout_gray_gains_s", cutoutShade(0.5), gray(0.2f), {0.8}},
        InkCase{"cutout_lightens_below_0", cutoutShade(-0.5), rgb(0.2f, 0.4f, 1), {0.8, 1, 1}},
        InkCase{"emboss_gray_white_stays", embossShade(0.5), gray(0), {0}},
        InkCase{"emboss_gray_darker", embossShade(0.5), gray(0.4f), {0.6}},
        InkCase{"emboss_black_gains_v", embossShade(0.5), process(0.2f, 0, 0, 0), {0.3, 0, 0, 0.5}},
        InkCase{"emboss_highlight_process", embossShade(-0.5), process(0.2f, 0.4f, 0, 0.6f), {0.1, 0.2, 0, 0.3}},
        InkCase{"emboss_rgb_shadow", embossShade(0.5), rgb(1, 1, 1), {0.5, 0.5, 0.5}},
        InkCase{"emboss_rgb_highlight", embossShade(-0.6), rgb(0, 0.5f, 1), {0.6, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class SpotAndOtherPaints : public LiveEffectDocument {};

TEST_F(SpotAndOtherPaints, ASpotColourBecomesItsProcessColourAtItsTintAndIsShaded) {
  AICustomColor spot{};
  spot.kind = kCustomFourColor;
  spot.c.f = {0, 1, 0.4f, 0};
  AICustomColorHandle handle = nullptr;
  ASSERT_EQ(sAICustomColor->NewCustomColor(&spot, "Signal", &handle), kNoErr);
  AIFillStyle fill{};
  fill.color.kind = kCustomColor;
  fill.color.c.c = {handle, 0.5f};
  fill.overprint = true;
  // At half tint the spot is magenta 0.5 and yellow 0.2. Cutout at 0.5 multiplies these by 1.5,
  // giving 0.75 and 0.3, and black gains 0.5.
  ASSERT_EQ(shadeFill(fill, cutoutShade(0.5)), kNoErr);
  EXPECT_EQ(fill.color.kind, kFourColor);
  EXPECT_EQ(componentsOf(fill.color), std::vector<double>({0, 0.75, 0.3, 0.5}));
  EXPECT_FALSE(fill.overprint);
}

TEST_F(SpotAndOtherPaints, PatternGradientAndNoColourStayButLoseOverprint) {
  AIGradientHandle gradient = nullptr;
  ASSERT_EQ(sAIGradient->NewGradient(&gradient), kNoErr);
  AIColor pattern{};
  pattern.kind = kPattern;
  AIColor ramp{};
  ramp.kind = kGradient;
  // The ramp carries a real gradient handle, so the comparison in the loop shows that the
  // reference survives as well as the kind.
  ramp.c.b.gradient = gradient;
  AIColor none{};
  none.kind = kNoneColor;
  for (const AIColor& color : {pattern, ramp, none}) {
    AIStrokeStyle stroke{};
    stroke.color = color;
    stroke.overprint = true;
    // Success is expected although there is nothing to shade: these kinds are no error, and
    // overprint is still switched off for them.
    ASSERT_EQ(shadeStroke(stroke, shadowShade(0.5, 0.5)), kNoErr);
    EXPECT_EQ(stroke.color.kind, color.kind);
    EXPECT_EQ(stroke.color.c.b.gradient, color.c.b.gradient);
    EXPECT_FALSE(stroke.overprint);
  }
}

TEST_F(SpotAndOtherPaints, AFailedSpotConversionIsAnsweredAndLeavesTheColour) {
  AIFillStyle fill{};
  fill.color.kind = kCustomColor;
  // A spot colour without a handle cannot be converted to its process colour, which forces the
  // failure.
  fill.color.c.c = {nullptr, 1};
  fill.overprint = true;
  EXPECT_NE(shadeFill(fill, embossShade(0.5)), kNoErr);
  EXPECT_EQ(fill.color.kind, kCustomColor);
  // Overprint is still on, so the failure has to return before the style is changed; a caller
  // never gets a half-changed fill.
  EXPECT_TRUE(fill.overprint);
}

}  // namespace
