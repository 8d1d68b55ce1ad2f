// Stroke widths along a path. A width profile set on a path gives its
// stroke's width at each anchor, taken linearly between neighbouring anchors
// (the closing segment runs from the last anchor back to the first); without
// one the width is the path style's stroke width, 0 when the path is not
// stroked.
#pragma once
#include "AIErrors.h"

#define kAIBeautifulStrokesSuite "AI Beautiful Strokes Suite"

struct AIBeautifulStrokesSuite {
  // The width at parameter t (0..1) of the segment that starts at anchor
  // segment; tolerance is how exactly the host must measure.
  // kBadParameterErr for a segment the path does not have, kWrongArtTypeErr
  // for art that is no path.
  AIErr (*GetWidthAtPoint)(AIArtHandle path, int16_t segment, AIReal t, AIReal tolerance, AIReal* width) KX_NODISCARD;
};
