/*
 * Registers filters with the host, each paired with a menu item, and answers a filter's item by
 * its handle. The filter is added first because its item carries the handle, and the item's own
 * handle then goes into the stored filter, where the lookup finds it.
 */
#include "AIFilter.h"
#include "Host.h"
#include "Suites.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

// The first byte is the length and the text follows it: 3, 'a', 'b', 'c' gives "abc". Null gives
// an empty string.
std::string fromLengthPrefixed(const unsigned char* text) {
  return text ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
}

[[nodiscard]] AIErr addFilter(SPPluginRef self, const char* name, const PlatformAddFilterData* data, int32_t options,
                AIFilterHandle* filter) {
  if (AIErr err = host().failures().take("AddFilter")) return err;
  Registrations& r = host().registrations();
  // Everything is checked before anything is registered, a name already taken included.
  if (!host().isPlugin(self) || !name || !*name || !data || !data->category || !data->title || !filter ||
      r.filters.findNamed(name))
    return kBadParameterErr;
  const std::string category = fromLengthPrefixed(data->category);
  const std::string title = fromLengthPrefixed(data->title);
  AIFilterHandle handle = r.filters.add({name, category, title, options});
  MenuItem item(name, title, r.menus.categoryGroup("Filter", category), 0, MenuItemRole::filter, handle);
  // When the item is refused the filter is removed again, so the name can be registered later, and
  // the caller's handle is written only on success.
  if (AIErr err = r.menus.addItem(std::move(item), &r.filters.find(handle)->menuItem)) {
    r.filters.remove(handle);
    return err;
  }
  *filter = handle;
  return kNoErr;
}

[[nodiscard]] AIErr getFilterMenuItem(AIFilterHandle filter, AIMenuItemHandle* item) {
  if (AIErr err = host().failures().take("GetFilterMenuItem")) return err;
  const Filter* found = host().registrations().filters.find(filter);
  if (!found || !item) return kBadParameterErr;
  *item = found->menuItem;
  return kNoErr;
}

const AIFilterSuite kFilterSuite = {addFilter, getFilterMenuItem};

}  // namespace

Host::SuiteOffer filterSuiteOffer() { return {kAIFilterSuite, 4, 6, &kFilterSuite}; }

}  // namespace kxhost
