/*
 * Serves a plug-in's resource files through read-only filters. Creating a filter loads the whole
 * file into memory, reading copies out successive pieces, and unlinking deletes it. The set in
 * liveFilters() holds each filter between those two ends, and a handle is accepted only while it
 * is in that set.
 */
#include "DataFilterSuite.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AIDataFilter.h"

namespace kxhost {
namespace {

// position never passes bytes.size(), which keeps the subtraction in the read function from
// wrapping.
struct DataFilter {
  std::vector<char> bytes;
  size_t position = 0;
};

std::set<DataFilter*>& liveFilters() {
  static std::set<DataFilter*> filters;
  return filters;
}

// Looks the address up without dereferencing it, so a null or unlinked handle gives null.
DataFilter* live(AIDataFilterHandle handle) {
  auto* filter = reinterpret_cast<DataFilter*>(handle);
  return liveFilters().count(filter) ? filter : nullptr;
}

// Writes the type as four characters, highest byte first: 0x54455854 becomes "TEXT".
std::string typeName(int32_t type) {
  std::string name;
  for (int shift = 24; shift >= 0; shift -= 8) name += static_cast<char>((type >> shift) & 0xFF);
  return name;
}

// For a plug-in at dir/Foo.bin, type "TEXT" and id 128 this gives dir/Foo.resources/TEXT/128.
std::filesystem::path resourceFile(const std::filesystem::path& plugin, int32_t type, int32_t id) {
  return plugin.parent_path() / (plugin.stem().string() + ".resources") / typeName(type) / std::to_string(id);
}

const AIDataFilterSuite kDataFilterSuite = {
    [](SPPluginRef plugin, int32_t type, int32_t id, const char* name, AIDataFilterHandle* filter) {
      if (!filter) return kBadParameterErr;
      *filter = nullptr;
      Host& host = *Host::current();
      // Resources are found by type and id alone, so a non-empty name is refused.
      if (!host.isPlugin(plugin) || (name && *name)) return kBadParameterErr;
      if (AIErr err = host.failures().take("NewResourceDataFilter")) return err;
      const std::filesystem::path file = resourceFile(host.pluginFile(), type, id);
      std::error_code ec;
      std::ifstream in(file, std::ios::binary);
      // The error_code overload reports a failed lookup as false instead of throwing.
      if (!std::filesystem::is_regular_file(file, ec) || !in) return kResourceNotFoundErr;
      auto made = std::make_unique<DataFilter>();
      made->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // Inserted while the unique_ptr still owns the filter, so nothing leaks if the insertion
      // throws.
      liveFilters().insert(made.get());
      *filter = reinterpret_cast<AIDataFilterHandle>(made.release());
      return kNoErr;
    },
    [](AIDataFilterHandle handle, char* buffer, size_t* count) {
      DataFilter* filter = live(handle);
      if (!filter || !buffer || !count) return kBadParameterErr;
      if (AIErr err = Host::current()->failures().take("ReadDataFilter")) return err;
      // With 10 bytes, position 8 and a request for 5, n is 2. The next read gives 0 with kNoErr,
      // which is how the end shows.
      const size_t n = std::min(*count, filter->bytes.size() - filter->position);
      std::memcpy(buffer, filter->bytes.data() + filter->position, n);
      filter->position += n;
      *count = n;
      return kNoErr;
    },
    [](AIDataFilterHandle handle, AIDataFilterHandle* next) {
      DataFilter* filter = live(handle);
      if (!filter || !next) return kBadParameterErr;
      liveFilters().erase(filter);
      delete filter;
      *next = nullptr;  // a resource filter is a chain of one
      return kNoErr;
    },
};

}  // namespace

Host::SuiteOffer dataFilterSuiteOffer() { return {kAIDataFilterSuite, 1, 2, &kDataFilterSuite}; }

size_t liveDataFilters() { return liveFilters().size(); }

}  // namespace kxhost
