/*
 * Turns the tool's mouse messages into steps of one shared PreviewDrag, which lives from
 * mouse-down to mouse-up. Each step pairs a set-up, which reads the record and fills a WarpDrag,
 * with a refit that rebuilds paths from it. At mouse-up, a record with tracing on also supplies
 * the run that lays copies along the drag.
 */
#include "WarpToolMouse.h"

#include "AIErrors.h"
#include "WarpDrivers.h"
#include "WarpToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/DragTracePoints.h"
#include "tools/common/PreviewDrag.h"

namespace {

PreviewDrag warpDrag;

constexpr int16_t kBend = 6;
constexpr int16_t kSpiral = 14;

// The bend and the spiral start their trace at the mouse-down point, and
// their copies replace the selection.
bool tracesFromDown(const WarpToolParams& r) { return r.transform == kBend || r.transform == kSpiral; }

// The result refers to r and drag instead of copying them, so both must outlive it. The set-up has
// to run before the refit, which reads the drag it filled.
PreviewRefit refitFor(const WarpToolParams& r, WarpDrag& drag) {
  return {[&r, &drag](bool horizontal) {
            return horizontal ? hrz_setUpDrag_WpT(r.transform, r.marginRatio, r.perspective_f, &drag)
                              : setUpDrag_WpT(r.transform, r.marginRatio, r.perspective_f, &drag);
          },
          // On the workers: the tool's record is read here, not there.
          [&drag, kind = r.transform, perspective_f = r.perspective_f](std::span<AIPathSegment> source, bool closed,
                                                                       bool, AIPathSegment* out) {
            return refitDrag_WpT(drag, kind, perspective_f, source, closed, out);
          }};
}

[[nodiscard]] AIErr traceWarp(bool command) {
  const WarpToolParams& r = *gWpTpp;
  const TraceKind kind = readTraceKind(r.traceKind, 1);
  if (AIErr err =
          kind.free ? finishFreeTrace(warpDrag.trace)
                    : interpolateDragPoints(warpDrag.trace, traceStepCount(r.traceStep), kind.profile, warpDrag.gHrz_f))
    return err;
  TracePlan plan;
  plan.count = warpDrag.trace.gTraceCount;
  plan.replaces = tracesFromDown(r);
  // Starts at point 0 for a free trace, a bend or a spiral, otherwise at point 1: kind 0 with an
  // interpolated trace gives 1, kind 6 gives 0.
  plan.first = kind.free || plan.replaces ? 0 : 1;
  plan.returnPass = kind.returnPass;
  WarpDrag drag{};
  return warpDrag.tracePoints(refitFor(r, drag), plan, command);
}

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr warpTool_mDown(AIToolMessage* message) { return gWpTpp ? warpDrag.mouseDown(message) : kNoErr; }

AIErr warpTool_mDrag(AIToolMessage* message) {
  if (!gWpTpp) return kNoErr;
  const WarpToolParams& r = *gWpTpp;
  const PreviewDragSettings settings = {r.trace_f, r.traceKind, r.traceLeave, tracesFromDown(r)};
  // A local is enough, as the refit referring to it is handed over for this call.
  WarpDrag drag{};
  return warpDrag.drag(message, settings, refitFor(r, drag));
}

AIErr warpTool_mUp(AIToolMessage* message) {
  // The empty run stands for no trace; the null test comes first because the record may be gone by
  // mouse-up.
  return warpDrag.mouseUp(message, gWpTpp && gWpTpp->trace_f ? TraceRun(traceWarp) : TraceRun());
}

void warpTool_end() {
  warpDrag.endOperation();
}
