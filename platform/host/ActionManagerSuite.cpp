/*
 * Gives plug-ins a table of functions to register action events, describe their keys, and fill,
 * read and record their values. Types and values live in host registries and are reached by
 * handle, so a handle that is not found yields kBadParameterErr. The typed setters build an
 * ActionValue and pass it to setKey; the typed getters pass a small reader to getKey, which does
 * the lookup and the type check. Many calls first ask the host's failures for an error under their
 * name and return it before checking their arguments.
 */
#include <algorithm>
#include <cstring>

#include "AIActionManager.h"
#include "Host.h"
#include "Suites.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

[[nodiscard]] AIErr registerActionEvent(const char* eventName, const char* localizedName, int32_t version, int32_t flags,
                          AIActionCallbackProc callback, SPPluginRef plugin, void* userData,
                          AIActionParamTypeRef parameters) {
  if (AIErr err = host().failures().take("RegisterActionEvent")) return err;
  Registrations& r = host().registrations();
  const ActionParamType* type = r.actionTypes.find(parameters);
  // An empty or already registered event name is refused, as is a parameter type whose handle is
  // not live; nothing is added then.
  if (!eventName || !*eventName || !localizedName || !host().isPlugin(plugin) || !type ||
      r.actionEvents.findNamed(eventName))
    return kBadParameterErr;
  // The event is given the keys the type holds now, so setTypeKey calls belong before this one.
  r.actionEvents.add({eventName, localizedName, version, flags, callback, userData, type->keys});
  return kNoErr;
}

[[nodiscard]] AIErr newActionParamType(AIActionParamTypeRef* type) {
  if (AIErr err = host().failures().take("NewActionParamType")) return err;
  if (!type) return kBadParameterErr;
  *type = host().registrations().actionTypes.add({});
  return kNoErr;
}

[[nodiscard]] AIErr setTypeKey(AIActionParamTypeRef type, ActionParamKeyID key, const char* name, ActionParamTypeID typeID,
                 ASBoolean show) {
  if (AIErr err = host().failures().take("SetTypeKey")) return err;
  ActionParamType* found = host().registrations().actionTypes.find(type);
  if (!found || !name) return kBadParameterErr;
  // Keys are appended in call order, and a repeated key adds a second entry.
  found->keys.push_back({key, name, typeID, show != 0});
  return kNoErr;
}

[[nodiscard]] AIErr deleteActionParamType(AIActionParamTypeRef type) {
  if (AIErr err = host().failures().take("DeleteActionParamType")) return err;
  // Deleting the same handle a second time finds nothing and gives kBadParameterErr.
  return host().registrations().actionTypes.remove(type) ? kNoErr : kBadParameterErr;
}

ASBoolean inRecordMode() { return host().actions().recording(); }

[[nodiscard]] AIErr recordActionEvent(const char* eventName, int32_t dialogMode, AIActionParamValueRef parameters) {
  if (AIErr err = host().failures().take("RecordActionEvent")) return err;
  const ActionParamValue* values = host().actions().values().find(parameters);
  // Checked whether or not the host is recording, so a wrong event name or handle is reported in
  // both modes.
  if (!eventName || !host().registrations().actionEvents.findNamed(eventName) || !values) return kBadParameterErr;
  // The values are copied into the record, so the plug-in may change or delete its own afterwards.
  if (host().actions().recording()) host().actions().record({eventName, dialogMode, *values});
  return kNoErr;
}

[[nodiscard]] AIErr newActionParamValue(AIActionParamValueRef* value) {
  if (AIErr err = host().failures().take("NewActionParamValue")) return err;
  if (!value) return kBadParameterErr;
  *value = host().actions().values().add({});
  return kNoErr;
}

[[nodiscard]] AIErr deleteActionParamValue(AIActionParamValueRef value) {
  return host().actions().values().remove(value) ? kNoErr : kBadParameterErr;
}

// Sets one key of a live value.
[[nodiscard]] AIErr setKey(AIActionParamValueRef value, ActionParamKeyID key, ActionValue typed) {
  ActionParamValue* found = host().actions().values().find(value);
  if (!found) return kBadParameterErr;
  // Replaces the key's whole value, its type included: after setInteger and then setString on one
  // key, getInteger answers kActionNoSuchKeyErr.
  found->set(key, std::move(typed));
  return kNoErr;
}

// Reads one key of a live value into read.
template <typename Read>
[[nodiscard]] AIErr getKey(AIActionParamValueRef value, ActionParamKeyID key, ActionParamTypeID type, Read&& read) {
  // The getters share this one failure name, whichever type they read.
  if (AIErr err = host().failures().take("AIActionGet")) return err;
  const ActionParamValue* found = host().actions().values().find(value);
  if (!found) return kBadParameterErr;
  // A key held with another type counts as missing.
  const ActionValue* typed = found->get(key, type);
  if (!typed) return kActionNoSuchKeyErr;
  // The reader's own error becomes the result, such as copyCut refusing a null buffer.
  return read(*typed);
}

