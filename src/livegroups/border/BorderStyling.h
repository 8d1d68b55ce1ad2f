// The paint of Border's copies.
#pragma once
#include "AIArt.h"
#include "AIPathStyle.h"

// How setArtStyle treats the fill.
enum BorderFillMode : int16_t {
  kBorderNoFill = 0,
  kBorderKeepFill = 1,
  kBorderFillFromStroke = 2,  // the fill takes the shaded stroke colour
};

// Styles every path of the art: the stroke width times w (w 0 takes the stroke
// off, w of 1 or more keeps it), the stroke colour shaded toward the fill by
// the weight g and, with tint 0 or more, first given that ink level; the clip
// flag set to clip. The builds that reset stroke alignment centre the strokes.
[[nodiscard]] AIErr setArtStyle(AIArtHandle art, double w, double g, BorderFillMode mode, bool clip, double tint);

