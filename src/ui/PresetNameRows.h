// The rows of a window's table of preset names: row k shows name k of the
// list last given, in the column "MainCell"; there are no rows until the
// first list arrives.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "appkit/TableView.h"
#include "core/PresetNames.h"

class PresetNameRows {
 public:
  // Replaces the rows; nothing is added for no names or a count below 1.
  void fill(const _PresetName_* names, int count);
  void clear() { rows_.reset(); }
  long count() const { return rows_ ? static_cast<long>(rows_->size()) : 0; }
  // The row's name; another column is logged and shows nothing.
  std::optional<std::string> value(const appkit::TableColumn& column, long row) const;
  // The rows, to be moved about; null before the first list.
  std::vector<std::string>* rows() { return rows_ ? &*rows_ : nullptr; }
  const std::optional<std::vector<std::string>>& contents() const { return rows_; }

 private:
  std::optional<std::vector<std::string>> rows_;
};
