/*
 * Builds a closed four-point Bezier oval, marks it as a guide and then styles it. The steps run in
 * order and the first error stops them. The handle reaches the caller through *art as soon as the
 * path exists, so a failure in a later step still leaves the caller something to dispose of.
 */
#include "LensOutline.h"

#include "core/ColorUtils.h"
#include "framework/Suites.h"

namespace {

// The handle length of a quarter of an ellipse drawn as one Bezier.
constexpr double kKappa = 0.55229;

AIPathSegment smooth(AIReal h, AIReal v, AIRealPoint in, AIRealPoint out) { return {{h, v}, in, out, false}; }

}  // namespace

AIErr drawLensArea(AIArtHandle* art, AIRealPoint centre, AIRealPoint size) {
  const AIReal hw = size.h * AIReal(0.5), hh = size.v * AIReal(0.5);
  // A lens 200 wide gives hw 100 and horizontal handles of about 55.2.
  const AIReal kw = hw * AIReal(kKappa), kh = hh * AIReal(kKappa);
  const AIReal cx = centre.h, cy = centre.v;
  *art = nullptr;
  if (AIErr err = sAIArt->NewArt(kPathArt, kPlaceInsideOnTop, nullptr, art)) return err;
  // Clockwise from the top.
  const AIPathSegment segments[] = {
      smooth(cx, cy + hh, {cx - kw, cy + hh}, {cx + kw, cy + hh}),
      smooth(cx + hw, cy, {cx + hw, cy + kh}, {cx + hw, cy - kh}),
      smooth(cx, cy - hh, {cx + kw, cy - hh}, {cx - kw, cy - hh}),
      smooth(cx - hw, cy, {cx - hw, cy - kh}, {cx - hw, cy + kh}),
  };
  if (AIErr err = sAIPath->SetPathSegments(*art, 0, 4, segments)) return err;
  if (AIErr err = sAIPath->SetPathClosed(*art, true)) return err;
  // Mask and value name the same attribute, so the others stay as they are.
  if (AIErr err = sAIArt->SetArtUserAttr(*art, kArtGuide, kArtGuide)) return err;
  AIPathStyle style{};
  // Supplies the parts of the style that the lines below do not set.
  if (AIErr err = GetCurrentPathStyle_qvr(&style, nullptr, nullptr)) return err;
  style.fillPaint = false;
  style.strokePaint = true;
  style.stroke.color.kind = kGrayColor;
  style.stroke.color.c.g.gray = 1.0;
  style.stroke.width = 0;
  return sAIPathStyle->SetPathStyle(*art, &style);
}
