/*
 * Copies preset names into strings the rows own and answers the table's questions by column and
 * row.
 */
#include "PresetNameRows.h"

#include <cstring>

#include "appkit/Application.h"

namespace {

constexpr const char* kNameColumn = "MainCell";

}  // namespace

void PresetNameRows::fill(const _PresetName_* names, int count) {
  rows_.emplace();
  // The length is bounded by the array's size, so a name filling it without a terminator is still
  // read correctly.
  for (int k = 0; names && k < count; ++k)
    rows_->emplace_back(names[k].name, strnlen(names[k].name, sizeof names[k].name));
}

std::optional<std::string> PresetNameRows::value(const appkit::TableColumn& column, long row) const {
  if (column.identifier != kNameColumn) {
    appkit::log("Unhandled table column identifier " + column.identifier);
    return std::nullopt;
  }
  if (row < 0 || row >= count()) return std::nullopt;
  return (*rows_)[static_cast<size_t>(row)];
}
