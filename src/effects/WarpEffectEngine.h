// The Warp effect: the Warp tool's driver over every path of the art, for a
// drag across the whole art's bounds, so that a group bends as a whole.
#pragma once
#include "AIArt.h"
#include "WarpEffectParams.h"

// Fills the drag state from the art's bounds and the record; a kind outside
// 0..21 sets nothing. A host error from the bounds is answered.
[[nodiscard]] AIErr setupWarpBounds(const WarpEffectParams* record, AIArtHandle art);
// The driver over every path for the drag state set up; a kind outside 0..21
// leaves the art.
[[nodiscard]] AIErr warpArtTree(const WarpEffectParams* record, AIArtHandle art);
// A whole run, the tools' drag state kept; *bounds receives the art's bounds.
[[nodiscard]] AIErr runWarpEffect(const WarpEffectParams& record, AIArtHandle art, AIRealRect* bounds);
