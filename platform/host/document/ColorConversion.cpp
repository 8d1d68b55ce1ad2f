/*
 * Reduces a colour of several kinds to RGB. Gray, four-colour and three-colour values convert
 * directly, while spot colours, patterns and gradients are looked up in the resources and the
 * colour found there goes through toRgb again. Components are clamped to 0..1 on the way to RGB,
 * not when a tint is applied.
 */
#include "ColorConversion.h"

#include <algorithm>

namespace kxhost::doc {
namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

AIColor processEquivalent(const AICustomColor& color, double tint) {
  AIColor out{};
  if (color.kind == kCustomThreeColor) {
    // Light adds where ink subtracts, so the tint scales the distance from white: red 0.2 at tint
    // 0.5 gives 1 - 0.5 * 0.8 = 0.6.
    out.kind = kThreeColor;
    out.c.rgb = {AIReal(1 - tint * (1 - color.c.rgb.red)), AIReal(1 - tint * (1 - color.c.rgb.green)),
                 AIReal(1 - tint * (1 - color.c.rgb.blue))};
  } else {
    out.kind = kFourColor;
    out.c.f = {AIReal(color.c.f.cyan * tint), AIReal(color.c.f.magenta * tint), AIReal(color.c.f.yellow * tint),
               AIReal(color.c.f.black * tint)};
  }
  return out;
}

Rgb fourColorToRgb(const AIFourColorStyle& c) {
  // Black dims what the other inks leave: cyan 0.5 with black 0.2 gives red 0.5 * 0.8 = 0.4.
  double k = 1 - clamp01(c.black);
  return {(1 - clamp01(c.cyan)) * k, (1 - clamp01(c.magenta)) * k, (1 - clamp01(c.yellow)) * k};
}

std::optional<Rgb> toRgb(const AIColor& color, const Resources& resources) {
  switch (color.kind) {
    case kGrayColor: {
      double v = 1 - clamp01(color.c.g.gray);
      return Rgb{v, v, v};
    }
    case kFourColor:
      return fourColorToRgb(color.c.f);
    case kThreeColor:
      return Rgb{clamp01(color.c.rgb.red), clamp01(color.c.rgb.green), clamp01(color.c.rgb.blue)};
    case kCustomColor: {
      const CustomColor* spot = resources.customColors.get(color.c.c.color);
      if (!spot) return std::nullopt;
      // The equivalent is always three-colour or four-colour, so this call goes no deeper.
      return toRgb(processEquivalent(spot->color, color.c.c.tint), resources);
    }
    case kPattern: {
      const Pattern* pattern = resources.patterns.get(color.c.p.pattern);
      return pattern ? toRgb(pattern->color, resources) : std::nullopt;
    }
    case kGradient: {
      const Gradient* gradient = resources.gradients.get(color.c.b.gradient);
      if (!gradient || gradient->stops.empty()) return std::nullopt;
      return toRgb(gradient->stops.front().color, resources);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace kxhost::doc
