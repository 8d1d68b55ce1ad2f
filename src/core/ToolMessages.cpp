// The plug-in object's tool messages. A tool of another plug-in is ignored by
// every one; while the default settings are missing, so are the mouse messages.
#include "AIErrors.h"
#include "ErrorReport.h"
#include "KALDORIX4Plugin.h"
#include "MissingInstallation.h"
#include "ToolCtrlr.h"
#include "ToolRouting.h"
#include "cQVRUIUtils.h"
#include "framework/Error.h"
#include "threed/_3DTransPGCtrlr.h"

namespace {

bool foreign(const AIToolMessage* message) { return toolIndexOf(message->tool) == kToolNone; }

bool mouseIgnored(const AIToolMessage* message) { return foreign(message) || !g->presetsEnabled; }

}  // namespace

// A double-click on the tool selects it anew and brings its panel to the corner.
AIErr KALDORIX4Plugin::EditTool(AIToolMessage* message) {
  if (foreign(message) || !g->presetsEnabled) return kNoErr;
  if (AIErr err = DeselectTool(message)) return err;
  if (AIErr err = SelectTool(message)) return err;
  return cQVRUIUtils::Move(toolPanel, {0, 0});
}

AIErr KALDORIX4Plugin::TrackToolCursor(AIToolMessage* message) {
  return mouseIgnored(message) ? kNoErr : toolTrackCursor(message);
}

AIErr KALDORIX4Plugin::ToolMouseDown(AIToolMessage* message) {
  if (mouseIgnored(message)) return kNoErr;
  g->annotatorActive_f = 0;
  if (AIErr err = toolMouseDown(message)) return err;
  return g->annotatorActive_f ? activateAnnotator(message->cursor) : kNoErr;
}

// While the label shows, it follows the drag point.
AIErr KALDORIX4Plugin::ToolMouseDrag(AIToolMessage* message) {
  if (mouseIgnored(message)) return kNoErr;
  const bool labelShown = g->annotatorActive_f;
  if (labelShown) {
    dragPoint = message->cursor;
    ai::check(invalidateAnnotation());
  }
  if (AIErr err = toolMouseDrag(message)) return err;
  return !labelShown && g->annotatorActive_f ? activateAnnotator(message->cursor) : kNoErr;
}

AIErr KALDORIX4Plugin::ToolMouseUp(AIToolMessage* message) {
  if (mouseIgnored(message)) return kNoErr;
  if (g->annotatorActive_f) {
    ignoreError(invalidateAnnotation(), DropReason::optional);
    deactivateAnnotator();
  }
  return toolMouseUp(message);
}

AIErr KALDORIX4Plugin::SelectTool(AIToolMessage* message) {
  const int16_t tool = toolIndexOf(message->tool);
  if (tool == kToolNone) return kNoErr;
  if (tool != kTool3DRotate)
    if (AIErr err = checkMissingInstallation()) return err;
  ignoreError(ShowToolPanel(toolSelect(message)), DropReason::reportedAlready);
  return kNoErr;
}

// The 3D rotate tool keeps its controller while the 3D path's panel shows; the
// panel's rotate-tool button goes off instead.
AIErr KALDORIX4Plugin::DeselectTool(AIToolMessage* message) {
  if (foreign(message)) return kNoErr;
  endToolOperations();
  if (g->annotatorActive_f) deactivateAnnotator();
  if (g->currentToolIndex == kToolNone) return kNoErr;
  if (g->currentToolIndex == kTool3DRotate && g->currentPGIndex == kPG3DPath) {
    if (panelShown(pgCtrlr)) static_cast<_3DTransPGCtrlr*>(pgCtrlr)->resetRotateToolButtonOnThePanel();
    return kNoErr;
  }
  if (toolCtrlr) {
    qvr::report_error(toolCtrlr->showPanel(0));
    toolCtrlr->enablePresetMenuItems_and_changeMinimaize(0);
    delete toolCtrlr;
    toolCtrlr = nullptr;
  }
  return kNoErr;
}
