/*
 * Recolours the path-like leaves of one Emboss copy. Each leaf's style is read, the paints that
 * are on are shaded by the same rule, and the style is written back only if no step failed.
 */
#include "EmbossStyling.h"

#include "AIPathStyle.h"
#include "core/ArtChildren.h"
#include "framework/Suites.h"
#include "livegroups/common/ColorShading.h"

namespace {

[[nodiscard]] AIErr styleEmbossPath(AIArtHandle art, int16_t type, double v) {
  AIPathStyle style{};
  if (AIErr err = sAIPathStyle->GetPathStyle(art, &style)) return err;
  // Turning even-odd off leaves the nonzero winding rule, under which an overlap wound the same
  // way is filled.
  if (type == kPathArt) style.evenodd = false;
  const ShadeRule rule = embossShade(v);
  if (style.fillPaint)
    if (AIErr err = shadeFill(style.fill, rule)) return err;
  if (style.strokePaint)
    if (AIErr err = shadeStroke(style.stroke, rule)) return err;
  return sAIPathStyle->SetPathStyle(art, &style);
}

}  // namespace

AIErr setArtStyle(AIArtHandle art, double v) {
  return forEachLeafOf(art, [v](AIArtHandle leaf, int16_t type) {
    if (type != kPathArt && type != kMysteryPathArt && type != kStyledPathArt) return kNoErr;
    return styleEmbossPath(leaf, type, v);
  });
}
