/*
 * Recolours the paths of a finished copy in place. Each path's style is read, its fill and stroke
 * are changed where they paint, and the style is written back. Fills in both modes and the drop
 * copy's stroke follow a shade rule; the overlap's stroke is blended with the original fill
 * instead.
 */
#include "ShadowStyling.h"

#include <algorithm>

#include "AIPathStyle.h"
#include "core/ArtChildren.h"
#include "framework/Suites.h"
#include "livegroups/common/ColorShading.h"
#include "livegroups/common/EffectColors.h"

namespace {

// The weight m stays on the stroke and 1 - m goes to the fill. Stroke 0.8, fill 0.3, m 0.2 and add
// 0.06 give 0.16 + 0.24 + 0.06 = 0.46.
void mix(AIReal& stroke, AIReal fill, double m, double add) {
  stroke = static_cast<AIReal>(std::clamp(m * double(stroke) + (1 - m) * double(fill) + add, 0.0, 1.0));
}

// RGB channels mix as inks: the ink gained darkens the channel.
void mixChannel(AIReal& stroke, AIReal fill, double m, double add) {
  AIReal ink = 1 - stroke;
  mix(ink, 1 - fill, m, add);
  stroke = 1 - ink;
}

// The overlap copy's stroke, shaded toward the fill the path had.
[[nodiscard]] AIErr setArtStroke2(AIStrokeStyle& stroke, AIFillStyle fill, double s, double t) {
  AIColor& c = stroke.color;
  if (c.kind != fill.color.kind) return kNoErr;
  if (c.kind == kCustomColor) {
    if (AIErr err = toProcess(c)) return err;
    if (AIErr err = toProcess(fill.color)) return err;
    if (c.kind != fill.color.kind) return kNoErr;
  }
  const AIColor& f = fill.color;
  const double m = s * t;
  const double add = std::max(0.0, s * t * (1 - t) / 2);
  switch (c.kind) {
    case kGrayColor:
      mix(c.c.g.gray, f.c.g.gray, m, add);
      break;
    // Only black takes the gain, so the shade adds no tint.
    case kFourColor:
      mix(c.c.f.cyan, f.c.f.cyan, m, 0);
      mix(c.c.f.magenta, f.c.f.magenta, m, 0);
      mix(c.c.f.yellow, f.c.f.yellow, m, 0);
      mix(c.c.f.black, f.c.f.black, m, add);
      break;
    case kThreeColor:
      mixChannel(c.c.rgb.red, f.c.rgb.red, m, add);
      mixChannel(c.c.rgb.green, f.c.rgb.green, m, add);
      mixChannel(c.c.rgb.blue, f.c.rgb.blue, m, add);
      break;
    default:
      return kNoErr;
  }
  stroke.overprint = false;
  return kNoErr;
}

// With s 0.5 and t 0.4 the drop copy gets factor 0.5 and gain 0.3, the overlap 1.2 and 0.06.
ShadeRule ruleOf(double s, double t, ShadowCopyMode mode) {
  if (mode == kShadowDrop) return shadowShade(s, s * (1 - t));
  return shadowShade(1 + s * t, s * t * (1 - t) / 2);
}

[[nodiscard]] AIErr styleShadowPath(AIArtHandle art, double s, double t, ShadowCopyMode mode) {
  AIPathStyle style{};
  if (AIErr err = sAIPathStyle->GetPathStyle(art, &style)) return err;
  // Kept before shadeFill changes the fill, so the stroke blends toward the unshaded colour.
  const AIFillStyle keptFill = style.fill;
  const ShadeRule rule = ruleOf(s, t, mode);
  if (style.fillPaint)
    if (AIErr err = shadeFill(style.fill, rule)) return err;
  if (style.strokePaint) {
    const AIErr err =
        mode == kShadowDrop ? shadeStroke(style.stroke, rule) : setArtStroke2(style.stroke, keptFill, s, t);
    if (err) return err;
  }
  return sAIPathStyle->SetPathStyle(art, &style);
}

}  // namespace

AIErr setArtStyle(AIArtHandle art, double s, double t, ShadowCopyMode mode) {
  return forEachLeafOf(art, [&](AIArtHandle leaf, int16_t type) {
    if (type != kPathArt && type != kMysteryPathArt && type != kStyledPathArt) return kNoErr;
    return styleShadowPath(leaf, s, t, mode);
  });
}
