/*
 * Stores and finds action values by linear search, and spells four-character codes as text.
 */
#include "ActionValues.h"

namespace kxhost {

void ActionParamValue::set(ActionParamKeyID key, ActionValue value) {
  for (auto& entry : entries_)
    if (entry.first == key) {
      // Overwritten in place, so the key keeps its position among the entries.
      entry.second = std::move(value);
      return;
    }
  entries_.emplace_back(key, std::move(value));
}

const ActionValue* ActionParamValue::get(ActionParamKeyID key, ActionParamTypeID type) const {
  for (const auto& entry : entries_)
    if (entry.first == key) return entry.second.type == type ? &entry.second : nullptr;
  return nullptr;
}

const RecordedAction* ActionRecorder::lastOf(const std::string& eventName) const {
  // Searched from the newest back.
  for (auto it = recorded_.rbegin(); it != recorded_.rend(); ++it)
    if (it->eventName == eventName) return &*it;
  return nullptr;
}

std::string fourCharacters(uint32_t code) {
  std::string text;
  // The top byte comes first: 0x5041524D gives "PARM".
  for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>((code >> shift) & 0xFF);
  return text;
}

}  // namespace kxhost
