// The paint of Cutout's bands.
#pragma once
#include "AIArt.h"

// Styles every path of the art as a band: with clip, a clipping path without
// paint; a stroke of width w (none for 0) in the fill's colour, solid, with
// butt caps, round joins when roundJoins and mitred ones otherwise, miter
// limit 4; fill and stroke shaded by s. Path-like art only has its paints
// shaded; other art stays.
[[nodiscard]] AIErr setArtStyle(AIArtHandle art, double w, bool roundJoins, bool clip, double s);
