/*
 * Runs one simulated Wave tool drag over the whole art, so grouped paths share one wave. The setup
 * writes the shared drag state and the walk then works from it, in that order. A kind outside the
 * table passes through both steps without touching the art.
 */
#include "WaveEffectEngine.h"

#include "DistortionEffectRun.h"
#include "core/KALDORIX4Globals.h"
#include "tools/wave/WaveDrivers.h"

namespace {

bool inWaveTable(int32_t kind) { return kind >= 0 && kind < kWaveTransformCount; }

// Kinds 1 and 2 wave from an edge, the others from the centre line.
DragAnchor waveAnchorOf(int32_t kind) {
  return kind == 1 ? DragAnchor::lowEdge : kind == 2 ? DragAnchor::highEdge : DragAnchor::centre;
}

}  // namespace

AIErr setupWaveBounds(const WaveEffectParams* r, AIArtHandle art) {
  if (!inWaveTable(r->transform)) return kNoErr;
  return simulateDrag(art, r->orientation, waveAnchorOf(r->transform), r->bendRatio, r->centerRatio);
}

AIErr waveArtTree(const WaveEffectParams* r, AIArtHandle art) {
  if (!inWaveTable(r->transform)) return kNoErr;
  const auto kind = static_cast<int16_t>(r->transform);
  const bool horizontal = r->orientation == 1;
  // Filled by the set-up lambda and read by the refit, so it has to outlive the walk.
  WaveDrag drag{};
  return walkEffectArt(
      art, {[&] { return horizontal ? hrz_setUpDrag_WvT(kind, r->cycle, &drag) : setUpDrag_WvT(kind, r->cycle, &drag); },
            [&](std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
              return refitDrag_WvT(drag, kind, r->cycle, horizontal, source, closed, out);
            },
            true});
}

AIErr runWaveEffect(const WaveEffectParams& record, AIArtHandle art, AIRealRect* bounds) {
  // In place before the setup writes to the shared state, so an early return keeps the tools' drag
  // as well.
  SavedDragState saved;
  if (AIErr err = setupWaveBounds(&record, art)) return err;
  *bounds = g->bounds;
  return waveArtTree(&record, art);
}
