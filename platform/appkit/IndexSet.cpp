/*
 * Writes an index set as a fixed header and ascending decimals joined by commas, and parses that
 * form back. The set {1, 5} ends in "1,5"; an empty set is the header alone and reads back as
 * empty.
 */
#include "IndexSet.h"

#include <charconv>

namespace appkit {

namespace {
constexpr std::string_view kHeader = "kxarchive:indexset:";
}

std::string archiveIndexSet(const IndexSet& indexes) {
  std::string data(kHeader);
  for (auto it = indexes.begin(); it != indexes.end(); ++it) {
    if (it != indexes.begin()) data += ',';
    data += std::to_string(*it);
  }
  return data;
}

std::optional<IndexSet> unarchiveIndexSet(std::string_view data) {
  if (!data.starts_with(kHeader)) return std::nullopt;
  data.remove_prefix(kHeader.size());
  IndexSet indexes;
  while (!data.empty()) {
    long index = 0;
    auto [end, ec] = std::from_chars(data.data(), data.data() + data.size(), index);
    // Also refuses a number too large for long, which from_chars reports as an error.
    if (ec != std::errc() || index < 0) return std::nullopt;
    indexes.insert(index);
    data.remove_prefix(static_cast<size_t>(end - data.data()));
    if (data.empty()) break;
    // A comma must have something after it, so "1," is refused.
    if (data.front() != ',' || data.size() == 1) return std::nullopt;
    data.remove_prefix(1);
  }
  return indexes;
}

}  // namespace appkit
