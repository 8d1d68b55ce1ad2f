#include "WaveProcedures.h"

#include <cmath>

#include "AIErrors.h"
#include "core/Angles.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/DragAxes.h"
#include "tools/common/PieceLoopWith.h"

namespace wave_source {
AIRealPoint gOrgPoint = {0, 0};
double gDragRatio = 1;
AIRealPoint gBoundsCenter = {0, 0};
}  // namespace wave_source

namespace {

using wave_source::gBoundsCenter;
using wave_source::gDragRatio;
using wave_source::gOrgPoint;

// The wave's phase at a position along: pi per half-wave, `cycle` half-waves
// over the half width.
double phase(double position, double origin, double halfWidth, double cycle) {
  return kPi * cycle * (position - origin) / halfWidth;
}

// A stretch across about the origin, strongest at the drag point.
template <class Axes>
[[nodiscard]] [[gnu::always_inline]] inline AIErr centerWavePoint(AIRealPoint* point, double halfWidth, AIRealPoint offset,
                                                    double cycle) {
  AIRealPoint origin = gOrgPoint;
  const double a = std::abs(phase(Axes::along(*point), Axes::along(origin), halfWidth, cycle));
  AIReal& across = Axes::across(*point);
  const double stretch = (across - double(Axes::across(origin))) * Axes::across(offset) * gDragRatio;
  // On the origin's line (an edge of the bounds for kinds 1 and 2) there is
  // nothing to stretch: the cosine of a finite phase, whose 1 + cos lies in
  // [0, 2], cannot change the product, so it is not computed.
  const double profile = stretch == 0 && std::isfinite(a) ? 1 : 1 + std::cos(a);
  across = static_cast<AIReal>(across + stretch * profile);
  return kNoErr;
}

// A shift across by the drag, following the cosine.
template <class Axes>
[[nodiscard]] [[gnu::always_inline]] inline AIErr wavePoint(AIRealPoint* point, double halfWidth, AIRealPoint offset, double cycle) {
  AIRealPoint origin = gOrgPoint;
  const double a = std::abs(phase(Axes::along(*point), Axes::along(origin), halfWidth, cycle));
  AIReal& across = Axes::across(*point);
  across = static_cast<AIReal>(across + Axes::across(offset) * gDragRatio * std::cos(a));
  return kNoErr;
}

// The position along becomes the side view of a coil of radius halfWidth,
// turned by the drag point's position along; the drag across sets its pitch.
template <class Axes>
[[nodiscard]] [[gnu::always_inline]] inline AIErr spiralPoint(AIRealPoint* point, double halfWidth, AIRealPoint offset,
                                                double cycle) {
  AIRealPoint origin = gOrgPoint, centre = gBoundsCenter, current = g->currentPoint;
  const double o = Axes::along(origin);
  const double a = phase(Axes::along(*point), o, halfWidth, cycle);
  const double turn = kPi * (Axes::along(current) - o) / halfWidth;
  Axes::along(*point) = static_cast<AIReal>(Axes::along(centre) + halfWidth * std::sin(a - turn));
  AIReal& across = Axes::across(*point);
  across = static_cast<AIReal>(across + Axes::across(offset) * gDragRatio * a);
  return kNoErr;
}

}  // namespace

AIErr transCenterWaveProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return centerWavePoint<VerticalDrag>(p, hw, o, c);
}
AIErr transWaveProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return wavePoint<VerticalDrag>(p, hw, o, c);
}
AIErr transSpiralProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return spiralPoint<VerticalDrag>(p, hw, o, c);
}

AIErr hrz_transCenterWaveProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return centerWavePoint<HorizontalDrag>(p, hw, o, c);
}
AIErr hrz_transWaveProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return wavePoint<HorizontalDrag>(p, hw, o, c);
}
AIErr hrz_transSpiralProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return spiralPoint<HorizontalDrag>(p, hw, o, c);
}

int32_t refitPath_WvT(int16_t kind, WavePointProc procedure, std::span<AIPathSegment> source, bool closed,
                      AIPathSegment* out, double halfWidth, AIRealPoint offset, double cycle) {
  using piece_refit::WaveMemberOf;
  return refitPathInlined<WaveMemberOf<centerWavePoint<VerticalDrag>, transCenterWaveProc_WvT>,
                          WaveMemberOf<wavePoint<VerticalDrag>, transWaveProc_WvT>,
                          WaveMemberOf<spiralPoint<VerticalDrag>, transSpiralProc_WvT>,
                          WaveMemberOf<centerWavePoint<HorizontalDrag>, hrz_transCenterWaveProc_WvT>,
                          WaveMemberOf<wavePoint<HorizontalDrag>, hrz_transWaveProc_WvT>,
                          WaveMemberOf<spiralPoint<HorizontalDrag>, hrz_transSpiralProc_WvT>>(
      piece_refit::WaveMember{{}, kind, procedure, halfWidth, offset, cycle}, source, closed, out);
}
