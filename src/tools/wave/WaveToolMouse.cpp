#include "WaveToolMouse.h"

#include "AIErrors.h"
#include "WaveDrivers.h"
#include "WaveToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/PreviewDrag.h"

namespace {

PreviewDrag waveDrag;

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr waveTool_mDown(AIToolMessage* message) { return gWvTpp ? waveDrag.mouseDown(message) : kNoErr; }

// The coil's driver squeezes its own copy of each path: the art itself is
// never scaled, so that each step starts from the untouched path.
AIErr waveTool_mDrag(AIToolMessage* message) {
  if (!gWvTpp) return kNoErr;
  const WaveToolParams& r = *gWvTpp;
  const PreviewDragSettings settings = {r.trace_f, r.traceKind, r.traceLeave, r.transform == kWaveSpiral};
  WaveDrag drag{};
  const PreviewRefit refit = {
      [&r, &drag](bool horizontal) {
        return horizontal ? hrz_setUpDrag_WvT(r.transform, r.cycle, &drag) : setUpDrag_WvT(r.transform, r.cycle, &drag);
      },
      [&r, &drag](std::span<AIPathSegment> source, bool closed, bool horizontal, AIPathSegment* out) {
        return refitDrag_WvT(drag, r.transform, r.cycle, horizontal, source, closed, out);
      }};
  return waveDrag.drag(message, settings, refit);
}

AIErr waveTool_mUp(AIToolMessage* message) { return waveDrag.mouseUp(message); }
