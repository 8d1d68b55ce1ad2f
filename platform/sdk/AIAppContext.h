// Application contexts: a plug-in that changes the document outside a host
// message (from a panel or dialog) opens one around its host calls.
#pragma once
#include "AITypes.h"

#define kAIAppContextSuite "AI App Context Suite"

typedef struct _t_AIAppContext* AIAppContextHandle;

struct AIAppContextSuite {
  AIErr (*PushAppContext)(SPPluginRef plugin, AIAppContextHandle* context) KX_NODISCARD;
  // Contexts close in the reverse order; another fails with kBadParameterErr.
  AIErr (*PopAppContext)(AIAppContextHandle context) KX_NODISCARD;
};
