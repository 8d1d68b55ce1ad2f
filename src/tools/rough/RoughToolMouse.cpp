#include "RoughToolMouse.h"

#include "AIErrors.h"
#include "RoughDrivers.h"
#include "RoughToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/BrushDrag.h"

namespace {

constexpr BrushTool kRough = {16056, 16056, true, false, 0, false};

BrushDrag roughDrag(kRough);

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr roughTool_mDown(AIToolMessage* message) { return gRhTpp ? roughDrag.mouseDown(message, gRhTpp->radius) : kNoErr; }

AIErr roughTool_mDrag(AIToolMessage* message) {
  if (!gRhTpp) return kNoErr;
  return roughDrag.drag(message, 0, gRhTpp->radius, [](PreviewDrag& selection, bool* transformed) {
    return selection.runOnPaths(transformPath_RhT, transformed);
  });
}

AIErr roughTool_mUp(AIToolMessage* message) { return roughDrag.mouseUp(message); }
