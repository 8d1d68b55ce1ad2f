// Playing recorded actions back.
#include "AIActionManager.h"
#include "Host.h"

namespace kxhost {

AIErr Host::playAction(const std::string& eventName) {
  if (const RecordedAction* recorded = actions_.lastOf(eventName)) return playAction(RecordedAction(*recorded));
  return playAction(RecordedAction{eventName, kDialogNone, {}});
}

// The plug-in reads a copy of the values, which goes when the message returns.
AIErr Host::playAction(const RecordedAction& action) {
  const ActionEvent* event = registrations_.actionEvents.findNamed(action.eventName);
  if (!event) return kBadParameterErr;
  AIActionParamValueRef values = actions_.values().add(action.values);
  AIErr err = kNoErr;
  if (event->callback) {
    err = event->callback(event->userData, values);
  } else {
    DoActionMessage message{};
    message.param = values;
    message.showDialog = action.dialogMode != kDialogNone;
    message.userData = event->userData;
    err = send(kActionCaller, kDoActionSelector, &message.d);
  }
  actions_.values().remove(values);
  return err;
}

}  // namespace kxhost
