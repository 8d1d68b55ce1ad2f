/*
 * Shades a colour in two stages: one of three functions turns an effect's parameters into a
 * ShadeRule, and shadeColor applies that rule to each component. Every result is held to 0..1 by
 * apply, so the rules themselves may overshoot. Ink and RGB run in opposite directions, which is
 * why a rule has separate RGB terms.
 */
#include "ColorShading.h"

#include <algorithm>

#include "EffectColors.h"

namespace {

double above0(double value) { return value > 0 ? value : 0; }

void apply(AIReal& ink, double factor, double add) {
  ink = static_cast<AIReal>(std::clamp(factor * double(ink) + add, 0.0, 1.0));
}

}  // namespace

ShadeRule shadowShade(double f, double a) {
  const double add = above0(a);
  // An RGB channel c has the ink 1 - c: 1 - (f (1 - c) + a) = f c + 1 - f - a.
  return {f, add, f, f, add, f, 1 - f - add};
}

// With s = 0.2 a gray ink of 0.5 becomes 1.2 x 0.5 + 0.2 = 0.8, cyan 0.6, and an RGB channel 0.8 x
// 0.5 = 0.4, all darker. With s = -0.2 the add moves to RGB: 1.2 x 0.5 + 0.2 = 0.8.
ShadeRule cutoutShade(double s) { return {1 + s, above0(s), 1 + s, 1 + s, above0(s), 1 - s, above0(-s)}; }

ShadeRule embossShade(double v) { return {1 + v, 0, 1 + v, 1 + v, above0(v), 1 - v, above0(-v)}; }

AIErr shadeColor(AIColor& color, const ShadeRule& rule) {
  // Done before the switch, so that the converted colour's new kind picks the case.
  if (color.kind == kCustomColor)
    if (AIErr err = toProcess(color)) return err;
  switch (color.kind) {
    case kGrayColor:
      apply(color.c.g.gray, rule.grayFactor, rule.grayAdd);
      break;
    case kFourColor:
      apply(color.c.f.cyan, rule.cmyFactor, 0);
      apply(color.c.f.magenta, rule.cmyFactor, 0);
      apply(color.c.f.yellow, rule.cmyFactor, 0);
      apply(color.c.f.black, rule.blackFactor, rule.blackAdd);
      break;
    case kThreeColor:
      apply(color.c.rgb.red, rule.rgbFactor, rule.rgbAdd);
      apply(color.c.rgb.green, rule.rgbFactor, rule.rgbAdd);
      apply(color.c.rgb.blue, rule.rgbFactor, rule.rgbAdd);
      break;
    default:
      break;
  }
  return kNoErr;
}

AIErr shadeFill(AIFillStyle& fill, const ShadeRule& rule) {
  if (AIErr err = shadeColor(fill.color, rule)) return err;
  fill.overprint = false;
  return kNoErr;
}

AIErr shadeStroke(AIStrokeStyle& stroke, const ShadeRule& rule) {
  if (AIErr err = shadeColor(stroke.color, rule)) return err;
  stroke.overprint = false;
  return kNoErr;
}
