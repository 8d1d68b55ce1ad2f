// Notifications: a plug-in registers for a type; the host then sends it
// ("AI Notifier", "Notify") with an AINotifierMessage for every post of that type.
#pragma once
#include "SPMessages.h"

#define kAINotifierSuite "AI Notifier Suite"
#define kCallerAINotify "AI Notifier"
#define kSelectorAINotify "Notify"

#define kAIApplicationStartedNotifier "AI Application Started Notifier"
#define kAIApplicationShutdownNotifier "AI Application Shutdown Notifier"

struct AINotifierMessage {
  SPMessageData d;
  AINotifierHandle notifier;
  const char* type;
  void* notifyData;
};

struct AINotifierSuite {
  // Registers (plugin, name) for notifications of type. The handle stays valid
  // until the plug-in is unloaded. Fails with kBadParameterErr on null arguments.
  AIErr (*AddNotifier)(SPPluginRef self, const char* name, const char* type, AINotifierHandle* notifier) KX_NODISCARD;
  AIErr (*SetNotifierActive)(AINotifierHandle notifier, ASBoolean active) KX_NODISCARD;
  // Sends the notification of type to every active notifier registered for it.
  AIErr (*Notify)(const char* type, void* notifyData) KX_NODISCARD;
};
