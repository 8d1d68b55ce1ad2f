// Bounds and transforms of art in the document.
#pragma once
#include "Bezier.h"
#include "Document.h"

namespace kxhost::doc {

// The bounds of the art mapped by matrix (null: none), by AIBoundsOption:
// visible bounds take a painted stroke in (half its width outside a centred
// stroke, all of it outside an outside one); the other options leave it out.
// Groups unite their children (hidden art and guides left out), a clipping
// group its masks; plug-in art takes its result art's bounds, a symbol
// instance its symbol's art's mapped by the instance's matrix. Art with nothing
// in it gives an empty box.
Box artBounds(const Document& doc, ArtId id, const AIRealMatrix* matrix, int32_t flags);

// The union of the bounds of the selected art (its layers left out), each
// taken as artBounds takes it.
Box selectionBounds(const Document& doc, int32_t flags);

// The corners of opaque art (placed, raster, mesh, old text) and of a
// text frame in their own space.
Box localBox(const ArtNode& node);

// Whether transformArt would keep every real of the art finite: the matrix,
// the line scale and each point, handle, object matrix, gradient or pattern
// matrix and scaled stroke width the transform stores (Finite.h).
bool transformStaysFinite(const Document& doc, ArtId id, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags);
// Transforms the art by matrix as the AITransformArtOption flags say; when
// transformStaysFinite does not hold, answers kBadParameterErr and changes nothing.
AIErr transformArt(Document& doc, ArtId id, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags);

}  // namespace kxhost::doc
