#include "CraftToolMouse.h"

#include "AIErrors.h"
#include "CraftDrivers.h"
#include "CraftToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/BrushDrag.h"

namespace {

constexpr BrushTool kCraft = {16054, 16055, true, true, 0.05, false};

BrushDrag craftDrag(kCraft);

}  // namespace

// Without its record (the tool is not selected) the tool does nothing.
AIErr craftTool_mDown(AIToolMessage* message) { return gCfTpp ? craftDrag.mouseDown(message, gCfTpp->radius) : kNoErr; }

AIErr craftTool_mDrag(AIToolMessage* message) {
  if (!gCfTpp) return kNoErr;
  return craftDrag.drag(message, gCfTpp->transform, gCfTpp->radius, [](PreviewDrag& selection, bool* transformed) {
    return selection.runOnPaths(transformPath2_CfT, transformed);
  });
}

AIErr craftTool_mUp(AIToolMessage* message) { return craftDrag.mouseUp(message); }
