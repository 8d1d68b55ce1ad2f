/*
 * Keeps the pasteboards in one process-wide map, each made when its name is first asked for.
 * declareTypes() begins new contents and has to come before setData(), which takes data only for
 * declared types.
 */
#include "Pasteboard.h"

#include <algorithm>
#include <map>

namespace appkit {

namespace {
std::map<std::string, Pasteboard>& pasteboards() {
  // Never destroyed, for the same reason as the application.
  static auto* boards = new std::map<std::string, Pasteboard>;
  return *boards;
}
}  // namespace

// The reference stays valid as other names are added, since a map does not move its elements.
Pasteboard& Pasteboard::named(const std::string& name) { return pasteboards()[name]; }

void Pasteboard::clearAll() {
  // Raises the change count of each board too, even one that was already empty.
  for (auto& [name, board] : pasteboards()) board.declareTypes({});
}

void Pasteboard::declareTypes(std::vector<std::string> types) {
  types_ = std::move(types);
  data_.clear();
  // Counts declarations; setData() leaves the count alone.
  ++changeCount_;
}

bool Pasteboard::setData(std::string data, std::string_view type) {
  if (std::find(types_.begin(), types_.end(), type) == types_.end()) return false;
  // Keeps one entry per type, so later data replaces earlier data.
  std::erase_if(data_, [&](const auto& entry) { return entry.first == type; });
  data_.emplace_back(std::string(type), std::move(data));
  return true;
}

std::optional<std::string> Pasteboard::dataForType(std::string_view type) const {
  for (const auto& [t, data] : data_)
    if (t == type) return data;
  return std::nullopt;
}

}  // namespace appkit
