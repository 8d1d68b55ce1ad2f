/*
 * Reshapes and repaints one path of a placed copy. transformPath_Mbr drives the work: it moves and
 * maps the anchors, fades the opacity, maps gradients and patterns, then edits a local copy of the
 * path style and writes it back once. Both fill and stroke go through recolour, which treats a
 * gradient stop by stop and sends every other kind to the component rule. The settings, fade level
 * and scale are read from globals, so these must hold the current copy's values before the call.
 */
#include "MetaBrushCopyTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "MetaBrushPGParams.h"
#include "MetaBrushState.h"
#include "MetaBrushVariation.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "livegroups/common/EffectColors.h"
#include "livegroups/common/GradientReuse.h"

namespace {

// These flags cover paints only. moveAnchors has already mapped the points, so a TransformArt call
// that also moved the object would apply the matrix twice.
constexpr int32_t kGradientFlags = kTransformFillGradients | kTransformStrokeGradients;
constexpr int32_t kPatternFlags = kTransformFillPatterns | kTransformStrokePatterns;

// The copy's changes of one paint.
struct Changes {
  // The same random change in three colour models. The paint's kind, after any conversion of a
  // gray, decides which one is read.
  const AIFourColorStyle* four;
  const AIThreeColorStyle* three;
  const AIGrayColorStyle* gray;
};

// Computes in double and narrows once at the end. With a = 2, d = 1, tx = 10 and the rest 0, the
// point (3, 4) maps to (16, 4).
AIRealPoint mapped(const AIRealMatrix& m, AIRealPoint p) {
  const double x = p.h, y = p.v;
  return {AIReal(m.a * x + m.c * y + m.tx), AIReal(m.b * x + m.d * y + m.ty)};
}

// 1 means unfaded and 0 means fully at the fade colour. Without the cap a larger gFade_Mbr would
// raise opacity and push colours away from the fade colour, since 1 - level would turn negative.
double fadeLevel() { return std::min(1.0, gFade_Mbr); }

bool fadingToColor() { return gMbrGpp->fadeKind != 0 && gMbrGpp->fadeColorSW_f; }

// The component rule over n components of color (gray, process or RGB alike:
// their reals line up).
void recolourComponents(AIColor& color, const AIReal* change, int n, bool painted, bool changesOn) {
  const AIColor& target = gMbrGpp->fadeColor;
  // Components of different models can't be blended one by one, so a mismatch leaves the colour
  // whole, without even the random change.
  if (fadingToColor() && color.kind != target.kind) return;
  if (!painted) return;
  // Steps through the reals from the first one on; n must match the colour's model, or the loop
  // changes reals that don't belong to it.
  AIReal* c = &color.c.f.cyan;
  const AIReal* t = &target.c.f.cyan;
  for (int i = 0; i < n; ++i) {
    // The change comes first, so the fade also pulls the changed value: 0.5 with change 0.2, fade
    // level 0.75 and target 1 gives 0.7 + 0.25 * 0.3 = 0.775. Clamping waits until the end: 1.2
    // faded halfway to 0 gives 0.6, where an earlier clamp would give 0.5.
    double v = c[i];
    if (changesOn) v += change[i];
    if (fadingToColor()) v += (1 - fadeLevel()) * (t[i] - v);
    c[i] = AIReal(std::clamp(v, 0.0, 1.0));
  }
}

void recolourFour(AIColor& color, const AIFourColorStyle* change, bool painted, bool changesOn) {
  recolourComponents(color, &change->cyan, 4, painted, changesOn);
}

void recolourThree(AIColor& color, const AIThreeColorStyle* change, bool painted, bool changesOn) {
  recolourComponents(color, &change->red, 3, painted, changesOn);
}

// A gray takes the fade colour's model first: RGB or process; a gray fade
// colour keeps it gray.
void recolourGray(AIColor& color, const Changes& d, bool painted, bool changesOn) {
  // Taken out before the switch, because the models share storage and writing the new one
  // overwrites the gray.
  const double g = color.c.g.gray;
  // The fade colour's kind decides even when no fade is on, so a gray paint with only random
  // changes still becomes RGB or process.
  switch (gMbrGpp->fadeColor.kind) {
    case kGrayColor:
      return recolourComponents(color, &d.gray->gray, 1, painted, changesOn);
    case kThreeColor:
      color.kind = kThreeColor;
      // Gray counts ink and RGB counts light, hence the inversion: gray 0.3 becomes 0.7 in each
      // component, while the process case below puts 0.3 into black alone.
      color.c.rgb = {AIReal(1 - g), AIReal(1 - g), AIReal(1 - g)};
      return recolourThree(color, d.three, painted, changesOn);
    default:
      color.kind = kFourColor;
      color.c.f = {0, 0, 0, AIReal(g)};
      return recolourFour(color, d.four, painted, changesOn);
  }
}

// Gray, process, RGB and spot colours; others stay.
void recolourPlain(AIColor& color, const Changes& d, bool painted, bool changesOn) {
  // A nonzero answer from toProcess leaves the paint without change or fade. Otherwise the switch
  // reads the kind afresh, after the conversion.
  if (color.kind == kCustomColor && toProcess(color)) return;
  switch (color.kind) {
    case kGrayColor:
      return recolourGray(color, d, painted, changesOn);
    case kFourColor:
      return recolourFour(color, d.four, painted, changesOn);
    case kThreeColor:
      return recolourThree(color, d.three, painted, changesOn);
    default:
      return;
  }
}

// Gives a newly made gradient its type, a name derived from the old one's and the stops. On an
// error it returns with the gradient half filled; deleting it is the caller's task.
[[nodiscard]] AIErr fillNewGradient(AIGradientHandle made, AIGradientHandle old, int16_t type,
                      const std::vector<AIGradientStop>& stops) {
  char name[256] = "";
  char newName[256] = "";
  if (AIErr err = sAIGradient->GetGradientName(old, name, sizeof name)) return err;
  if (AIErr err = sAIGradient->NewGradientName(name, newName, sizeof newName)) return err;
  if (AIErr err = sAIGradient->SetGradientType(made, type)) return err;
  if (AIErr err = sAIGradient->SetGradientName(made, newName)) return err;
  // A new gradient may already have stops. Those are overwritten and the rest inserted at the end
  // in order: with 2 of its own and 4 wanted, 0 and 1 are set, 2 and 3 inserted.
  int16_t own = 0;
  if (AIErr err = sAIGradient->GetGradientStopCount(made, &own)) return err;
  for (size_t i = 0; i < stops.size(); ++i) {
    const auto n = static_cast<int16_t>(i);
    if (AIErr err = n < own ? sAIGradient->SetNthGradientStop(made, n, &stops[i])
                            : sAIGradient->InsertGradientStop(made, n, &stops[i]))
      return err;
  }
  return kNoErr;
}

// Every stop changed as a fill or stroke colour; the paint then uses a
// gradient with those stops.
[[nodiscard]] AIErr recolourGradient(AIColor& color, const Changes& d, bool painted, bool changesOn) {
  // Other art may use the same gradient, so the old one is only read; the changes go into a local
  // list of stops.
  const AIGradientHandle old = color.c.b.gradient;
  int16_t type = 0;
  std::vector<AIGradientStop> stops;
  if (AIErr err = sAIGradient->GetGradientType(old, &type)) return err;
  if (AIErr err = gradientStops(old, stops)) return err;
  for (AIGradientStop& stop : stops) recolourPlain(stop.color, d, painted, changesOn);
  AIGradientHandle use = nullptr;
  if (AIErr err = findGradient(type, stops, use)) return err;
  if (!use) {
    if (AIErr err = sAIGradient->NewGradient(&use)) return err;
    if (AIErr err = fillNewGradient(use, old, type, stops)) {
      // The half-filled gradient must not stay in the document. A failure to delete it is dropped
      // so that the caller gets the error that came first.
      ignoreError(sAIGradient->DeleteGradient(use), DropReason::cleanupAfterFirstError);
      return err;
    }
  }
  // Only the handle changes; the paint's other gradient values stay as they were read after
  // mapping.
  color.c.b.gradient = use;
  return kNoErr;
}

// A pattern also ends up in recolourPlain, whose default case leaves it alone.
[[nodiscard]] AIErr recolour(AIColor& color, const Changes& d, bool painted, bool changesOn) {
  if (color.kind == kGradient) return recolourGradient(color, d, painted, changesOn);
  recolourPlain(color, d, painted, changesOn);
  return kNoErr;
}

// The random shift is added before the matrix, so the amplitudes are in the symbol's own
// coordinates and get scaled and turned with the copy. Nothing is written until all segments are
// done.
[[nodiscard]] AIErr moveAnchors(ArtObject* path, const AIRealMatrix& m, const AIRealPoint& amplitude) {
  int16_t count = 0;
  if (AIErr err = sAIPath->GetPathSegmentCount(path, &count)) return err;
  if (count == 0) return kNoErr;
  std::vector<AIPathSegment> segments(count);
  if (AIErr err = sAIPath->GetPathSegments(path, 0, count, segments.data())) return err;
  for (AIPathSegment& s : segments) {
    // Drawn before the amplitude is tested, so the number and order of draws don't depend on the
    // settings. Anchor and both handles take the same shift, which keeps the curve's handles in
    // place relative to the anchor: amplitude 2 and draw -0.5 move all three by -1.
    const double dx = realRnd_11(kSlotAnchorH);
    if (amplitude.h != 0)
      for (AIRealPoint* p : {&s.p, &s.in, &s.out}) p->h += AIReal(amplitude.h * dx);
    const double dy = realRnd_11(kSlotAnchorV);
    if (amplitude.v != 0)
      for (AIRealPoint* p : {&s.p, &s.in, &s.out}) p->v += AIReal(amplitude.v * dy);
    for (AIRealPoint* p : {&s.p, &s.in, &s.out}) *p = mapped(m, *p);
  }
  return sAIPath->SetPathSegments(path, 0, count, segments.data());
}

}  // namespace

