// Copies of the symbols laid along one path. The first pass walks the path
// and fills a placement table (each copy's symbol and values, the path's
// width and direction where it lies) and the stretch that fits the copies to
// the path's end; the second walks it again with the stretched spacing and
// places each copy. Settings come from the working record gMbrGpp, the walk
// keeps its state in the engine's globals (MetaBrushState.h) and in the
// globals' currentPoint and lastPoint.
#pragma once
#include "AIArt.h"
#include "AIColor.h"
#include "SymbolInfo_Mbr.h"

// One copy of the placement table.
using _PreArrangeInfo_Mbr_ = SymbolInfo_Mbr;
// Copies a path holds at most: the table's length.
inline constexpr int kMaxCopiesPerPath_Mbr = 32767;

// Fills table[0 .. *count - 1]; *ratio is the path's length over the walked
// length when the end is fitted, else 1. A path without anchors gets none; a
// path, or a Bezier of it, whose length is not finite answers kBadParameterErr
// (FiniteExtents.h), as does arrangeAlongPath.
[[nodiscard]] AIErr preArrangeAlongPath(SPPluginRef plugin, ArtObject* path, short* count, _PreArrangeInfo_Mbr_* table,
                          double* ratio);
// Places the count copies of the table along the path, duplicating
// symbolArts[symbolIndex] into the path's group (gUpperPath_Mbr and
// gPrvPath_Mbr point into it). Nothing without symbol arts.
[[nodiscard]] AIErr arrangeAlongPath(SPPluginRef plugin, ArtObject** symbolArts, ArtObject* path, short count,
                       _PreArrangeInfo_Mbr_* table, const double* ratio, short* patternFlag);
// The spacing between copies i and j (the horizontal one is the only one
// asked), before the 1-point floor.
void getSpaceBetweenObjects(const _PreArrangeInfo_Mbr_* table, int i, int j, bool horizontal, double* space);
// One copy of symbolArt at the previous walk point, turned toward direction
// and scaled by factor.
[[nodiscard]] AIErr goArrange(ArtObject* symbolArt, const SymbolInfo_Mbr* info, double direction, double factor, short* patternFlag);
// Duplicates symbolArt in the stacking order asked and maps, distorts, fades
// and recolours the duplicate.
[[nodiscard]] AIErr generatePath(ArtObject* symbolArt, const AIRealMatrix& matrix, AIRealPoint distortion,
                   const AIFourColorStyle& fourColor, const AIThreeColorStyle& threeColor,
                   const AIGrayColorStyle& grayColor, short below, short* patternFlag);
