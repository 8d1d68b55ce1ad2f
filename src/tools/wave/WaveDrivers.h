// The Wave drivers: one drag step lays a wave (WaveTransform kind 0..4) over a
// path for the drag from g->downPoint to g->currentPoint over the selection
// bounds g->bounds, with `cycle` half-waves over half the bounds' width.
// transformPath2_WvT answers a vertical drag, hrz_transformPath2_WvT a
// horizontal one (the axes exchanged).
#pragma once
#include <cstdint>
#include <span>

#include "AITypes.h"
#include "WaveProcedures.h"
#include "tools/common/BezierRefit.h"

constexpr int16_t kWaveTransformCount = 5;
// The coil, which first squeezes the path along.
constexpr int16_t kWaveSpiral = 4;

// What a drag step hands the refit.
struct WaveDrag {
  WavePointProc procedure;
  double halfWidth;
  AIRealPoint offset;
  // The coil's squeeze along, about the bounds' centre (1: none).
  double squeeze;
  WaveStep_WvT step;
};

// Gives the procedure, its arguments and the step for a drag step, and sets
// wave_source's values to the step's. False when the step does nothing: bounds without width and
// height, bounds without extent along (width for a vertical drag, height for
// a horizontal one), or a kind outside 0..4.
bool setUpDrag_WvT(int16_t kind, double cycle, WaveDrag* drag);
bool hrz_setUpDrag_WvT(int16_t kind, double cycle, WaveDrag* drag);

// Rebuilds a path for a drag step set up as above (horizontal: by the hrz_
// twin) into out (room for kSegmentBufferCount). It reads and writes no
// globals: paths may be rebuilt on several threads at once.
int32_t refitDrag_WvT(const WaveDrag& drag, int16_t kind, double cycle, bool horizontal,
                      std::span<AIPathSegment> source, bool closed, AIPathSegment* out);

// Rebuilds a path for the current drag step into g->segmentBuffer. source is
// the driver's copy of the path's segments (changed by the run: the coil
// squeezes it first). Answers the number of segments to write to the path; 0
// leaves the path as it was.
int32_t transformPath2_WvT(std::span<AIPathSegment> source, bool closed, int16_t kind, double cycle);
int32_t hrz_transformPath2_WvT(std::span<AIPathSegment> source, bool closed, int16_t kind, double cycle);
