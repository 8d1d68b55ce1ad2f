/*
 * Restyles the path leaves of a copy and passes over other art. Each path's style is read, changed
 * and written back whole.
 */
#include "BorderStyling.h"

#include "core/ArtChildren.h"
#include "core/PathStyleHelpers.h"
#include "framework/Suites.h"
#include "livegroups/common/StrokeBands.h"

namespace {

[[nodiscard]] AIErr styleBorderPath(AIArtHandle art, double w, double g, BorderFillMode mode, bool clip, double tint) {
  AIPathStyle style{};
  if (AIErr err = GetPathStyle_qvr(art, &style)) return err;
  // A path without a fill stays unfilled in every mode.
  style.fillPaint = style.fillPaint && mode != kBorderNoFill;
  style.clip = clip;
  if (w == 0) {
    style.strokePaint = false;
  } else {
    // A 12 point stroke with w of 2/3 becomes 8 points.
    if (w < 1) style.stroke.width = AIReal(style.stroke.width * w);
    if (g < 1 || tint >= 0)
      if (AIErr err = setArtStroke(style.stroke, style.fill, g, false, tint)) return err;
  }
  // Has to follow the shading, which reads the original fill; only then does the stroke hold the
  // colour to copy.
  if (mode == kBorderFillFromStroke && style.fillPaint) {
    style.fill.color = style.stroke.color;
    style.fill.overprint = style.stroke.overprint;
  }
  if (AIErr err = sAIPathStyle->SetPathStyle(art, &style)) return err;
  return centreStrokeWhereBuildDoes(art);
}

}  // namespace

AIErr setArtStyle(AIArtHandle art, double w, double g, BorderFillMode mode, bool clip, double tint) {
  return forEachLeafOf(art, [&](AIArtHandle leaf, int16_t type) {
    return type == kPathArt ? styleBorderPath(leaf, w, g, mode, clip, tint) : kNoErr;
  });
}
