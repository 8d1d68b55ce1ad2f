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

// Set by the Wave drivers before each run; apart from the Warp tool's values.
namespace wave_source {
extern AIRealPoint gOrgPoint;      // the reference point
extern double gDragRatio;          // scales the displacement
extern AIRealPoint gBoundsCenter;  // the centre of the selection's bounds
}  // namespace wave_source

[[nodiscard]] AIErr transCenterWaveProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);
[[nodiscard]] AIErr transWaveProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);
// Reads g->currentPoint: moving the drag point along turns the coil.
[[nodiscard]] AIErr transSpiralProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);

[[nodiscard]] AIErr hrz_transCenterWaveProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);
[[nodiscard]] AIErr hrz_transWaveProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);
[[nodiscard]] AIErr hrz_transSpiralProc_WvT(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle);

// The path refit with transPointsOnBezier2_WvT's refit of each piece, the
// procedure inlined when it is one of the above: the same output, faster.
int32_t refitPath_WvT(int16_t kind, WavePointProc procedure, std::span<AIPathSegment> source, bool closed,
                      AIPathSegment* out, double halfWidth, AIRealPoint offset, double cycle);
