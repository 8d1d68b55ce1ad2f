/*
 * Simulates one Warp tool drag over the bounds of the whole art and refits the paths to it.
 * setupWarpBounds puts that drag into the shared state, and warpArtTree depends on it having run.
 * runWarpEffect calls them in that order and copies the bounds out between the two.
 */
#include "WarpEffectEngine.h"

#include "DistortionEffectRun.h"
#include "core/KALDORIX4Globals.h"
#include "tools/warp/WarpDrivers.h"

namespace {

bool inWarpTable(int32_t kind) { return kind >= 0 && kind < kWarpTransformCount; }

// The kinds come in families of three: the second works from the low edge,
// the third from the high one, the rest from the centre line.
DragAnchor warpAnchorOf(int32_t kind) {
  // The numbers cannot be worked out as kind % 3, because 6, 13 and 14 break the run of families:
  // 4 and 8 both work from the low edge, yet leave remainders of 1 and 2.
  switch (kind) {
    case 1: case 4: case 8: case 11: case 16: case 19:
      return DragAnchor::lowEdge;
    case 2: case 5: case 9: case 12: case 17: case 20:
      return DragAnchor::highEdge;
    default:
      return DragAnchor::centre;
  }
}

}  // namespace

AIErr setupWarpBounds(const WarpEffectParams* r, AIArtHandle art) {
  if (!inWarpTable(r->transform)) return kNoErr;
  return simulateDrag(art, r->orientation, warpAnchorOf(r->transform), r->bendRatio, r->centerRatio);
}

AIErr warpArtTree(const WarpEffectParams* r, AIArtHandle art) {
  if (!inWarpTable(r->transform)) return kNoErr;
  const auto kind = static_cast<int16_t>(r->transform);
  const bool horizontal = r->orientation == 1;
  // Shared by the two lambdas: the first fills it, the second reads it for a path's refit.
  WarpDrag drag{};
  return walkEffectArt(art, {[&] {
                               return horizontal ? hrz_setUpDrag_WpT(kind, r->marginRatio, r->perspective_f, &drag)
                                                 : setUpDrag_WpT(kind, r->marginRatio, r->perspective_f, &drag);
                             },
                             [&](std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
                               return refitDrag_WpT(drag, kind, r->perspective_f, source, closed, out);
                             },
                             true});
}

AIErr runWarpEffect(const WarpEffectParams& record, AIArtHandle art, AIRealRect* bounds) {
  SavedDragState saved;
  if (AIErr err = setupWarpBounds(&record, art)) return err;
  *bounds = g->bounds;
  return warpArtTree(&record, art);
}
