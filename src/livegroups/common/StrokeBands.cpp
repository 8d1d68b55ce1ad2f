/*
 * Supplies the arithmetic for bands of stroke copies. rampWeight turns a ramp position into a
 * weight, getStepFromStroke measures the source's strokes, and setArtStroke blends a stroke colour
 * toward the fill by a weight. The blending is done in shade, which takes gray, CMYK and RGB and
 * refuses other kinds, so spot colours are converted before they reach it.
 */
#include "StrokeBands.h"

#include <algorithm>
#include <cmath>

#include "AIPaintStyle.h"
#include "EffectColors.h"
#include "core/ArtChildren.h"
#include "core/BuildProfile.h"
#include "core/PathStyleHelpers.h"
#include "framework/Suites.h"

namespace {

AIReal mix(double weight, AIReal stroke, AIReal fill) { return AIReal(weight * stroke + (1 - weight) * fill); }

// False when the colours were left alone.
bool shade(AIColor& s, AIColor& f, double weight, bool toFill, double tint) {
  // Also covers spot colours, whose kinds the caller compares only before converting them.
  if (s.kind != f.kind) return false;
  AIColor& tinted = toFill ? f : s;
  switch (s.kind) {
    case kGrayColor:
      if (tint >= 0) tinted.c.g.gray = AIReal(tint);
      s.c.g.gray = mix(weight, s.c.g.gray, f.c.g.gray);
      return true;
    case kFourColor:
      if (tint >= 0) tinted.c.f.black = AIReal(tint);
      s.c.f.cyan = mix(weight, s.c.f.cyan, f.c.f.cyan);
      s.c.f.magenta = mix(weight, s.c.f.magenta, f.c.f.magenta);
      s.c.f.yellow = mix(weight, s.c.f.yellow, f.c.f.yellow);
      s.c.f.black = std::min<AIReal>(1, mix(weight, s.c.f.black, f.c.f.black));
      return true;
    case kThreeColor:
      // RGB channels measure light, not ink, so a tint of 0.8 sets all three to 0.2. It is set
      // before the mix so that the blend starts from it.
      if (tint >= 0) tinted.c.rgb.red = tinted.c.rgb.green = tinted.c.rgb.blue = AIReal(1 - tint);
      s.c.rgb.red = mix(weight, s.c.rgb.red, f.c.rgb.red);
      s.c.rgb.green = mix(weight, s.c.rgb.green, f.c.rgb.green);
      s.c.rgb.blue = mix(weight, s.c.rgb.blue, f.c.rgb.blue);
      return true;
    default:
      return false;
  }
}

}  // namespace

double rampWeight(double p, double arc, double contrast) {
  // With contrast 0.8 and p 0.5 the straight ramp gives 0.6, arc -1 about 0.89 and arc 1 about
  // 0.31. At p = 1 all three meet at 1 - contrast. A p above 1 would put a negative number under
  // the root for a negative arc.
  const double straight = 1 - contrast * p;
  if (arc == 0) return straight;
  if (arc < 0) return (1 + arc) * straight - arc * (1 - contrast + contrast * std::sqrt(1 - p * p));
  return (1 - arc) * straight + arc * (1 - contrast * std::sqrt(1 - (p - 1) * (p - 1)));
}

AIErr getStepFromStroke(AIArtHandle art, bool autoStrokeStyle, const StepCountRule& rule, StrokeMeasure& measure) {
  return forEachLeafOf(art, [&](AIArtHandle path, int16_t type) {
    if (type != kPathArt) return kNoErr;
    if (AIErr err = makeupPathArtStyle(path, autoStrokeStyle)) return err;
    AIPathStyle style{};
    if (AIErr err = GetPathStyle_qvr(path, &style)) return err;
    if (!style.strokePaint) return kNoErr;
    // measure is raised, never reset, so the caller's starting values act as a floor.
    measure.step = std::max(measure.step, rule(style.stroke.width));
    measure.width = std::max<double>(measure.width, style.stroke.width);
    return kNoErr;
  });
}

AIErr setArtStroke(AIStrokeStyle& stroke, AIFillStyle& fill, double weight, bool toFill, double tint) {
  // Copies are shaded, so an error from toProcess leaves the caller's styles untouched.
  AIColor s = stroke.color;
  AIColor f = fill.color;
  if (s.kind != f.kind) return kNoErr;
  if (s.kind == kCustomColor) {
    if (AIErr err = toProcess(s)) return err;
    if (AIErr err = toProcess(f)) return err;
    // The result is not needed: the converted colours are stored even when no mix took place.
    shade(s, f, weight, toFill, tint);
  } else if (!shade(s, f, weight, toFill, tint)) {
    return kNoErr;
  }
  stroke.color = s;
  fill.color = f;
  stroke.overprint = false;
  return kNoErr;
}

AIErr centreStrokeWhereBuildDoes(AIArtHandle path) {
  return buildProfile().resetsStrokeAlignment ? SetStrokeAlignment_qvr(path, kStrokeCentered) : kNoErr;
}
