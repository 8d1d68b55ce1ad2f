#include "EmbossStyling.h"

#include "AIPathStyle.h"
#include "core/ArtChildren.h"
#include "framework/Suites.h"
#include "livegroups/common/ColorShading.h"

AIErr setArtStyle(AIArtHandle art, double v) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type == kGroupArt || type == kCompoundPathArt)
    return forEachChild(art, [v](AIArtHandle child) { return setArtStyle(child, v); });
  if (type != kPathArt && type != kMysteryPathArt && type != kStyledPathArt) return kNoErr;
  AIPathStyle style{};
  if (AIErr err = sAIPathStyle->GetPathStyle(art, &style)) return err;
  if (type == kPathArt) style.evenodd = false;
  const ShadeRule rule = embossShade(v);
  if (style.fillPaint)
    if (AIErr err = shadeFill(style.fill, rule)) return err;
  if (style.strokePaint)
    if (AIErr err = shadeStroke(style.stroke, rule)) return err;
  return sAIPathStyle->SetPathStyle(art, &style);
}
