/*
 * Restyles the path-like leaves of a piece of art as one Cutout band. For plain paths the clip
 * flag and stroke are set first, then the paints that are on are shaded, and the style is written
 * back only if no step failed.
 */
#include "CutoutStyling.h"

#include "AIPathStyle.h"
#include "core/ArtChildren.h"
#include "framework/Suites.h"
#include "livegroups/common/ColorShading.h"

namespace {

constexpr AIReal kMiterLimit = 4;

[[nodiscard]] AIErr shadePaints(AIPathStyle& style, double s) {
  const ShadeRule rule = cutoutShade(s);
  if (style.fillPaint)
    if (AIErr err = shadeFill(style.fill, rule)) return err;
  if (style.strokePaint) return shadeStroke(style.stroke, rule);
  return kNoErr;
}

void bandStroke(AIPathStyle& style, double w, bool roundJoins) {
  style.strokePaint = w != 0;
  if (w == 0) return;
  AIStrokeStyle& stroke = style.stroke;
  // Taken from the fill even when the fill itself is not painted, and before shading, so fill and
  // stroke start from the same colour.
  stroke.color = style.fill.color;
  stroke.overprint = false;
  stroke.width = static_cast<AIReal>(w);
  stroke.dash.length = 0;
  stroke.cap = kAIButtCap;
  stroke.join = roundJoins ? kAIRoundJoin : kAIMiterJoin;
  stroke.miterLimit = kMiterLimit;
}

[[nodiscard]] AIErr styleCutoutPath(AIArtHandle art, int16_t type, double w, bool roundJoins, bool clip, double s) {
  AIPathStyle style{};
  if (AIErr err = sAIPathStyle->GetPathStyle(art, &style)) return err;
  if (type == kPathArt) {
    // bandStroke sets strokePaint anew from w, so a clipping path stays without paint only when w
    // is 0.
    if (clip) style.fillPaint = style.strokePaint = false;
    style.clip = clip;
    bandStroke(style, w, roundJoins);
  }
  if (AIErr err = shadePaints(style, s)) return err;
  return sAIPathStyle->SetPathStyle(art, &style);
}

}  // namespace

AIErr setArtStyle(AIArtHandle art, double w, bool roundJoins, bool clip, double s) {
  return forEachLeafOf(art, [&](AIArtHandle leaf, int16_t type) {
    if (type != kPathArt && type != kMysteryPathArt && type != kStyledPathArt) return kNoErr;
    return styleCutoutPath(leaf, type, w, roundJoins, clip, s);
  });
}
