// The host's menus: groups in menu order, items in their groups, submenus that
// open from an item. The host's own groups ("Window Utilities", "Filter",
// "Effect") are always there; plug-in filters and live effects get their items
// in a submenu per category under "Filter" and "Effect".
#pragma once
#include <string>
#include <vector>

#include "AIErrors.h"
#include "AIMenu.h"
#include "Registry.h"

namespace kxhost {

// Choosing an item that is disabled, a separator or opens a submenu.
constexpr AIErr kMenuItemNotChoosableErr = kx_fourcc("mDis");

struct MenuGroup {
  std::string name;
  int32_t options = 0;
  AIMenuItemHandle parentItem = nullptr;  // the item it opens from, for a submenu
};

// What choosing the item does.
enum class MenuItemRole { plugin, filter, liveEffect, hostCategory };

// The conditions of UpdateMenuItemAutomatically; 0 means "any".
struct MenuAutoUpdate {
  int32_t action = 0;
  int32_t inArtwork = 0, notInArtwork = 0, selected = 0, notSelected = 0, isTrue = 0, isNotTrue = 0;
};

// What the conditions are tested against: art kinds (kIf... bits) in the
// document and among the selection, and the host's true flags.
struct MenuConditionFacts {
  int32_t inArtwork = 0;
  int32_t selected = 0;
  int32_t isTrue = 0;
};

struct MenuItem {
  MenuItem(std::string name, std::string text, std::string group, int32_t options = 0,
           MenuItemRole role = MenuItemRole::plugin, const void* owner = nullptr)
      : name(std::move(name)),
        text(std::move(text)),
        group(std::move(group)),
        options(options),
        role(role),
        owner(owner) {}

  std::string name;
  std::string text;
  std::string group;
  int32_t options;
  MenuItemRole role;
  const void* owner;  // the filter or live effect
  bool checked = false;
  bool enabled = true;
  MenuAutoUpdate autoUpdate;
  std::string submenu;  // the group that opens from it

  bool isSeparator() const { return text == "-"; }
  bool wantsUpdate() const { return (options & kMenuItemWantsUpdateOption) != 0; }
};

class Menus {
 public:
  Menus();

  // Places a new group after nearGroup; a group that exists is given back with
  // the options added to its own.
  [[nodiscard]] AIErr addGroup(const std::string& name, int32_t options, const std::string& nearGroup, AIMenuGroup* group);
  [[nodiscard]] AIErr addSubmenu(const std::string& name, int32_t options, AIMenuItemHandle parent, AIMenuGroup* group);
  // The item's group must exist and its name be new.
  [[nodiscard]] AIErr addItem(MenuItem item, AIMenuItemHandle* handle);
  // The host's submenu for a category under one of its menus, made on first use.
  std::string categoryGroup(const std::string& menu, const std::string& category);

  MenuItem* item(AIMenuItemHandle handle) const { return items_.find(handle); }
  MenuGroup* group(AIMenuGroup handle) const { return groups_.find(handle); }
  // The item of that name, else the one item showing that text; null for none or several.
  AIMenuItemHandle findItem(const std::string& key) const;
  // Sets the enabled or checked state of every automatically updated item.
  void applyAutoUpdates(const MenuConditionFacts& facts);

  std::vector<const MenuGroup*> groups() const;  // in menu order
  std::vector<const MenuItem*> items() const { return items_.all(); }
  std::vector<const MenuItem*> itemsOf(const std::string& group) const;

 private:
  Registry<MenuGroup, AIMenuGroup> groups_;
  std::vector<std::string> order_;
  Registry<MenuItem, AIMenuItemHandle> items_;
};

}  // namespace kxhost