void ResetGrayColor(AIColor* color) {
  color->kind = kGrayColor;
  color->c.g.gray = 0;
}

void ResetThreeColor(AIColor* color) {
  color->kind = kThreeColor;
  color->c.rgb = {1, 1, 1};
}

void ResetFourColor(AIColor* color) {
  color->kind = kFourColor;
  color->c.f = {0, 0, 0, 0};
}

// Doesn't convert: the fill must already be a process colour, as its reals are read as the four
// inks. The three functions below ask the same for their model.
void transFillFourColor(AIPathStyle* style, const AIFourColorStyle* change) {
  recolourFour(style->fill.color, change, style->fillPaint, gMbrGpp->colorFill_f);
}

void transFillThreeColor(AIPathStyle* style, const AIThreeColorStyle* change) {
  recolourThree(style->fill.color, change, style->fillPaint, gMbrGpp->colorFill_f);
}

void transStrokeFourColor(AIPathStyle* style, const AIFourColorStyle* change) {
  recolourFour(style->stroke.color, change, style->strokePaint, gMbrGpp->colorStroke_f);
}

void transStrokeThreeColor(AIPathStyle* style, const AIThreeColorStyle* change) {
  recolourThree(style->stroke.color, change, style->strokePaint, gMbrGpp->colorStroke_f);
}

