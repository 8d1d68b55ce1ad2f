#include "BorderStyling.h"

#include <algorithm>

#include "AIPaintStyle.h"
#include "core/ArtChildren.h"
#include "core/BuildProfile.h"
#include "core/PathStyleHelpers.h"
#include "framework/Suites.h"
#include "livegroups/common/EffectColors.h"

namespace {

AIReal mix(double g, AIReal stroke, AIReal fill) { return AIReal(g * stroke + (1 - g) * fill); }

// False when the colours were left alone.
bool shade(AIColor& s, const AIColor& f, double g, double tint) {
  if (s.kind != f.kind) return false;
  switch (s.kind) {
    case kGrayColor:
      if (tint >= 0) s.c.g.gray = AIReal(tint);
      s.c.g.gray = mix(g, s.c.g.gray, f.c.g.gray);
      return true;
    case kFourColor:
      if (tint >= 0) s.c.f.black = AIReal(tint);
      s.c.f.cyan = mix(g, s.c.f.cyan, f.c.f.cyan);
      s.c.f.magenta = mix(g, s.c.f.magenta, f.c.f.magenta);
      s.c.f.yellow = mix(g, s.c.f.yellow, f.c.f.yellow);
      s.c.f.black = std::min<AIReal>(1, mix(g, s.c.f.black, f.c.f.black));
      return true;
    case kThreeColor:
      if (tint >= 0) s.c.rgb.red = s.c.rgb.green = s.c.rgb.blue = AIReal(1 - tint);
      s.c.rgb.red = mix(g, s.c.rgb.red, f.c.rgb.red);
      s.c.rgb.green = mix(g, s.c.rgb.green, f.c.rgb.green);
      s.c.rgb.blue = mix(g, s.c.rgb.blue, f.c.rgb.blue);
      return true;
    default:
      return false;
  }
}

}  // namespace

AIErr setArtStroke(AIStrokeStyle& stroke, AIFillStyle& fill, double g, double tint) {
  AIColor s = stroke.color;
  AIColor f = fill.color;
  if (s.kind != f.kind) return kNoErr;
  if (s.kind == kCustomColor) {
    if (AIErr err = toProcess(s)) return err;
    if (AIErr err = toProcess(f)) return err;
    shade(s, f, g, tint);
  } else if (!shade(s, f, g, tint)) {
    return kNoErr;
  }
  stroke.color = s;
  fill.color = f;
  stroke.overprint = false;
  return kNoErr;
}

AIErr setArtStyle(AIArtHandle art, double w, double g, BorderFillMode mode, bool clip, double tint) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type == kGroupArt || type == kCompoundPathArt)
    return forEachChild(art, [&](AIArtHandle child) { return setArtStyle(child, w, g, mode, clip, tint); });
  if (type != kPathArt) return kNoErr;
  AIPathStyle style{};
  if (AIErr err = GetPathStyle_qvr(art, &style)) return err;
  style.fillPaint = style.fillPaint && mode != kBorderNoFill;
  style.clip = clip;
  if (w == 0) {
    style.strokePaint = false;
  } else {
    if (w < 1) style.stroke.width = AIReal(style.stroke.width * w);
    if (g < 1 || tint >= 0)
      if (AIErr err = setArtStroke(style.stroke, style.fill, g, tint)) return err;
  }
  if (mode == kBorderFillFromStroke && style.fillPaint) {
    style.fill.color = style.stroke.color;
    style.fill.overprint = style.stroke.overprint;
  }
  if (AIErr err = sAIPathStyle->SetPathStyle(art, &style)) return err;
  return buildProfile().resetsStrokeAlignment ? SetStrokeAlignment_qvr(art, kStrokeCentered) : kNoErr;
}
