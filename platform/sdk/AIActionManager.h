// Recordable actions: a plug-in registers action events with typed keys; the
// host records them into its actions and, playing one back, sends the plug-in
// ("Action Manager", "Do Action") with the event's user data.
#pragma once
#include <cstddef>

#include "AIErrors.h"
#include "SPMessages.h"

#define kAIActionManagerSuite "AI Action Manager Suite"
#define kActionCaller "Action Manager"
#define kDoActionSelector "Do Action"

typedef struct _t_AIActionParamType* AIActionParamTypeRef;
typedef struct _t_AIActionParamValue* AIActionParamValueRef;
// Keys and key types are four-character codes ('real', 'enum', ...).
typedef uint32_t ActionParamKeyID;
typedef uint32_t ActionParamTypeID;
typedef AIErr (*AIActionCallbackProc)(void* userData, AIActionParamValueRef parameters) KX_NODISCARD;
// What a real key's number means, for the host's display ('#Prc' ...).
typedef uint32_t ActionParamUnitID;

constexpr uint32_t kActionFourCC(const char (&c)[5]) { return static_cast<uint32_t>(kx_fourcc(c)); }

constexpr ActionParamTypeID kActionEnumType = kActionFourCC("enum");  // a number with a display name
constexpr ActionParamTypeID kActionRealType = kActionFourCC("real");
constexpr ActionParamTypeID kActionBooleanType = kActionFourCC("bool");
constexpr ActionParamTypeID kActionIntegerType = kActionFourCC("long");
constexpr ActionParamTypeID kActionStringType = kActionFourCC("strn");

constexpr ActionParamUnitID kActionNoUnit = 0;
constexpr ActionParamUnitID kActionPercentUnit = kActionFourCC("#Prc");
constexpr ActionParamUnitID kActionAngleUnit = kActionFourCC("#Ang");     // degrees
constexpr ActionParamUnitID kActionDistanceUnit = kActionFourCC("#Pxl");  // points

// A value holds no such key, or holds it as another type.
constexpr AIErr kActionNoSuchKeyErr = kx_fourcc("!Key");

// Dialog modes of a recorded event.
constexpr int32_t kDialogNone = 0;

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
                               AIActionParamTypeRef parameters) KX_NODISCARD;
  AIErr (*NewActionParamType)(AIActionParamTypeRef* type) KX_NODISCARD;
  // Adds a key; the label is UTF-8; a key that is not shown is not listed to the user.
  AIErr (*SetTypeKey)(AIActionParamTypeRef type, ActionParamKeyID key, const char* name, ActionParamTypeID typeID,
                      ASBoolean show) KX_NODISCARD;
  AIErr (*DeleteActionParamType)(AIActionParamTypeRef type) KX_NODISCARD;

  // Whether the user is recording an action now.
  ASBoolean (*InRecordMode)();
  // While recording, appends the event with a copy of the value to the action
  // being recorded; otherwise does nothing. An unknown event fails with
  // kBadParameterErr.
  AIErr (*RecordActionEvent)(const char* eventName, int32_t dialogMode, AIActionParamValueRef parameters) KX_NODISCARD;

  // A value is a set of typed keys; setting a key again replaces it. Getting
  // a key the value lacks, or holds as another type, fails with
  // kActionNoSuchKeyErr.
  AIErr (*NewActionParamValue)(AIActionParamValueRef* value) KX_NODISCARD;
  AIErr (*DeleteActionParamValue)(AIActionParamValueRef value) KX_NODISCARD;
  // An enumerated key: its number and its display name (UTF-8); a name longer
  // than capacity - 1 bytes is cut at a character boundary. name may be null.
  AIErr (*AIActionGetEnumerated)(AIActionParamValueRef value, ActionParamKeyID key, char* name, size_t capacity,
                                 int32_t* number) KX_NODISCARD;
  AIErr (*AIActionSetEnumerated)(AIActionParamValueRef value, ActionParamKeyID key, const char* name,
                                 int32_t number) KX_NODISCARD;
  // Reals: a unit real is a real with its unit; either getter reads either.
  AIErr (*AIActionGetUnitReal)(AIActionParamValueRef value, ActionParamKeyID key, ActionParamUnitID* unit,
                               AIReal* number) KX_NODISCARD;
  AIErr (*AIActionSetUnitReal)(AIActionParamValueRef value, ActionParamKeyID key, ActionParamUnitID unit,
                               AIReal number) KX_NODISCARD;
  AIErr (*AIActionGetReal)(AIActionParamValueRef value, ActionParamKeyID key, AIReal* number) KX_NODISCARD;
  AIErr (*AIActionSetReal)(AIActionParamValueRef value, ActionParamKeyID key, AIReal number) KX_NODISCARD;
  AIErr (*AIActionGetBoolean)(AIActionParamValueRef value, ActionParamKeyID key, ASBoolean* on) KX_NODISCARD;
  AIErr (*AIActionSetBoolean)(AIActionParamValueRef value, ActionParamKeyID key, ASBoolean on) KX_NODISCARD;
  AIErr (*AIActionGetInteger)(AIActionParamValueRef value, ActionParamKeyID key, int32_t* number) KX_NODISCARD;
  AIErr (*AIActionSetInteger)(AIActionParamValueRef value, ActionParamKeyID key, int32_t number) KX_NODISCARD;
  // UTF-8 text, cut as an enumerated key's name is.
  AIErr (*AIActionGetString)(AIActionParamValueRef value, ActionParamKeyID key, char* text, size_t capacity) KX_NODISCARD;
  AIErr (*AIActionSetString)(AIActionParamValueRef value, ActionParamKeyID key, const char* text) KX_NODISCARD;
};
