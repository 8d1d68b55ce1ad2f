// Recordable actions: a plug-in registers action events with typed keys; the
// host records them into its actions and, playing one back, sends the plug-in
// ("Action Manager", "Do Action") with the event's user data.
#pragma once
#include "SPMessages.h"

#define kAIActionManagerSuite "AI Action Manager Suite"
#define kActionCaller "Action Manager"
#define kDoActionSelector "Do Action"

typedef struct _t_AIActionParamType* AIActionParamTypeRef;
typedef struct _t_AIActionParamValue* AIActionParamValueRef;
// Keys and key types are four-character codes ('real', 'enum', ...).
typedef uint32_t ActionParamKeyID;
typedef uint32_t ActionParamTypeID;
typedef AIErr (*AIActionCallbackProc)(void* userData, AIActionParamValueRef parameters);

struct DoActionMessage {
  SPMessageData d;
  AIActionParamValueRef param;
  ASBoolean showDialog;
  void* userData;  // as given at registration
};

struct AIActionManagerSuite {
  // Registers an event. Names are unique; a name in use, an unknown type or
  // null arguments fail with kBadParameterErr. The event keeps a copy of the
  // type's keys. Without a callback the host sends the plug-in its message.
  AIErr (*RegisterActionEvent)(const char* eventName, const char* localizedName, int32_t version, int32_t flags,
                               AIActionCallbackProc callback, SPPluginRef plugin, void* userData,
                               AIActionParamTypeRef parameters);
  AIErr (*NewActionParamType)(AIActionParamTypeRef* type);
  // Adds a key; the label is UTF-8; a key that is not shown is not listed to the user.
  AIErr (*SetTypeKey)(AIActionParamTypeRef type, ActionParamKeyID key, const char* name, ActionParamTypeID typeID,
                      ASBoolean show);
  AIErr (*DeleteActionParamType)(AIActionParamTypeRef type);
};
