// Recorded actions in the stand-in host: the typed values of an event's keys,
// the values a plug-in is filling, and the events recorded while the user
// records. Playing an event back hands the plug-in a copy of its values.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AIActionManager.h"
#include "Registry.h"

namespace kxhost {

struct ActionValue {
  ActionParamTypeID type = 0;
  double real = 0;
  ActionParamUnitID unit = kActionNoUnit;
  int32_t integer = 0;  // also an enumerated key's number and a boolean
  std::string text;     // a string, or an enumerated key's display name

  static ActionValue ofEnum(int32_t number, std::string name) {
    return {kActionEnumType, 0, kActionNoUnit, number, std::move(name)};
  }
  static ActionValue ofReal(double number, ActionParamUnitID unit = kActionNoUnit) {
    return {kActionRealType, number, unit, 0, {}};
  }
  static ActionValue ofBoolean(bool on) { return {kActionBooleanType, 0, kActionNoUnit, on ? 1 : 0, {}}; }
  static ActionValue ofInteger(int32_t number) { return {kActionIntegerType, 0, kActionNoUnit, number, {}}; }
  static ActionValue ofString(std::string text) { return {kActionStringType, 0, kActionNoUnit, 0, std::move(text)}; }
};

// The keys in the order first set.
class ActionParamValue {
 public:
  void set(ActionParamKeyID key, ActionValue value);
  // Null when the key is missing or of another type.
  const ActionValue* get(ActionParamKeyID key, ActionParamTypeID type) const;
  const std::vector<std::pair<ActionParamKeyID, ActionValue>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<ActionParamKeyID, ActionValue>> entries_;
};

struct RecordedAction {
  std::string eventName;
  int32_t dialogMode = kDialogNone;
  ActionParamValue values;
};

class ActionRecorder {
 public:
  bool recording() const { return recording_; }
  void setRecording(bool on) { recording_ = on; }
  void record(RecordedAction action) { recorded_.push_back(std::move(action)); }
  const std::vector<RecordedAction>& recorded() const { return recorded_; }
  // The last recorded event of that name, or null.
  const RecordedAction* lastOf(const std::string& eventName) const;
  void clear() { recorded_.clear(); }

  // The values the plug-in holds, by handle.
  Registry<ActionParamValue, AIActionParamValueRef>& values() { return values_; }

 private:
  bool recording_ = false;
  std::vector<RecordedAction> recorded_;
  Registry<ActionParamValue, AIActionParamValueRef> values_;
};

// The four characters of a key or type, as they read.
std::string fourCharacters(uint32_t code);

}  // namespace kxhost
