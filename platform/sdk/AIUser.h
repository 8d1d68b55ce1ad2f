// Alerts and other user-facing services. The stand-in host records everything
// shown and takes the user's answers from a queue.
#pragma once
#include "AITypes.h"

#define kAIUserSuite "AI User Suite"

struct AIUserSuite {
  // Texts are UTF-8. The alerts cannot be refused; they return once answered.
  AIErr (*ErrorAlert)(const char* text);
  AIErr (*MessageAlert)(const char* text);
  // *yes is set to the user's answer.
  AIErr (*YesNoAlert)(const char* text, ASBoolean* yes);
  AIErr (*CreateCursorResourceMgr)(SPPluginRef plugin, AIResourceManagerHandle* manager);
  AIErr (*DisposeCursorResourceMgr)(AIResourceManagerHandle manager);
  // Lets the host do what it does when idle: plug-in objects marked for an
  // update get their update message now.
  AIErr (*AppIdle)();
};
