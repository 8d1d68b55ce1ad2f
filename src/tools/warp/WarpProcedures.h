// The Warp tool's point procedures. A vertical drag moves points up or down by
// a profile of their horizontal distance from the reference line through
// gOrgPoint; the hrz_ twins do the same with the axes exchanged. Each takes the
// width W at which the profile ends, the drag offset and the perspective
// switch, and answers 0.
#pragma once
#include <cstdint>
#include <span>

#include "AITypes.h"
#include "tools/common/BezierRefit.h"

// What the points of a drag step read beside the procedure's arguments, taken
// once on the host's thread (setUpDrag_WpT), so that the workers mapping the
// step's points read no globals.
struct WarpStep_WpT {
  AIRealPoint origin;  // the reference point
  double xformRatio;   // scales the displacement
  double persRatio;    // scales the perspective push
};

// The same values for the procedures called on their own (the host's thread
// only): set by the Warp drivers before each run.
extern AIRealPoint gOrgPoint;
extern double gDragXformRatio;
extern double gDragPersRatio;

[[nodiscard]] AIErr transEdgeOvalProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transCenterOvalProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transBendProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transEdgeWaveProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transCenterWaveProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transWaveProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transSpiralProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transEdgeSlantProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transCenterSlantProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr transSlantProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);

[[nodiscard]] AIErr hrz_transEdgeOvalProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr hrz_transCenterOvalProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr hrz_transBendProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr hrz_transEdgeWaveProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr hrz_transCenterWaveProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr hrz_transWaveProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr hrz_transSpiralProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr hrz_transEdgeSlantProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr hrz_transCenterSlantProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);
[[nodiscard]] AIErr hrz_transSlantProc_WpT(AIRealPoint* point, double width, AIRealPoint offset, uint8_t perspective_f);

// The path refit with transPointsOnBezier2_WpT's refit of each piece, the
// procedure inlined over the step when it is one of the above: the same
// output, faster, on any thread.
int32_t refitPath_WpT(int16_t kind, WarpPointProc procedure, const WarpStep_WpT& step, std::span<AIPathSegment> source,
                      bool closed, AIPathSegment* out, double width, AIRealPoint offset, uint8_t perspective_f);
