// The paint of Emboss's copies.
#pragma once
#include "AIArt.h"

// Shades the fill and stroke colours of every path (and path-like art) of
// the art by v: below 0 lighter, above 0 darker. Paths lose even-odd fill;
// paint on or off and strokes stay. Other art stays.
[[nodiscard]] AIErr setArtStyle(AIArtHandle art, double v);
