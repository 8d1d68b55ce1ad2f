// Playing recorded actions back.
#include "AIActionManager.h"
#include "Host.h"

namespace kxhost {

AIErr Host::playAction(const std::string& eventName) {
  const ActionEvent* event = registrations_.actionEvents.findNamed(eventName);
  if (!event) return kBadParameterErr;
  if (event->callback) return event->callback(event->userData, nullptr);
  DoActionMessage message{};
  message.userData = event->userData;
  return send(kActionCaller, kDoActionSelector, &message.d);
}

}  // namespace kxhost
