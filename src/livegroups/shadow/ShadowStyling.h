// The paint of Shadow's copies.
#pragma once
#include "AIArt.h"

enum ShadowCopyMode : int16_t {
  kShadowDrop = 0,     // the drop copy under the source
  kShadowOverlap = 1,  // the copy over the source, seen through it
};

// Shades every path (and path-like art) of the art by the shade s and the
// source's transparency t. The drop copy: every ink times s, gray, black and
// RGB inks gaining s (1 - t). The overlap copy: the fill's inks times
// 1 + s t, gaining s t (1 - t) / 2; the stroke mixed toward the path's own
// fill (weight s t on the stroke), left alone when the two are of different
// kinds. Other art stays.
[[nodiscard]] AIErr setArtStyle(AIArtHandle art, double s, double t, ShadowCopyMode mode);
