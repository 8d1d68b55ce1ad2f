// A set of row indexes, and its archived form (the platform's keyed archiver
// as far as index sets go). Unarchiving refuses anything it did not write.
#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace appkit {

using IndexSet = std::set<long>;

std::string archiveIndexSet(const IndexSet& indexes);
std::optional<IndexSet> unarchiveIndexSet(std::string_view data);

}  // namespace appkit
