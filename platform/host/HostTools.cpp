// The user at the toolbox and the mouse.
#include "AITool.h"
#include "Host.h"

namespace kxhost {
namespace {

[[nodiscard]] AIErr sendToTool(Host& host, const char* selector, AIToolHandle tool) {
  AIToolMessage message{};
  message.tool = tool;
  return host.send(kCallerAITool, selector, &message.d);
}

}  // namespace

AIErr Host::selectTool(const std::string& name) { return selectTool(registrations_.tools.findNamed(name)); }

AIErr Host::selectTool(AIToolHandle tool) {
  Tools& tools = registrations_.tools;
  if (!tool || !tools.find(tool)) return kBadParameterErr;
  // Ending the operation here keeps a later releaseButton from sending the new tool a mouse-up for
  // a press it never got.
  toolOperationOpen_ = false;
  // Selecting the selected tool again sends no deselect message, only another select. A failed
  // deselect is logged and does not stop the change.
  if (tools.selected && tools.selected != tool) {
    if (AIErr err = sendToTool(*this, kSelectorAIDeselectTool, tools.selected))
      log("deselecting a tool failed with " + codeText(err));
  }
  tools.selected = tool;
  return sendToTool(*this, kSelectorAISelectTool, tool);
}

AIErr Host::deselectTool() {
  Tools& tools = registrations_.tools;
  if (!tools.selected) return kNoErr;
  toolOperationOpen_ = false;
  AIToolHandle tool = tools.selected;
  // The selection is cleared before the message goes out, so the tool is deselected even if it
  // answers an error.
  tools.selected = nullptr;
  return sendToTool(*this, kSelectorAIDeselectTool, tool);
}

AIErr Host::editToolOptions(const std::string& name) {
  if (AIErr err = selectTool(name)) return err;
  return sendToTool(*this, kSelectorAIEditToolOptions, registrations_.tools.selected);
}

AIErr Host::toolEvent(const char* selector, AIRealPoint point, int32_t modifiers) {
  AIToolHandle tool = registrations_.tools.selected;
  if (!tool) return kBadParameterErr;
  AIToolMessage message{};
  message.tool = tool;
  message.cursor = point;
  message.event = {modifiers, clock_++};
  lastCursor_ = point;
  // Tracking gets its own copy, so nothing the plug-in writes into it reaches the event sent
  // below.
  AIToolMessage tracking = message;
  if (AIErr err = send(kCallerAITool, kSelectorAITrackToolCursor, &tracking.d))
    log("tracking the cursor failed with " + codeText(err));
  // moveMouse passes null: a move ends after tracking.
  if (selector == nullptr) return kNoErr;
  AIErr err = send(kCallerAITool, selector, &message.d);
  // Annotations are drawn even when the tool failed the event, and the caller still gets the
  // event's own error.
  if (AIErr drawn = drawAnnotations()) log("drawing annotations failed with " + codeText(drawn));
  return err;
}

AIErr Host::moveMouse(AIRealPoint point, int32_t modifiers) { return toolEvent(nullptr, point, modifiers); }
AIErr Host::mouseDown(AIRealPoint point, int32_t modifiers) {
  if (registrations_.tools.selected) {
    // This runs before the operation is marked open. With no tool selected both are skipped and
    // toolEvent answers kBadParameterErr.
    settle();
    toolOperationOpen_ = true;
  }
  return toolEvent(kSelectorAIToolMouseDown, point, modifiers);
}
AIErr Host::mouseDrag(AIRealPoint point, int32_t modifiers) {
  return toolEvent(kSelectorAIToolMouseDrag, point, modifiers);
}
AIErr Host::mouseUp(AIRealPoint point, int32_t modifiers) {
  AIErr err = toolEvent(kSelectorAIToolMouseUp, point, modifiers);
  // The operation ends whatever the tool answered. Its answer is returned last, while a live
  // effect's failure goes to unreported_ unless an earlier one waits there.
  toolOperationOpen_ = false;
  // A discarded drag leaves no change to announce, but live effects drew its steps.
  if (AIErr runErr = runChangedLiveEffects(); runErr && !unreported_) unreported_ = runErr;
  settle();
  return err;
}
AIErr Host::releaseButton() { return toolOperationOpen_ ? mouseUp(lastCursor_) : kNoErr; }

}  // namespace kxhost
