/*
 * Turns a drag over the selection bounds into the arguments of one warp and hands them to the
 * refit. The kind picks a table row, which gives the point procedure, when to do nothing, where
 * the reference point lies and how strong the displacement is. Set-up reads the drag globals and
 * must come first; the refit then works from the WarpDrag alone. One template serves both drag
 * directions, with along and across exchanged.
 */
#include "WarpDrivers.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/KALDORIX4Globals.h"
#include "tools/common/DragAxes.h"

namespace {

// When a kind does nothing.
enum class Guard : uint8_t {
  // With perspective, only a drag that stretches away from the kind's anchor.
  stretchOnly,
  // Without perspective, no drag across.
  stillWithoutPerspective,
  // No drag across.
  still,
};

// Where the reference point lies along: mirrored about the bounds' centre, or
// at the drag point.
enum class Along : uint8_t { mirror, current };
// Where it lies across: the centre line, the low edge (bottom, or left for a
// horizontal drag) or the high edge; the high edge reverses the drag.
enum class Across : uint8_t { centre, low, high };

// One row for each kind. Both procedures of a row have the same shape and differ only in their
// axes.
struct WarpKind {
  WarpPointProc vertical;
  WarpPointProc horizontal;
  Guard guard;
  Along along;
  Across across;
  // The displacement ratio: scale times the bounds' base ratio, or scale.
  double scale;
  // Set for the shapes that multiply by the distance across, which the base ratio turns into a
  // fraction of the bounds.
  bool ofBaseRatio;
};

// Spiral's profile is an arcsine and reaches pi/2 at the width, so this scale makes the full shift
// there equal the drag.
constexpr double kTwoOverPi = 0.6366197723675814;

// Indexed by kind, so the order of the rows is part of the kind's meaning. The scales make the
// largest shift equal the drag: from the centre line an edge is half the height away, hence 2,
// from an edge the whole height, hence 1. The wave profiles rise to 2 instead of 1, so their
// scales are halved.
constexpr WarpKind kWarpKinds[kWarpTransformCount] = {
    {transEdgeOvalProc_WpT, hrz_transEdgeOvalProc_WpT, Guard::stretchOnly, Along::mirror, Across::centre, 2, true},
    {transEdgeOvalProc_WpT, hrz_transEdgeOvalProc_WpT, Guard::stretchOnly, Along::mirror, Across::low, 1, true},
    {transEdgeOvalProc_WpT, hrz_transEdgeOvalProc_WpT, Guard::stretchOnly, Along::mirror, Across::high, 1, true},
    {transCenterOvalProc_WpT, hrz_transCenterOvalProc_WpT, Guard::stretchOnly, Along::current, Across::centre, 2, true},
    {transCenterOvalProc_WpT, hrz_transCenterOvalProc_WpT, Guard::stretchOnly, Along::current, Across::low, 1, true},
    {transCenterOvalProc_WpT, hrz_transCenterOvalProc_WpT, Guard::stretchOnly, Along::current, Across::high, 1, true},
    {transBendProc_WpT, hrz_transBendProc_WpT, Guard::stillWithoutPerspective, Along::current, Across::centre, 1,
     false},
    {transEdgeWaveProc_WpT, hrz_transEdgeWaveProc_WpT, Guard::stretchOnly, Along::mirror, Across::centre, 1, true},
    {transEdgeWaveProc_WpT, hrz_transEdgeWaveProc_WpT, Guard::stretchOnly, Along::mirror, Across::low, 0.5, true},
    {transEdgeWaveProc_WpT, hrz_transEdgeWaveProc_WpT, Guard::stretchOnly, Along::mirror, Across::high, 0.5, true},
    {transCenterWaveProc_WpT, hrz_transCenterWaveProc_WpT, Guard::stretchOnly, Along::current, Across::centre, 1, true},
    {transCenterWaveProc_WpT, hrz_transCenterWaveProc_WpT, Guard::stretchOnly, Along::current, Across::low, 0.5, true},
    {transCenterWaveProc_WpT, hrz_transCenterWaveProc_WpT, Guard::stretchOnly, Along::current, Across::high, 0.5, true},
    {transWaveProc_WpT, hrz_transWaveProc_WpT, Guard::still, Along::current, Across::centre, 0.5, false},
    {transSpiralProc_WpT, hrz_transSpiralProc_WpT, Guard::stillWithoutPerspective, Along::mirror, Across::centre,
     kTwoOverPi, false},
    {transEdgeSlantProc_WpT, hrz_transEdgeSlantProc_WpT, Guard::stretchOnly, Along::mirror, Across::centre, 2, true},
    {transEdgeSlantProc_WpT, hrz_transEdgeSlantProc_WpT, Guard::stretchOnly, Along::mirror, Across::low, 1, true},
    {transEdgeSlantProc_WpT, hrz_transEdgeSlantProc_WpT, Guard::stretchOnly, Along::mirror, Across::high, 1, true},
    {transCenterSlantProc_WpT, hrz_transCenterSlantProc_WpT, Guard::stretchOnly, Along::current, Across::centre, 2,
     true},
    {transCenterSlantProc_WpT, hrz_transCenterSlantProc_WpT, Guard::stretchOnly, Along::current, Across::low, 1, true},
    {transCenterSlantProc_WpT, hrz_transCenterSlantProc_WpT, Guard::stretchOnly, Along::current, Across::high, 1, true},
    {transSlantProc_WpT, hrz_transSlantProc_WpT, Guard::still, Along::current, Across::centre, 1, false},
};

// True means the step is skipped.
bool guardHolds(const WarpKind& row, bool perspective, double drag) {
  switch (row.guard) {
    case Guard::stretchOnly:
      // The push strength grows from a positive offset, and the high edge reverses the drag's
      // sign, so the test is reversed with it. Without perspective this guard lets every drag
      // through, a zero one too.
      return perspective && (row.across == Across::high ? drag >= 0 : drag <= 0);
    case Guard::stillWithoutPerspective:
      // The kinds with this guard push points along by a fixed curve whatever the drag, so with
      // perspective even a zero drag changes the path.
      return !perspective && drag == 0;
    case Guard::still:
      return drag == 0;
  }
  return true;
}

template <class Axes>
bool setUpDrag(int16_t kind, double marginRatio, uint8_t perspective_f, WarpDrag* drag) {
  const AIRealRect& bounds = g->bounds;
  // Only bounds that are a single point stop here; a flat or upright line still has one extent to
  // work with.
  if (bounds.top == bounds.bottom && bounds.left == bounds.right) return false;
  AIRealPoint current = g->currentPoint, down = g->downPoint;
  const double d = double(Axes::across(current)) - Axes::across(down);
  const double low = Axes::acrossLow(bounds), high = Axes::acrossHigh(bounds);
  // One over the extent across, so bounds 200 high give 0.005. An extent under 0.1 is held at 10
  // and one over 1000 at 0.001; a zero extent takes 10 without dividing.
  const double baseRatio = high == low ? 10 : std::clamp(1 / (high - low), 0.001, 10.0);
  // Both ratios are written before the kind and the guard are checked, so a step refused below has
  // still changed them, while gOrgPoint keeps its old value.
  gDragXformRatio = baseRatio;
  gDragPersRatio = baseRatio / 2;
  const double alongLow = Axes::alongLow(bounds), alongHigh = Axes::alongHigh(bounds);
  const double centreAlong = (alongLow + alongHigh) / 2, at = Axes::along(current);

  if (kind < 0 || kind >= kWarpTransformCount) return false;
  const WarpKind& row = kWarpKinds[kind];
  if (guardHolds(row, perspective_f != 0, d)) return false;
  // The distance from the drag point to the farther edge, plus the margin. For bounds from 0 to
  // 100, a drag at 30 and a margin of 0.1 it is 70 * 1.1 = 77.
  const double width = (at < centreAlong ? alongHigh - at : at - alongLow) * (1 + marginRatio);
  // No width: the profile has nothing to work over (and would divide by 0).
  if (!(width > 0) || !std::isfinite(width)) return false;

  AIRealPoint origin;
  // For bounds from 0 to 100 a drag at 30 mirrors to 70. The farthest edge is then 70 away, just
  // as it is from the drag point, so the same width suits both choices.
  Axes::along(origin) = static_cast<AIReal>(row.along == Along::mirror ? 2 * centreAlong - at : at);
  Axes::across(origin) = static_cast<AIReal>(row.across == Across::centre ? (low + high) / 2
                                             : row.across == Across::low  ? low
                                                                          : high);
  // The step holds its own copy of the values for the refit; the globals set next serve procedures
  // called directly.
  const WarpStep_WpT step = {origin, row.ofBaseRatio ? row.scale * baseRatio : row.scale, baseRatio / 2};
  gOrgPoint = step.origin;
  gDragXformRatio = step.xformRatio;

  AIRealPoint offset = {0, 0};
  // Measured from the high edge, distances across are negative. Negating the drag as well makes
  // the opposite edge follow the pointer.
  Axes::across(offset) = static_cast<AIReal>(row.across == Across::high ? -d : d);
  *drag = {std::is_same_v<Axes, VerticalDrag> ? row.vertical : row.horizontal, width, offset, step};
  return true;
}

template <class Axes>
int32_t transformPath(std::span<AIPathSegment> source, bool closed, int16_t kind, double marginRatio,
                      uint8_t perspective_f) {
  WarpDrag drag;
  // Without a buffer, or for a step that does nothing, the answer 0 leaves the path alone.
  if (!g->segmentBuffer || !setUpDrag<Axes>(kind, marginRatio, perspective_f, &drag)) return 0;
  return refitDrag_WpT(drag, kind, perspective_f, source, closed, g->segmentBuffer);
}

}  // namespace

