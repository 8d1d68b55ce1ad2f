/*
 * Fills the trace with the current point and then n + 1 points that advance one coordinate through
 * a single wave period.
 */
#include "WaveTrace.h"

#include <numbers>

#include "core/KALDORIX4Globals.h"

AIErr wavePeriodPoints(TraceBuffer<AIRealPoint>& trace, int32_t n, double cycle, bool spiral, bool horizontal) {
  // The starting point plus n + 1 steps.
  if (AIErr err = trace.makeRoom(n + 2)) return err;
  const AIRealRect& b = g->bounds;
  const AIRealPoint current = g->currentPoint;
  const double size = horizontal ? b.top - b.bottom : b.right - b.left;
  const double at = horizontal ? current.v : current.h;
  const double period = spiral ? size / (std::numbers::pi * cycle) : size / cycle;
  const double limit = spiral ? size / 2 + at + period : (horizontal ? b.bottom : b.right) + at;
  if (AIErr err = trace.append({current})) return err;
  double x = at;
  for (int32_t k = 1; k <= n + 1; ++k) {
    if (x >= limit) x -= period;
    // Without the spiral, a size of 100 with cycle 4 and n = 4 gives a period of 25 and steps of
    // 5.
    x += period / (n + 1);
    AIRealPoint p = current;
    (horizontal ? p.v : p.h) = static_cast<AIReal>(x);
    if (AIErr err = trace.append({p})) return err;
  }
  return kNoErr;
}
