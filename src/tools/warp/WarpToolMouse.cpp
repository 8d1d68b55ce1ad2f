#include "WarpToolMouse.h"

#include "AIErrors.h"
#include "WarpDrivers.h"
#include "WarpToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/PreviewDrag.h"

namespace {

PreviewDrag warpDrag;

constexpr int16_t kBend = 6;
constexpr int16_t kSpiral = 14;

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr warpTool_mDown(AIToolMessage* message) { return gWpTpp ? warpDrag.mouseDown(message) : kNoErr; }

AIErr warpTool_mDrag(AIToolMessage* message) {
  if (!gWpTpp) return kNoErr;
  const WarpToolParams& r = *gWpTpp;
  const PreviewDragSettings settings = {r.trace_f, r.traceKind, r.traceLeave,
                                        r.transform == kBend || r.transform == kSpiral};
  WarpDrag drag{};
  const PreviewRefit refit = {[&r, &drag](bool horizontal) {
                                return horizontal
                                           ? hrz_setUpDrag_WpT(r.transform, r.marginRatio, r.perspective_f, &drag)
                                           : setUpDrag_WpT(r.transform, r.marginRatio, r.perspective_f, &drag);
                              },
                              [&r, &drag](std::span<AIPathSegment> source, bool closed, bool, AIPathSegment* out) {
                                return refitDrag_WpT(drag, r.transform, r.perspective_f, source, closed, out);
                              }};
  return warpDrag.drag(message, settings, refit);
}

AIErr warpTool_mUp(AIToolMessage* message) { return warpDrag.mouseUp(message); }
