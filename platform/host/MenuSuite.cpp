/*
 * Turns the menu calls of plug-ins into changes of the host's Menus. Each entry asks the injected
 * failures first, so refused calls are counted too, and then rejects null strings before they
 * become std::string. Adding goes through Menus, which checks names and groups, while the check
 * mark and the automatic rule are written straight into the item found by its handle.
 */
#include "AIMenu.h"
#include "Host.h"
#include "Suites.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

Menus& menus() { return host().registrations().menus; }

[[nodiscard]] AIErr addMenuItem(SPPluginRef self, const char* name, const AIPlatformAddMenuItemData* data, int32_t options,
                  AIMenuItemHandle* item) {
  if (AIErr err = host().failures().take("AddMenuItem")) return err;
  // A null item pointer and a name already in use are left for Menus::addItem to refuse.
  if (!host().isPlugin(self) || !name || !data || !data->groupName || !data->itemText) return kBadParameterErr;
  return menus().addItem(MenuItem(name, data->itemText, data->groupName, options), item);
}

[[nodiscard]] AIErr addMenuGroup(const char* name, int32_t options, const char* nearGroup, AIMenuGroup* group) {
  if (AIErr err = host().failures().take("AddMenuGroup")) return err;
  // nearGroup may not be null even when the group exists and its place is not used.
  if (!name || !nearGroup) return kBadParameterErr;
  return menus().addGroup(name, options, nearGroup, group);
}

[[nodiscard]] AIErr addMenuGroupAsSubMenu(const char* name, int32_t options, AIMenuItemHandle item, AIMenuGroup* group) {
  if (AIErr err = host().failures().take("AddMenuGroupAsSubMenu")) return err;
  if (!name) return kBadParameterErr;
  return menus().addSubmenu(name, options, item, group);
}

[[nodiscard]] AIErr checkItem(AIMenuItemHandle item, ASBoolean check) {
  if (AIErr err = host().failures().take("CheckItem")) return err;
  MenuItem* found = menus().item(item);
  if (!found) return kBadParameterErr;
  // On an item with an automatic check rule this lasts only until the next applyAutoUpdates.
  found->checked = check != 0;
  return kNoErr;
}

[[nodiscard]] AIErr updateMenuItemAutomatically(AIMenuItemHandle item, int32_t action, int32_t inArtwork, int32_t notInArtwork,
                                  int32_t selected, int32_t notSelected, int32_t isTrue, int32_t isNotTrue) {
  if (AIErr err = host().failures().take("UpdateMenuItemAutomatically")) return err;
  MenuItem* found = menus().item(item);
  if (!found || (action != kAutoEnableMenuItemAction && action != kAutoCheckMenuItemAction)) return kBadParameterErr;
  // An item holds one rule, so a later call replaces the earlier one, and enabling and checking
  // cannot both be automatic. It takes effect at the next applyAutoUpdates.
  found->autoUpdate = {action, inArtwork, notInArtwork, selected, notSelected, isTrue, isNotTrue};
  return kNoErr;
}

const AIMenuSuite kMenuSuite = {addMenuItem, addMenuGroup, addMenuGroupAsSubMenu, checkItem, updateMenuItemAutomatically};

}  // namespace

Host::SuiteOffer menuSuiteOffer() { return {kAIMenuSuite, 8, 10, &kMenuSuite}; }

}  // namespace kxhost
