#include "ToolRouting.h"

#include "AIErrors.h"
#include "Cursors.h"
#include "ErrorReport.h"
#include "KALDORIX4Globals.h"
#include "LiveObjects.h"
#include "framework/Suites.h"
#include "threed/_3DPGRotateTool.h"
#include "tools/broom/BroomToolMouse.h"
#include "tools/craft/CraftToolMouse.h"
#include "tools/lens/LensToolMouse.h"
#include "tools/rough/RoughToolMouse.h"
#include "tools/warp/WarpToolMouse.h"
#include "tools/warp/WarpToolParams.h"
#include "tools/wave/WaveToolMouse.h"
#include "tools/wave/WaveToolParams.h"

namespace {

// Cursors of the Warp tool by WarpTransform, of the Wave tool by WaveTransform.
const int16_t transCursorID_WpT[] = {16100, 16110, 16120, 16200, 16210, 16220, 16500, 16300, 16310, 16320, 16400,
                                     16410, 16420, 16600, 16700, 16800, 16810, 16820, 16900, 16910, 16920, 17000};
const int16_t transCursorID_WvT[] = {17010, 17020, 17030, 17040, 17050};

constexpr int kNoCursor = -1;

// The tools in the order their handles are compared.
const ToolIndex kToolOrder[] = {kToolWarp, kToolWave, kToolLens, kToolCraft, kToolRough, kToolBroom, kTool3DRotate};

using MouseHandler KX_NODISCARD = AIErr (*)(AIToolMessage*);

struct DistortionTool {
  ToolIndex tool;
  MouseHandler down;
  MouseHandler drag;
  MouseHandler up;
  void (*end)();
};

const DistortionTool kDistortionTools[] = {
    {kToolWarp, warpTool_mDown, warpTool_mDrag, warpTool_mUp, warpTool_end},
    {kToolWave, waveTool_mDown, waveTool_mDrag, waveTool_mUp, waveTool_end},
    {kToolLens, lensTool_mDown, lensTool_mDrag, lensTool_mUp, lensTool_end},
    {kToolCraft, craftTool_mDown, craftTool_mDrag, craftTool_mUp, craftTool_end},
    {kToolRough, roughTool_mDown, roughTool_mDrag, roughTool_mUp, roughTool_end},
    {kToolBroom, broomTool_mDown, broomTool_mDrag, broomTool_mUp, broomTool_end},
};

const DistortionTool* distortionTool(int16_t tool) {
  for (const DistortionTool& t : kDistortionTools)
    if (t.tool == tool) return &t;
  return nullptr;
}

// The table's cursor for the record's transform, the next one with Option.
template <typename Record, size_t N>
int transformCursor(const void* record, const int16_t (&table)[N], bool option) {
  if (!record) return kNoCursor;
  const int16_t transform = static_cast<const Record*>(record)->transform;
  if (transform < 0 || transform >= static_cast<int16_t>(N)) return kNoCursor;
  return table[transform] + (option ? 1 : 0);
}

int cursorFor(int16_t tool, int32_t modifiers) {
  const bool option = (modifiers & kToolModifierOption) != 0;
  const bool shiftOption = option && (modifiers & kToolModifierShift) != 0;
  switch (tool) {
    case kToolWarp:
      return transformCursor<WarpToolParams>(g->toolParams[0], transCursorID_WpT, option);
    case kToolWave:
      return transformCursor<WaveToolParams>(g->toolParams[1], transCursorID_WvT, option);
    case kToolLens:
      return option ? 16050 : 16057;
    case kToolCraft:
      return shiftOption ? 16510 : option ? 16050 : 16054;
    case kToolRough:
      return shiftOption ? 16510 : option ? 16050 : 16056;
    case kToolBroom:
      return option ? 16050 : 16068;
    case kTool3DRotate:
      return option ? 16050 : 17060;
    default:
      return kNoCursor;
  }
}

// The cursor refresh that follows a tool's mouse event.
void refreshCursorWhileDragging(AIToolMessage* message) {
  gDragging_f = 1;
  ignoreError(toolTrackCursor(message), DropReason::optional);
  gDragging_f = 0;
}

}  // namespace

