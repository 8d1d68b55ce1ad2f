// The user at the menus.
#include "AIFilter.h"
#include "AILiveEffect.h"
#include "AIMenu.h"
#include "Host.h"

namespace kxhost {

AIErr Host::updateMenus() {
  Menus& menus = registrations_.menus;
  menus.applyAutoUpdates(menuConditions());
  for (const MenuItem* item : menus.items()) {
    if (item->role != MenuItemRole::plugin || !item->wantsUpdate()) continue;
    AIMenuMessage message{};
    message.menuItem = menus.findItem(item->name);
    if (AIErr err = send(kCallerAIMenu, kSelectorAIUpdateMenuItem, &message.d)) return err;
  }
  return kNoErr;
}

AIErr Host::chooseMenuItem(const std::string& key) {
  Menus& menus = registrations_.menus;
  AIMenuItemHandle handle = menus.findItem(key);
  if (!handle) return kBadParameterErr;
  if (AIErr err = updateMenus()) log("menu update failed with " + std::to_string(err));
  const MenuItem* item = menus.item(handle);
  if (!item->enabled || item->isSeparator() || !item->submenu.empty()) {
    log("menu item \"" + item->name + "\" cannot be chosen");
    return kMenuItemNotChoosableErr;
  }
  switch (item->role) {
    case MenuItemRole::plugin: {
      AIMenuMessage message{};
      message.menuItem = handle;
      return send(kCallerAIMenu, kSelectorAIGoMenuItem, &message.d);
    }
    case MenuItemRole::filter: {
      auto filterHandle = static_cast<AIFilterHandle>(const_cast<void*>(item->owner));
      lastFilter_ = filterHandle;
      AIFilterMessage message{};
      message.filter = filterHandle;
      message.parameters = registrations_.filters.find(filterHandle)->parameters;
      AIErr err = send(kCallerAIFilter, kSelectorAIGetFilterParameters, &message.d);
      if (Filter* filter = registrations_.filters.find(filterHandle)) filter->parameters = message.parameters;
      if (err) return err;
      return send(kCallerAIFilter, kSelectorAIGoFilter, &message.d);
    }
    case MenuItemRole::liveEffect:
      return applyLiveEffect(static_cast<AILiveEffectHandle>(const_cast<void*>(item->owner)));
    case MenuItemRole::hostCategory:
      break;
  }
  return kMenuItemNotChoosableErr;
}

}  // namespace kxhost
