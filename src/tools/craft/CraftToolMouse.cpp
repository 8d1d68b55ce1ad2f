/*
 * Passes the tool's mouse messages to one BrushDrag that lives across them. Drag steps and trace
 * copies share transformPath2_CfT and differ in the route they give it: the selection's paths, or
 * the paths inside one copy.
 */
#include "CraftToolMouse.h"

#include "AIErrors.h"
#include "CraftDrivers.h"
#include "CraftToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/BrushDrag.h"

namespace {

constexpr BrushTool kCraft = {16054, 16055, true, true, 0.05, false};

BrushDrag craftDrag(kCraft);

// The step's paths on the worker pool.
[[nodiscard]] AIErr moveSelection(PreviewDrag& selection, bool* transformed) {
  return transformPath2_CfT(
      [&selection, transformed](const AreaDriver& driver) { return selection.runOnPaths(driver, transformed); });
}

BrushTrace traceOf(const CraftToolParams& r) {
  return {r.trace_f, r.traceKind, r.traceLeave, r.traceLeaveAngle, r.traceStep};
}

// Whether the copy was grouped does not matter here, since the brush works about its own centre
// and not about an object's.
AIErr transformCopy(PreviewDrag& selection, AIArtHandle copy, bool) {
  return transformPath2_CfT([&selection, copy](const AreaDriver& driver) {
    return createTransformPaths(copy, [&selection, &driver](AIArtHandle path) {
      bool transformed = false;
      return selection.runOnPath(path, driver, &transformed);
    });
  });
}

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr craftTool_mDown(AIToolMessage* message) { return gCfTpp ? craftDrag.mouseDown(message, gCfTpp->radius) : kNoErr; }

AIErr craftTool_mDrag(AIToolMessage* message) {
  if (!gCfTpp) return kNoErr;
  const BrushTrace trace = traceOf(*gCfTpp);
  return craftDrag.drag(message, gCfTpp->transform, gCfTpp->radius, moveSelection, &trace);
}

AIErr craftTool_mUp(AIToolMessage* message) {
  // Unlike the other two handlers, this one calls the drag even without a record, so a drag
  // already begun still gets its mouse-up.
  if (!gCfTpp || !gCfTpp->trace_f) return craftDrag.mouseUp(message);
  // Copied, so that the callback does not hold on to the message.
  const AIRealPoint cursor = message->cursor;
  return craftDrag.mouseUp(message, [cursor](bool command) {
    return craftDrag.traceMoves(gCfTpp->transform, traceOf(*gCfTpp), cursor, transformCopy, command);
  });
}

void craftTool_end() { craftDrag.endOperation(); }
