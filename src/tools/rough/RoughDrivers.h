// The Roughening driver: a drag step first cuts the pieces of a path that come
// near the down point into short ones (shorter for a larger density amount),
// then moves every anchor closer than the radius to the down point a random
// distance (up to half the size amount) across the path: line style
// straightens the path into a zigzag, curve style keeps its curves. One host
// random number is drawn per moved anchor, in order, so the caller's seed
// fixes the result.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "AIErrors.h"
#include "AITypes.h"
#include "tools/common/AreaDriverRun.h"
#include "tools/common/PieceLoop.h"

// The RoughToolParams roughStyle values.
enum RoughStyle : int16_t { kRoughLine = 0, kRoughCurve = 1 };

// A step: the record's style and radius and the drag state's down point and
// amounts (g->downPoint, g->roughAmount), taken once on the host's thread by
// roughStep_RhT, so that the workers cutting and moving a step's paths read no
// globals.
struct RoughStep_RhT {
  int16_t style;
  double radius;
  AIRealPoint down;
  double density;
  double size;
};

// The piece test of the cutting pass: handles retracted onto their anchors get
// a third of the chord; answers kRefitSplitStatus while the chord is longer
// than max(1, 72 / density) and either anchor lies closer than the radius to
// the down point, else 0. With check off it answers 0 after giving the handles.
[[nodiscard]] AIErr checkSegmentInArea(AIPathSegment pair[2], const RoughStep_RhT& step, uint8_t check = 1);

// Whether the anchor lies closer than the radius to the down point: it moves,
// and draws one random number.
bool inRoughBrush_RhT(const AIPathSegment& segment, const RoughStep_RhT& step);
// Move one anchor in the brush by the random number drawn for it.
void transLineSytleRoughProc_RhT(AIPathSegment* segment, const RoughStep_RhT& step, AIReal drawn);
void transCurveSytleRoughProc_RhT(AIPathSegment* segment, const RoughStep_RhT& step, AIReal drawn);

// The driver split as an area driver: set up once from the record and the
// drag state, on the host's thread (false: every path stays as it was); each path cut through
// roughCut_RhT (any thread) with the area roughPieceArea_RhT answers; then
// the random numbers of its anchors in the brush drawn on the host's thread,
// in path order (takeRoughDraws_RhT, as many as roughDrawsWanted_RhT counts
// on the refit's thread), and its anchors moved with them on any thread
// (moveRoughAnchors_RhT).
bool roughStep_RhT(RoughStep_RhT* step);
PieceArea roughPieceArea_RhT(const RoughStep_RhT& step);
int32_t roughDrawsWanted_RhT(const RoughStep_RhT& step, const AIPathSegment* out, int32_t count);
void takeRoughDraws_RhT(int32_t wanted, std::vector<AIReal>& drawn);
void moveRoughAnchors_RhT(const RoughStep_RhT& step, AIPathSegment* out, int32_t count,
                          std::span<const AIReal> drawn);

inline auto roughCut_RhT(const RoughStep_RhT& step) {
  return RefitWith([step](AIPathSegment pair[2], uint8_t check) { return checkSegmentInArea(pair, step, check); });
}

// The driver: roughens paths, the drag step's or a trace copy's, by handing
// the record's area driver to route (the area route over them,
// tools/common/AreaDriverRun.h), which leaves every path when roughStep_RhT
// says so.
template <class Route>
[[nodiscard]] AIErr transformPath_RhT(Route&& route) {
  RoughStep_RhT step{};
  const bool roughens = roughStep_RhT(&step);
  const auto cut = roughCut_RhT(step);
  AreaDriver driver;
  driver.area = roughPieceArea_RhT(step);
  driver.pieces = roughens ? &cut : nullptr;
  driver.wants = [&step](const AIPathSegment* out, int32_t count) { return roughDrawsWanted_RhT(step, out, count); };
  driver.take = takeRoughDraws_RhT;
  driver.finish = [&step](AIPathSegment* out, int32_t count, std::span<const AIReal> drawn) {
    moveRoughAnchors_RhT(step, out, count, drawn);
  };
  return route(static_cast<const AreaDriver&>(driver));
}