AIErr transOpaque_Mbr(ArtObject* art) {
  AIReal opacity = 1;
  if (AIErr err = sAIBlendStyle->GetOpacity(art, &opacity)) return err;
  return sAIBlendStyle->SetOpacity(art, AIReal(opacity * fadeLevel()));
}

AIErr transformPath_Mbr(ArtObject* path, const AIRealMatrix* matrix, const AIRealPoint* distortion,
                        const AIFourColorStyle* cmykChange, const AIThreeColorStyle* rgbChange,
                        const AIGrayColorStyle* grayChange, unsigned char fadeOpacity, short* patternFlag) {
  const MetaBrushPGParams& p = *gMbrGpp;
  if (AIErr err = moveAnchors(path, *matrix, *distortion)) return err;
  if (fadeOpacity)
    if (AIErr err = transOpaque_Mbr(path)) return err;
  AIPathStyle style{};
  if (AIErr err = sAIPathStyle->GetPathStyle(path, &style)) return err;
  // Captures style by reference, so the pattern test below sees the style as read again after the
  // gradient step. It looks at kinds only, painted or not.
  auto any = [&style](AIColorTag kind) { return style.fill.color.kind == kind || style.stroke.color.kind == kind; };
  if (any(kGradient)) {
    if (AIErr err = sAITransformArt->TransformArt(path, matrix, 1, kGradientFlags)) return err;
    // TransformArt changes the style stored in the path. Without reading it again, the
    // SetPathStyle at the end would put the unmapped paint back.
    if (AIErr err = sAIPathStyle->GetPathStyle(path, &style)) return err;
  }
  // The flag is set here but never cleared, so one flag can gather the answer over several paths.
  if (any(kPattern)) {
    if (AIErr err = sAITransformArt->TransformArt(path, matrix, 1, kPatternFlags)) return err;
    if (AIErr err = sAIPathStyle->GetPathStyle(path, &style)) return err;
    *patternFlag = 1;
  }
  if (p.fadeKind == 0 && !p.colorFill_f && !p.colorStroke_f && !p.stroke_f) return kNoErr;
  // A fade of opacity alone, with the fade colour off and no random changes, leaves the colours
  // untouched.
  if (p.fadeColorSW_f || p.colorFill_f || p.colorStroke_f) {
    const Changes d{cmykChange, rgbChange, grayChange};
    if (style.fillPaint && (p.colorFill_f || p.fadeKind != 0))
      if (AIErr err = recolour(style.fill.color, d, true, p.colorFill_f)) return err;
    if (style.strokePaint && (p.colorStroke_f || p.fadeKind != 0))
      if (AIErr err = recolour(style.stroke.color, d, true, p.colorStroke_f)) return err;
  }
  // A mirrored copy has a negative scale, and a width can't be negative: a 2-point stroke at scale
  // -1.5 becomes 3 points.
  if (style.strokePaint && p.stroke_f) style.stroke.width = AIReal(style.stroke.width * std::fabs(gCurrentScale_Mbr.h));
  return sAIPathStyle->SetPathStyle(path, &style);
}
