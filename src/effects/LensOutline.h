// The lens outline the Lens dialog shows on the canvas while it previews: an
// oval guide through the lens rectangle's edge midpoints, stroked gray 1.0 at
// width 0, not filled.
#pragma once
#include "AIArt.h"

// A new path on top of the current layer; any host error ends the drawing
// with that error (what was made stays, and *art names it).
[[nodiscard]] AIErr drawLensArea(AIArtHandle* art, AIRealPoint centre, AIRealPoint size);
