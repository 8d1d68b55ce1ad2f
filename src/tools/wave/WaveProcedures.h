// The Wave tool's point procedures. A vertical drag moves points up or down by
// a cosine of their horizontal distance from the reference point, or winds them
// onto a coil seen from the side; the hrz_ twins do the same with the axes
// exchanged. Each takes the half width hw over which `cycle` half-waves fit,
// the drag offset and the cycle, and answers 0.
#pragma once
#include <cstdint>
#include <span>

#include "AITypes.h"
#include "tools/common/BezierRefit.h"

// What the points of a drag step read beside the procedure's arguments, taken
// once on the host's thread (setUpDrag_WvT), so that the workers mapping the
// step's points read no globals.
struct WaveStep_WvT {
  AIRealPoint origin;   // the reference point
  double dragRatio;     // scales the displacement
  AIRealPoint centre;   // the centre of the selection's bounds
  AIRealPoint current;  // the drag point: moving it along turns the coil
};

// The same values for the procedures called on their own (the host's thread
// only): set by the Wave drivers before each run, the drag point being
// g->currentPoint.
namespace wave_source {
extern AIRealPoint gOrgPoint;
extern double gDragRatio;
extern AIRealPoint gBoundsCenter;
}  // namespace wave_source

[[nodiscard]] AIErr transCenterWaveProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);
[[nodiscard]] AIErr transWaveProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);
// Reads g->currentPoint: moving the drag point along turns the coil.
[[nodiscard]] AIErr transSpiralProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);

[[nodiscard]] AIErr hrz_transCenterWaveProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);
[[nodiscard]] AIErr hrz_transWaveProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);
[[nodiscard]] AIErr hrz_transSpiralProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);

// The path refit with transPointsOnBezier2_WvT's refit of each piece, the
// procedure inlined over the step when it is one of the above: the same
// output, faster, on any thread.
int32_t refitPath_WvT(int16_t kind, WavePointProc procedure, const WaveStep_WvT& step, std::span<AIPathSegment> source,
                      bool closed, AIPathSegment* out, double halfWidth, AIRealPoint offset, double cycle);
