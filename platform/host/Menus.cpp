/*
 * Keeps menu groups and items in two registries, with the order of the top-level groups in a
 * separate list of names. Groups must exist before items can name them, and a submenu needs its
 * parent item first. Submenus stay out of the ordered list and are known by their parent item.
 * Item states are computed from rules only when applyAutoUpdates runs.
 */
#include "Menus.h"

#include <algorithm>

namespace kxhost {
namespace {

// Every non-zero condition must hold.
bool conditionsHold(const MenuAutoUpdate& u, const MenuConditionFacts& f) {
  // One shared bit is enough: a mask of kIfGroup and kIfPath passes "any" with only paths present,
  // and fails "none" for the same reason.
  auto any = [](int32_t mask, int32_t facts) { return mask == 0 || (mask & facts) != 0; };
  auto none = [](int32_t mask, int32_t facts) { return mask == 0 || (mask & facts) == 0; };
  return any(u.inArtwork, f.inArtwork) && none(u.notInArtwork, f.inArtwork) && any(u.selected, f.selected) &&
         none(u.notSelected, f.selected) && any(u.isTrue, f.isTrue) && none(u.isNotTrue, f.isTrue);
}

}  // namespace

Menus::Menus() {
  // addGroup places a group only after one already listed, so these names are the first anchors.
  for (const char* name : {"Window Utilities", "Filter", "Effect"}) {
    groups_.add({name});
    order_.push_back(name);
  }
}

AIErr Menus::addGroup(const std::string& name, int32_t options, const std::string& nearGroup, AIMenuGroup* group) {
  if (name.empty() || !group) return kBadParameterErr;
  // For an existing group nearGroup is not looked at, and options are only ever added.
  if (MenuGroup* existing = groups_.findNamed(name)) {
    existing->options |= options;
    *group = groups_.handleOf(*existing);
    return kNoErr;
  }
  auto near = std::find(order_.begin(), order_.end(), nearGroup);
  if (near == order_.end()) return kBadParameterErr;
  // The latest goes nearest: adding A and then B after "Filter" gives Filter, B, A.
  order_.insert(near + 1, name);
  *group = groups_.add({name, options});
  return kNoErr;
}

AIErr Menus::addSubmenu(const std::string& name, int32_t options, AIMenuItemHandle parent, AIMenuGroup* group) {
  MenuItem* owner = item(parent);
  // An item opens at most one submenu, and submenus share their names with the other groups.
  if (name.empty() || !group || !owner || !owner->submenu.empty() || groups_.findNamed(name)) return kBadParameterErr;
  owner->submenu = name;
  *group = groups_.add({name, options, parent});
  return kNoErr;
}

AIErr Menus::addItem(MenuItem entry, AIMenuItemHandle* handle) {
  if (entry.name.empty() || !handle || items_.findNamed(entry.name) || !groups_.findNamed(entry.group))
    return kBadParameterErr;
  *handle = items_.add(std::move(entry));
  return kNoErr;
}

std::string Menus::categoryGroup(const std::string& menu, const std::string& category) {
  const std::string name = menu + "/" + category;
  if (!groups_.findNamed(name)) {
    AIMenuItemHandle parent = items_.add(MenuItem(name, category, menu, 0, MenuItemRole::hostCategory));
    AIMenuGroup ignored = nullptr;
    // The item was just made, so it has no submenu yet, and the test above showed the name to be
    // free.
    ignoreError(addSubmenu(name, 0, parent, &ignored), DropReason::cannotFail);
  }
  return name;
}

AIMenuItemHandle Menus::findItem(const std::string& key) const {
  if (MenuItem* named = items_.findNamed(key)) return items_.handleOf(*named);
  AIMenuItemHandle found = nullptr;
  for (const MenuItem* i : items_.all()) {
    if (i->text != key) continue;
    // A second item with this text makes the key ambiguous; picking either would be a guess.
    if (found) return nullptr;
    found = items_.handleOf(*i);
  }
  return found;
}

void Menus::applyAutoUpdates(const MenuConditionFacts& facts) {
  // Items without a rule keep the state they were given.
  for (MenuItem* entry : items_.all()) {
    if (entry->autoUpdate.action == kAutoEnableMenuItemAction)
      entry->enabled = conditionsHold(entry->autoUpdate, facts);
    if (entry->autoUpdate.action == kAutoCheckMenuItemAction) entry->checked = conditionsHold(entry->autoUpdate, facts);
  }
}

std::vector<const MenuGroup*> Menus::groups() const {
  std::vector<const MenuGroup*> out;
  // Each listed name was registered along with its entry in order_, so the look-up finds it.
  // Submenus follow after all of these.
  for (const std::string& name : order_) out.push_back(groups_.findNamed(name));
  for (const MenuGroup* g : groups_.all())
    if (g->parentItem) out.push_back(g);
  return out;
}

std::vector<const MenuItem*> Menus::itemsOf(const std::string& group) const {
  std::vector<const MenuItem*> out;
  for (const MenuItem* i : items_.all())
    if (i->group == group) out.push_back(i);
  return out;
}

}  // namespace kxhost
