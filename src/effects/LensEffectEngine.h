// The Lens effect: the Lens tool's driver over every path of the art, for a
// lens placed on the whole art's bounds.
#pragma once
#include "AIArt.h"
#include "LensEffectParams.h"

// Puts the lens centre in g->areaCenter and its lower-right corner in
// g->currentPoint, and its width and height in *size; a kind outside 0..3 sets
// nothing. A host error from the bounds is answered.
[[nodiscard]] AIErr setupLensBounds(const LensEffectParams* record, AIArtHandle art, AIRealPoint* size);
// The driver over every path for the lens set up. The optical kind, a kind
// outside 0..3 and a lens without width or height leave the art.
[[nodiscard]] AIErr lensArtTree(const LensEffectParams* record, AIArtHandle art, const AIRealPoint* size);
// A whole run, the tools' drag state kept; *centre and *size receive the lens.
[[nodiscard]] AIErr runLensEffect(const LensEffectParams& record, AIArtHandle art, AIRealPoint* centre, AIRealPoint* size);
