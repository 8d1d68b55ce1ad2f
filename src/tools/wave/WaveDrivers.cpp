#include "WaveDrivers.h"

#include <algorithm>
#include <type_traits>

#include "core/Angles.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/DragAxes.h"

namespace {

// About 1/pi: the coil's ends rise and fall by about the drag.
constexpr double kCoilPitch = 0.3185;

// Where the reference point lies across: the centre line, the low edge (bottom,
// or left for a horizontal drag) or the high edge, which reverses the drag.
enum class Across : uint8_t { centre, low, high };

struct WaveKind {
  WavePointProc vertical;
  WavePointProc horizontal;
  Across across;
  // The displacement ratio: scale times the bounds' base ratio, or scale.
  double scale;
  bool ofBaseRatio;
};

// The coil's row is set up apart (its origin, ratio and half width).
constexpr WaveKind kWaveKinds[kWaveTransformCount] = {
    {transCenterWaveProc_WvT, hrz_transCenterWaveProc_WvT, Across::centre, 1, true},
    {transCenterWaveProc_WvT, hrz_transCenterWaveProc_WvT, Across::low, 0.5, true},
    {transCenterWaveProc_WvT, hrz_transCenterWaveProc_WvT, Across::high, 0.5, true},
    {transWaveProc_WvT, hrz_transWaveProc_WvT, Across::centre, 1, false},
    {transSpiralProc_WvT, hrz_transSpiralProc_WvT, Across::centre, 0, false},
};

template <class Axes>
bool setUpDrag(int16_t kind, double cycle, WaveDrag* drag) {
  const AIRealRect& bounds = g->bounds;
  if (bounds.top == bounds.bottom && bounds.left == bounds.right) return false;
  // Without extent along, every phase would divide by a half width of 0.
  const double alongLow = Axes::alongLow(bounds), alongHigh = Axes::alongHigh(bounds);
  if (alongHigh == alongLow) return false;
  if (kind < 0 || kind >= kWaveTransformCount) return false;
  const WaveKind& row = kWaveKinds[kind];

  AIRealPoint current = g->currentPoint, down = g->downPoint;
  const double d = double(Axes::across(current)) - Axes::across(down);
  const double low = Axes::acrossLow(bounds), high = Axes::acrossHigh(bounds);
  const double baseRatio = high == low ? 10 : std::clamp(1 / (high - low), 0.001, 10.0);
  AIRealPoint centre;
  Axes::along(centre) = static_cast<AIReal>((alongLow + alongHigh) / 2);
  Axes::across(centre) = static_cast<AIReal>((low + high) / 2);

  double halfWidth = (alongHigh - alongLow) / 2, squeeze = 1, dragRatio;
  AIRealPoint origin = centre;
  if (kind == kWaveSpiral) {
    // A cycle of 0 leaves every piece as it is (the refit's early exit).
    if (cycle != 0) {
      squeeze = 1 / (kPi * cycle);
      halfWidth *= squeeze;
    }
    dragRatio = cycle != 0 ? kCoilPitch / cycle : 0;
  } else {
    Axes::along(origin) = Axes::along(current);
    Axes::across(origin) = static_cast<AIReal>(row.across == Across::centre ? (low + high) / 2
                                               : row.across == Across::low  ? low
                                                                            : high);
    dragRatio = row.ofBaseRatio ? row.scale * baseRatio : row.scale;
  }
  const WaveStep_WvT step = {origin, dragRatio, centre, current};
  wave_source::gOrgPoint = step.origin;
  wave_source::gDragRatio = step.dragRatio;
  wave_source::gBoundsCenter = step.centre;

  AIRealPoint offset = {0, 0};
  Axes::across(offset) = static_cast<AIReal>(row.across == Across::high ? -d : d);
  *drag = {std::is_same_v<Axes, VerticalDrag> ? row.vertical : row.horizontal, halfWidth, offset, squeeze, step};
  return true;
}

// Scales the segments along by factor about the position `about`.
template <class Axes>
void squeezeAlong(std::span<AIPathSegment> segments, double factor, double about) {
  for (AIPathSegment& s : segments)
    for (AIRealPoint* p : {&s.p, &s.in, &s.out})
      Axes::along(*p) = static_cast<AIReal>(about + (Axes::along(*p) - about) * factor);
}

template <class Axes>
int32_t refitDrag(const WaveDrag& drag, int16_t kind, double cycle, std::span<AIPathSegment> source, bool closed,
                  AIPathSegment* out) {
  if (drag.squeeze != 1) {
    AIRealPoint centre = drag.step.centre;
    squeezeAlong<Axes>(source, drag.squeeze, Axes::along(centre));
  }
  return refitPath_WvT(kind, drag.procedure, drag.step, source, closed, out, drag.halfWidth, drag.offset, cycle);
}

template <class Axes>
int32_t transformPath(std::span<AIPathSegment> source, bool closed, int16_t kind, double cycle) {
  WaveDrag drag;
  if (!g->segmentBuffer || !setUpDrag<Axes>(kind, cycle, &drag)) return 0;
  return refitDrag<Axes>(drag, kind, cycle, source, closed, g->segmentBuffer);
}

}  // namespace

bool setUpDrag_WvT(int16_t kind, double cycle, WaveDrag* drag) { return setUpDrag<VerticalDrag>(kind, cycle, drag); }

bool hrz_setUpDrag_WvT(int16_t kind, double cycle, WaveDrag* drag) {
  return setUpDrag<HorizontalDrag>(kind, cycle, drag);
}

int32_t refitDrag_WvT(const WaveDrag& drag, int16_t kind, double cycle, bool horizontal,
                      std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
  return horizontal ? refitDrag<HorizontalDrag>(drag, kind, cycle, source, closed, out)
                    : refitDrag<VerticalDrag>(drag, kind, cycle, source, closed, out);
}

int32_t transformPath2_WvT(std::span<AIPathSegment> source, bool closed, int16_t kind, double cycle) {
  return transformPath<VerticalDrag>(source, closed, kind, cycle);
}

int32_t hrz_transformPath2_WvT(std::span<AIPathSegment> source, bool closed, int16_t kind, double cycle) {
  return transformPath<HorizontalDrag>(source, closed, kind, cycle);
}
