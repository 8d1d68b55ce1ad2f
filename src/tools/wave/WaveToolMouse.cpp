#include "WaveToolMouse.h"

#include "AIErrors.h"
#include "WaveDrivers.h"
#include "WaveToolParams.h"
#include "WaveTrace.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/DragTracePoints.h"
#include "tools/common/PreviewDrag.h"

namespace {

PreviewDrag waveDrag;

// The coil's driver squeezes its own copy of each path: the art itself is
// never scaled, so that each step starts from the untouched path.
PreviewRefit refitFor(const WaveToolParams& r, WaveDrag& drag) {
  return {[&r, &drag](bool horizontal) {
            return horizontal ? hrz_setUpDrag_WvT(r.transform, r.cycle, &drag)
                              : setUpDrag_WvT(r.transform, r.cycle, &drag);
          },
          // On the workers: the tool's record is read here, not there.
          [&drag, kind = r.transform, cycle = r.cycle](std::span<AIPathSegment> source, bool closed, bool horizontal,
                                                       AIPathSegment* out) {
            return refitDrag_WvT(drag, kind, cycle, horizontal, source, closed, out);
          }};
}

[[nodiscard]] AIErr traceWave(bool command) {
  const WaveToolParams& r = *gWvTpp;
  const bool spiral = r.transform == kWaveSpiral;
  const bool onePeriod = r.traceKind == kWaveOnePeriodTrace;
  const TraceKind kind = readTraceKind(r.traceKind, kWaveFirstInterpolatedTrace);
  const int32_t n = traceStepCount(r.traceStep);
  TraceBuffer<AIRealPoint>& trace = waveDrag.trace;
  AIErr err = onePeriod   ? wavePeriodPoints(trace, n, r.cycle, spiral, waveDrag.gHrz_f)
              : kind.free ? finishFreeTrace(trace)
                          : interpolateDragPoints(trace, n, kind.profile, waveDrag.gHrz_f);
  if (err) return err;
  TracePlan plan;
  plan.count = trace.gTraceCount;
  plan.replaces = spiral || onePeriod;
  plan.first = onePeriod ? 1 : kind.free || plan.replaces ? 0 : 1;
  plan.returnPass = !onePeriod && kind.returnPass;
  WaveDrag drag{};
  return waveDrag.tracePoints(refitFor(r, drag), plan, command);
}

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr waveTool_mDown(AIToolMessage* message) { return gWvTpp ? waveDrag.mouseDown(message) : kNoErr; }

AIErr waveTool_mDrag(AIToolMessage* message) {
  if (!gWvTpp) return kNoErr;
  const WaveToolParams& r = *gWvTpp;
  const PreviewDragSettings settings = {r.trace_f, r.traceKind, r.traceLeave, r.transform == kWaveSpiral};
  WaveDrag drag{};
  return waveDrag.drag(message, settings, refitFor(r, drag));
}

AIErr waveTool_mUp(AIToolMessage* message) {
  return waveDrag.mouseUp(message, gWvTpp && gWvTpp->trace_f ? TraceRun(traceWave) : TraceRun());
}

void waveTool_end() {
  waveDrag.endOperation();
}