// Copies text into out, cut at a character boundary to fit.
[[nodiscard]] AIErr copyCut(const std::string& text, char* out, size_t capacity) {
  if (!out || capacity == 0) return kBadParameterErr;
  // One byte is kept for the terminator. The loop then backs off while the first byte left out is
  // a UTF-8 continuation byte: "aé" is 3 bytes, so a capacity of 3 allows 2, which would split the
  // é, and only "a" is copied.
  size_t length = std::min(text.size(), capacity - 1);
  while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  std::memcpy(out, text.data(), length);
  out[length] = '\0';
  return kNoErr;
}

[[nodiscard]] AIErr getEnumerated(AIActionParamValueRef value, ActionParamKeyID key, char* name, size_t capacity,
                    int32_t* number) {
  if (!number) return kBadParameterErr;
  // The number is written before the name is copied, so a zero capacity returns an error with the
  // number already set. A null name asks for the number alone.
  return getKey(value, key, kActionEnumType, [&](const ActionValue& v) {
    *number = v.integer;
    return name ? copyCut(v.text, name, capacity) : kNoErr;
  });
}

[[nodiscard]] AIErr setEnumerated(AIActionParamValueRef value, ActionParamKeyID key, const char* name, int32_t number) {
  ActionValue v;
  v.type = kActionEnumType;
  v.integer = number;
  // A null name is stored as empty text, where setString refuses null.
  v.text = name ? name : "";
  return setKey(value, key, std::move(v));
}

[[nodiscard]] AIErr getUnitReal(AIActionParamValueRef value, ActionParamKeyID key, ActionParamUnitID* unit, AIReal* number) {
  if (!number) return kBadParameterErr;
  // Plain reals share this type, so getReal also reads a value set with a unit, and gets its
  // number unconverted.
  return getKey(value, key, kActionRealType, [&](const ActionValue& v) {
    if (unit) *unit = v.unit;
    *number = static_cast<AIReal>(v.real);
    return kNoErr;
  });
}

[[nodiscard]] AIErr setUnitReal(AIActionParamValueRef value, ActionParamKeyID key, ActionParamUnitID unit, AIReal number) {
  ActionValue v;
  v.type = kActionRealType;
  v.unit = unit;
  v.real = number;
  return setKey(value, key, std::move(v));
}

[[nodiscard]] AIErr getReal(AIActionParamValueRef value, ActionParamKeyID key, AIReal* number) {
  return getUnitReal(value, key, nullptr, number);
}

[[nodiscard]] AIErr setReal(AIActionParamValueRef value, ActionParamKeyID key, AIReal number) {
  return setUnitReal(value, key, kActionNoUnit, number);
}

[[nodiscard]] AIErr getBoolean(AIActionParamValueRef value, ActionParamKeyID key, ASBoolean* on) {
  if (!on) return kBadParameterErr;
  return getKey(value, key, kActionBooleanType, [&](const ActionValue& v) {
    *on = v.integer != 0;
    return kNoErr;
  });
}

[[nodiscard]] AIErr setBoolean(AIActionParamValueRef value, ActionParamKeyID key, ASBoolean on) {
  ActionValue v;
  v.type = kActionBooleanType;
  // Any nonzero value is stored as 1. The field is shared with integers, but the differing type
  // keeps getInteger from reading it.
  v.integer = on != 0;
  return setKey(value, key, std::move(v));
}

[[nodiscard]] AIErr getInteger(AIActionParamValueRef value, ActionParamKeyID key, int32_t* number) {
  if (!number) return kBadParameterErr;
  return getKey(value, key, kActionIntegerType, [&](const ActionValue& v) {
    *number = v.integer;
    return kNoErr;
  });
}

[[nodiscard]] AIErr setInteger(AIActionParamValueRef value, ActionParamKeyID key, int32_t number) {
  ActionValue v;
  v.type = kActionIntegerType;
  v.integer = number;
  return setKey(value, key, std::move(v));
}

[[nodiscard]] AIErr getString(AIActionParamValueRef value, ActionParamKeyID key, char* text, size_t capacity) {
  // The buffer is checked only once the key is found, so a missing key with a null buffer gives
  // kActionNoSuchKeyErr.
  return getKey(value, key, kActionStringType, [&](const ActionValue& v) { return copyCut(v.text, text, capacity); });
}

[[nodiscard]] AIErr setString(AIActionParamValueRef value, ActionParamKeyID key, const char* text) {
  if (!text) return kBadParameterErr;
  ActionValue v;
  v.type = kActionStringType;
  v.text = text;
  return setKey(value, key, std::move(v));
}

// Filled by position, so the order must match the members of AIActionManagerSuite.
const AIActionManagerSuite kActionManagerSuite = {
    registerActionEvent, newActionParamType, setTypeKey,  deleteActionParamType, inRecordMode,
    recordActionEvent,   newActionParamValue, deleteActionParamValue, getEnumerated, setEnumerated,
    getUnitReal,         setUnitReal,         getReal,     setReal,     getBoolean,
    setBoolean,          getInteger,          setInteger,  getString,   setString,
};

}  // namespace

// The table has static storage, so the pointer offered stays valid while the program runs.
Host::SuiteOffer actionManagerSuiteOffer() { return {kAIActionManagerSuite, 3, 4, &kActionManagerSuite}; }

}  // namespace kxhost
