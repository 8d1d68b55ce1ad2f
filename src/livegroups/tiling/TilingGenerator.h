// Tiling's art: for each piece a grid of transformed copies grouped by rows
// (or columns), then an unpainted rectangle round the grid that can clip it.
#pragma once
#include "TilingPGParams.h"
#include "livegroups/common/LiveEffect.h"

// record is the object's TilingPGParams. The host's random generator is
// reseeded from the record's seed for every piece.
[[nodiscard]] AIErr generateTiling(const GeneratorArt& art, const void* record);

// The unpainted closed rectangle (left, top), (left, bottom), (right, bottom),
// (right, top) on top inside group; path is handed back even when a later
// call failed.
[[nodiscard]] AIErr makeRectPath(AIArtHandle group, const AIRealRect& rect, AIArtHandle* path);
