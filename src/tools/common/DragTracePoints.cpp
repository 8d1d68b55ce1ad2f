/*
 * Completes a drag's trace from the down and current points in g, either closing a sampled trace
 * with one last point or appending a whole interpolated series.
 */
#include "DragTracePoints.h"

#include "core/KALDORIX4Globals.h"

AIErr finishFreeTrace(TraceBuffer<AIRealPoint>& trace) {
  return trace.exists() ? trace.append({g->currentPoint}) : kNoErr;
}

AIErr interpolateDragPoints(TraceBuffer<AIRealPoint>& trace, int32_t n, TraceProfile profile, bool horizontal) {
  // Both ends count, so n = 4 appends five points, k = 0 to 4.
  if (AIErr err = trace.makeRoom(n + 1)) return err;
  const AIRealPoint down = g->downPoint, current = g->currentPoint;
  for (int32_t k = 0; k <= n; ++k) {
    const double f = traceFraction(profile, k, n);
    AIRealPoint p = current;
    if (horizontal)
      p.h = static_cast<AIReal>(down.h + (current.h - down.h) * f);
    else
      p.v = static_cast<AIReal>(down.v + (current.v - down.v) * f);
    if (AIErr err = trace.append({p})) return err;
  }
  return kNoErr;
}