bool setUpDrag_WpT(int16_t kind, double marginRatio, uint8_t perspective_f, WarpDrag* drag) {
  return setUpDrag<VerticalDrag>(kind, marginRatio, perspective_f, drag);
}

bool hrz_setUpDrag_WpT(int16_t kind, double marginRatio, uint8_t perspective_f, WarpDrag* drag) {
  return setUpDrag<HorizontalDrag>(kind, marginRatio, perspective_f, drag);
}

// The WarpDrag holds neither the kind nor the perspective switch, so both must be the ones it was
// set up with.
int32_t refitDrag_WpT(const WarpDrag& drag, int16_t kind, uint8_t perspective_f, std::span<AIPathSegment> source,
                      bool closed, AIPathSegment* out) {
  return refitPath_WpT(kind, drag.procedure, drag.step, source, closed, out, drag.width, drag.offset, perspective_f);
}

int32_t transformPath2_WpT(std::span<AIPathSegment> source, bool closed, int16_t kind, double marginRatio,
                           uint8_t perspective_f) {
  return transformPath<VerticalDrag>(source, closed, kind, marginRatio, perspective_f);
}

int32_t hrz_transformPath2_WpT(std::span<AIPathSegment> source, bool closed, int16_t kind, double marginRatio,
                               uint8_t perspective_f) {
  return transformPath<HorizontalDrag>(source, closed, kind, marginRatio, perspective_f);
}
