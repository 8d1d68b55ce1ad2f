// The Warp drivers: one drag step deforms a path by the WarpTransform kind
// (0..21) for the drag from g->downPoint to g->currentPoint over the selection
// bounds g->bounds. transformPath2_WpT answers a vertical drag,
// hrz_transformPath2_WpT a horizontal one (the axes exchanged).
#pragma once
#include <cstdint>
#include <span>

#include "AITypes.h"
#include "WarpProcedures.h"
#include "tools/common/BezierRefit.h"

constexpr int16_t kWarpTransformCount = 22;

// What a drag step hands the refit.
struct WarpDrag {
  WarpPointProc procedure;
  double width;
  AIRealPoint offset;
  WarpStep_WpT step;
};

// Gives the procedure, its arguments and the step for a drag step, and sets
// gOrgPoint, gDragXformRatio and gDragPersRatio to the step's. False when the
// step does nothing: bounds without width and height, a kind outside 0..21,
// the kind's guard for this drag, or no width to work over.
bool setUpDrag_WpT(int16_t kind, double marginRatio, uint8_t perspective_f, WarpDrag* drag);
bool hrz_setUpDrag_WpT(int16_t kind, double marginRatio, uint8_t perspective_f, WarpDrag* drag);

// Rebuilds a path for a drag step set up as above into out (room for
// kSegmentBufferCount). It reads and writes no globals: paths may be rebuilt
// on several threads at once.
int32_t refitDrag_WpT(const WarpDrag& drag, int16_t kind, uint8_t perspective_f, std::span<AIPathSegment> source,
                      bool closed, AIPathSegment* out);

// Rebuilds a path for the current drag step into g->segmentBuffer. source is
// the driver's copy of the path's segments (changed by the run). Answers the
// number of segments to write to the path; 0 leaves the path as it was.
int32_t transformPath2_WpT(std::span<AIPathSegment> source, bool closed, int16_t kind, double marginRatio,
                           uint8_t perspective_f);
int32_t hrz_transformPath2_WpT(std::span<AIPathSegment> source, bool closed, int16_t kind, double marginRatio,
                               uint8_t perspective_f);
