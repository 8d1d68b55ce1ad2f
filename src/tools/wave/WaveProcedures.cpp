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

// The wave's phase at a position along: pi per half-wave, `cycle` half-waves
// over the half width.
double phase(double position, double origin, double halfWidth, double cycle) {
  return kPi * cycle * (position - origin) / halfWidth;
}

// A stretch across about the origin, strongest at the drag point.
template <class Axes>
[[nodiscard]] [[gnu::always_inline]] inline AIErr centerWavePoint(AIRealPoint* point, const WaveStep_WvT& step,
                                                                  double halfWidth, AIRealPoint offset, double cycle) {
  AIRealPoint origin = step.origin;
  const double a = std::abs(phase(Axes::along(*point), Axes::along(origin), halfWidth, cycle));
  AIReal& across = Axes::across(*point);
  const double stretch = (across - double(Axes::across(origin))) * Axes::across(offset) * step.dragRatio;
  // On the origin's line (an edge of the bounds for kinds 1 and 2) there is
  // nothing to stretch: the cosine of a finite phase, whose 1 + cos lies in
  // [0, 2], cannot change the product, so it is not computed.
  const double profile = stretch == 0 && std::isfinite(a) ? 1 : 1 + std::cos(a);
  across = static_cast<AIReal>(across + stretch * profile);
  return kNoErr;
}

// A shift across by the drag, following the cosine.
template <class Axes>
[[nodiscard]] [[gnu::always_inline]] inline AIErr wavePoint(AIRealPoint* point, const WaveStep_WvT& step,
                                                            double halfWidth, AIRealPoint offset, double cycle) {
  AIRealPoint origin = step.origin;
  const double a = std::abs(phase(Axes::along(*point), Axes::along(origin), halfWidth, cycle));
  AIReal& across = Axes::across(*point);
  across = static_cast<AIReal>(across + Axes::across(offset) * step.dragRatio * std::cos(a));
  return kNoErr;
}

// The position along becomes the side view of a coil of radius halfWidth,
// turned by the drag point's position along; the drag across sets its pitch.
template <class Axes>
[[nodiscard]] [[gnu::always_inline]] inline AIErr spiralPoint(AIRealPoint* point, const WaveStep_WvT& step,
                                                              double halfWidth, AIRealPoint offset, double cycle) {
  AIRealPoint origin = step.origin, centre = step.centre, current = step.current;
  const double o = Axes::along(origin);
  const double a = phase(Axes::along(*point), o, halfWidth, cycle);
  const double turn = kPi * (Axes::along(current) - o) / halfWidth;
  Axes::along(*point) = static_cast<AIReal>(Axes::along(centre) + halfWidth * std::sin(a - turn));
  AIReal& across = Axes::across(*point);
  across = static_cast<AIReal>(across + Axes::across(offset) * step.dragRatio * a);
  return kNoErr;
}

// The step of a procedure called on its own.
WaveStep_WvT sourceStep() {
  return {wave_source::gOrgPoint, wave_source::gDragRatio, wave_source::gBoundsCenter, g->currentPoint};
}

// A member of the path refit carries its step; the ...Of twins map through
// the procedure's body over it.
struct WaveStepMember : piece_refit::WaveMember {
  WaveStep_WvT step;
};

template <auto Map, WavePointProc Procedure>
struct WaveStepMemberOf : WaveStepMember {
  static constexpr WavePointProc kProcedure = Procedure;
  [[nodiscard]] AIErr map(AIRealPoint* point) const { return Map(point, step, halfWidth, offset, cycle); }
};

}  // namespace

AIErr transCenterWaveProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return centerWavePoint<VerticalDrag>(p, sourceStep(), hw, o, c);
}
AIErr transWaveProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return wavePoint<VerticalDrag>(p, sourceStep(), hw, o, c);
}
AIErr transSpiralProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return spiralPoint<VerticalDrag>(p, sourceStep(), hw, o, c);
}

AIErr hrz_transCenterWaveProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return centerWavePoint<HorizontalDrag>(p, sourceStep(), hw, o, c);
}
AIErr hrz_transWaveProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return wavePoint<HorizontalDrag>(p, sourceStep(), hw, o, c);
}
AIErr hrz_transSpiralProc_WvT(AIRealPoint* p, double hw, AIRealPoint o, double c) {
  return spiralPoint<HorizontalDrag>(p, sourceStep(), hw, o, c);
}

int32_t refitPath_WvT(int16_t kind, WavePointProc procedure, const WaveStep_WvT& step, std::span<AIPathSegment> source,
                      bool closed, AIPathSegment* out, double halfWidth, AIRealPoint offset, double cycle) {
  return refitPathInlined<WaveStepMemberOf<centerWavePoint<VerticalDrag>, transCenterWaveProc_WvT>,
                          WaveStepMemberOf<wavePoint<VerticalDrag>, transWaveProc_WvT>,
                          WaveStepMemberOf<spiralPoint<VerticalDrag>, transSpiralProc_WvT>,
                          WaveStepMemberOf<centerWavePoint<HorizontalDrag>, hrz_transCenterWaveProc_WvT>,
                          WaveStepMemberOf<wavePoint<HorizontalDrag>, hrz_transWaveProc_WvT>,
                          WaveStepMemberOf<spiralPoint<HorizontalDrag>, hrz_transSpiralProc_WvT>>(
      WaveStepMember{{{}, kind, procedure, halfWidth, offset, cycle}, step}, source, closed, out);
}
