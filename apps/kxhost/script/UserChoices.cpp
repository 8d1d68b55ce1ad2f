#include "UserChoices.h"

namespace kxscript {

std::string menuItemRefusal(const kxhost::Host& host, const std::string& key, AIErr err) {
  const kxhost::Menus& menus = host.registrations().menus;
  if (!menus.findItem(key)) {
    std::string names;
    for (const kxhost::MenuItem* item : menus.items())
      if (item->text == key) names += (names.empty() ? "'" : ", '") + item->name + "'";
    if (names.empty()) return "no menu item '" + key + "'";
    return "the menu text '" + key + "' is ambiguous: items " + names + " show it; name one";
  }
  if (err == kxhost::kMenuItemNotChoosableErr) return "the menu item '" + key + "' cannot be chosen now";
  return "";
}

std::string toolRefusal(const kxhost::Host& host, const std::string& name) {
  return host.registrations().tools.findNamed(name) ? "" : "no tool '" + name + "'";
}

}  // namespace kxscript