int16_t toolIndexOf(AIToolHandle tool) {
  if (!tool) return kToolNone;
  for (ToolIndex index : kToolOrder)
    if (g->toolHandles[index] == tool) return index;
  return kToolNone;
}

AIErr toolTrackCursor(AIToolMessage* message) {
  const int cursor = cursorFor(toolIndexOf(message->tool), message->event.modifiers);
  if (cursor == kNoCursor) return kNoErr;
  g->cursorID = static_cast<int16_t>(cursor);
  return setCursor_qvr(cursor);
}

// A drag step of the distortion tools answered an error: the step may have
// been left half done, or taken back with the steps before it, so the drag
// ends as a discarded one, taken back whole.
static uint8_t gDragStepFailed_f = 0;

AIErr toolMouseDown(AIToolMessage* message) {
  gDragStepFailed_f = 0;
  const int16_t tool = toolIndexOf(message->tool);
  if (const DistortionTool* handlers = distortionTool(tool)) {
    if (AIErr err = handlers->down(message)) return err;
  } else if (tool == kTool3DRotate) {
    gSelected3DPathPG_f = 0;
    AIPluginGroupHandle entry = nullptr;
    // The rotate tool shows its errors itself, as its handlers do.
    if (AIErr err = getPGEntry(false, &entry)) qvr::report_error(err);
    if (entry && entry == g->pgHandles[kPG3DPath]) {
      g->pgObjectIndex = kPG3DPath;
      gSelected3DPathPG_f = 1;
      if (AIErr err = _3DPGRotateTool_mDown(message)) return err;
    }
  }
  if (AIErr err = sAIDocument->RedrawDocument()) return err;
  refreshCursorWhileDragging(message);
  return kNoErr;
}

AIErr toolMouseDrag(AIToolMessage* message) {
  refreshCursorWhileDragging(message);
  const int16_t tool = toolIndexOf(message->tool);
  if (const DistortionTool* handlers = distortionTool(tool)) {
    const AIErr err = handlers->drag(message);
    if (err) gDragStepFailed_f = 1;
    return err;
  }
  if (tool == kTool3DRotate && gSelected3DPathPG_f) return _3DPGRotateTool_mDrag(message);
  return kNoErr;
}

AIErr toolMouseUp(AIToolMessage* message) {
  gDragging_f = 0;
  ignoreError(toolTrackCursor(message), DropReason::optional);
  const int16_t tool = toolIndexOf(message->tool);
  AIErr result = kNoErr;
  if (const DistortionTool* handlers = distortionTool(tool)) {
    if (gDragStepFailed_f) message->event.modifiers |= kToolModifierDiscard;
    gDragStepFailed_f = 0;
    result = handlers->up(message);
    // A mouse-up that fails (a question that cannot be asked, a trace that
    // cannot be laid) leaves nothing of the drag, as a failed step does.
    if (result) ignoreError(sAIUndo->UndoChanges(), DropReason::cleanupAfterFirstError);
  }
  else if (tool == kTool3DRotate && gSelected3DPathPG_f)
    result = _3DPGRotateTool_mUp(message);
  else if (tool != kTool3DRotate)
    return kNoErr;
  ignoreError(toolTrackCursor(message), DropReason::optional);
  return result;
}

void endToolOperations() {
  if (!g) return;
  for (const DistortionTool& tool : kDistortionTools) tool.end();
  _3DPGRotateTool_end();
}

int16_t toolSelect(AIToolMessage* message) {
  const int16_t tool = toolIndexOf(message->tool);
  struct FixedCursor {
    ToolIndex tool;
    int16_t cursor;
  };
  // The area tools also drop the feedback art of an earlier drag.
  const FixedCursor areaTools[] = {{kToolLens, 16057}, {kToolCraft, 16054}, {kToolRough, 16056}, {kToolBroom, 16068}};
  for (const FixedCursor& fixed : areaTools)
    if (fixed.tool == tool) {
      g->cursorID = fixed.cursor;
      g->feedbackArt = nullptr;
    }
  if (tool == kTool3DRotate) g->cursorID = 17060;
  return tool;
}
