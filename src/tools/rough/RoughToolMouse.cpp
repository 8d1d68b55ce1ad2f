#include "RoughToolMouse.h"

#include "AIErrors.h"
#include "RoughDrivers.h"
#include "RoughToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/AreaDrag.h"
#include "tools/common/BrushDrag.h"

namespace {

constexpr BrushTool kRough = {16056, 16056, true, false, 0, false};

BrushDrag roughDrag(kRough);

// The step's paths cut on the worker pool.
[[nodiscard]] AIErr roughenSelection(PreviewDrag& selection, bool* transformed) {
  return transformPath_RhT(
      [&selection, transformed](const AreaDriver& driver) { return selection.runOnPaths(driver, transformed); });
}

// The size amount grown by the profile. Each copy draws fresh random numbers
// with traceChangeRndSeed_f, except the last, which repeats the drag's own
// pattern; without it every copy draws the drag's sequence.
[[nodiscard]] AIErr traceRough(bool command) {
  const RoughToolParams& r = *gRhTpp;
  const TraceKind kind = readTraceKind(r.traceKind, 0);
  const int32_t n = traceStepCount(r.traceStep);
  TraceBuffer<AIReal> amounts;
  AIErr err = amounts.makeRoom(n + 1);
  const double size = g->roughAmount[1];
  for (int32_t k = 0; k <= n && !err; ++k)
    err = amounts.append({static_cast<AIReal>(size * traceFraction(kind.profile, k, n))});
  if (!err) {
    TracePlan plan;
    plan.count = amounts.gTraceCount;
    plan.returnPass = kind.returnPass;
    TraceDriver copies;
    copies.load = [&amounts](int32_t k) { g->roughAmount[1] = amounts[k]; };
    copies.beforeTransform = [&r, &plan](int32_t k, bool returning) {
      const bool last = !returning && k == plan.count - 1;
      if (last || !r.traceChangeRndSeed_f) seedRoughRandom(g->roughSeed);
    };
    copies.transform = [](AIArtHandle copy, bool) {
      return transformPath_RhT([copy](const AreaDriver& driver) {
        return createTransformPaths(copy, [&driver](AIArtHandle path) {
          bool transformed = false;
          return roughDrag.selection().runOnPath(path, driver, &transformed);
        });
      });
    };
    err = makeTraceCopies(plan, copies, roughDrag.selection().gCount, command);
  }
  g->roughAmount[1] = size;
  amounts.release();
  return err;
}

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr roughTool_mDown(AIToolMessage* message) { return gRhTpp ? roughDrag.mouseDown(message, gRhTpp->radius) : kNoErr; }

AIErr roughTool_mDrag(AIToolMessage* message) {
  if (!gRhTpp) return kNoErr;
  return roughDrag.drag(message, 0, gRhTpp->radius, roughenSelection);
}

AIErr roughTool_mUp(AIToolMessage* message) {
  return roughDrag.mouseUp(message, gRhTpp && gRhTpp->trace_f ? TraceRun(traceRough) : TraceRun());
}

void roughTool_end() { roughDrag.endOperation(); }
