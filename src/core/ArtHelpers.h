// Helpers over the document's art: cross-hair marks, inserting an anchor at a
// tool hit, and the selected paths.
#pragma once
#include "AIArt.h"
#include "AIHitTest.h"

// A locked group of two guide paths crossing at centre, arms 8 points long:
// inside art on top, or on top of the current layer when art is null. Makes
// the first view show guides.
[[nodiscard]] AIErr makeCrossHairs(ArtObject* art, AIRealPoint centre);

// Inserts an anchor into the hit path at the hit's parameter on the hit curve
// (the curve ending at the hit segment; the closing curve for segment 0 of a
// closed path). The new anchor is left selected. A hit at the first anchor of
// an open path, or at a segment the path does not have, has no curve to split
// and changes nothing.
[[nodiscard]] AIErr addHitPoint(const AIToolHitData* hit);

// The selected paths (and selected art of the host's mystery-path kind), and
// the segment total of the paths among them (only of the first with firstOnly).
// '!sel' when there are none. The list is an array of handles from the block
// allocator, which the caller frees.
[[nodiscard]] AIErr get_selection_paths2(ArtObject*** list, int* count, int* segmentTotal, unsigned char firstOnly);
