// The oval that shows an area tool's area while it drags (Lens: the lens;
// Craft, Roughening, Broom: the brush): real path art on top of the current
// layer, made by a drag step and gone with that step's undo.
#pragma once
#include "AITypes.h"

// Draws the oval of half sizes (rx, ry) around centre into *art, in the
// host's paint for new paths. A host error leaves no oval or an unfinished
// one and is not reported: the oval is only feedback.
void drawAreaOval(AIArtHandle* art, AIRealPoint centre, double rx, double ry);

// Disposes *art, if any, and clears it: 0 or the host's code, for an oval
// left in the document is no longer feedback.
[[nodiscard]] AIErr disposeAreaOval(AIArtHandle* art);
