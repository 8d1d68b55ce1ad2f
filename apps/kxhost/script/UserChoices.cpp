/*
 * Explains a choice that did not work by looking the name up again in the host's registrations: a
 * failed lookup becomes a refusal with names to offer, and an empty string means nothing is to be
 * refused here.
 */
#include "UserChoices.h"

#include "NameChoices.h"

namespace kxscript {

std::string menuItemRefusal(const kxhost::Host& host, const std::string& key, AIErr err) {
  const kxhost::Menus& menus = host.registrations().menus;
  if (!menus.findItem(key)) {
    std::string names;
    // Each item listed as a person reads it, by its text, unless another
    // item shows the same text; its name is taken too.
    std::vector<std::string> choosable, otherNames;
    for (const kxhost::MenuItem* item : menus.items()) {
      // Runs before the skip below, so separators and submenu owners showing this text are counted
      // too.
      if (item->text == key) names += (names.empty() ? "'" : ", '") + item->name + "'";
      if (item->isSeparator() || !item->submenu.empty()) continue;
      // A text that findItem cannot resolve would be refused again if typed, so the item's name is
      // offered instead.
      choosable.push_back(menus.findItem(item->text) ? item->text : item->name);
      otherNames.push_back(item->name);
    }
    if (!names.empty()) return "the menu text '" + key + "' is ambiguous: items " + names + " show it; name one";
    return kxhost::refusalWithNames("no menu item '" + key + "'", key, choosable, "the items",
                                    "no menu item is registered", otherNames);
  }
  // err matters only once the key is known to name an item.
  if (err == kxhost::kMenuItemNotChoosableErr) return "the menu item '" + key + "' cannot be chosen now";
  return "";
}

std::string toolRefusal(const kxhost::Host& host, const std::string& name) {
  if (host.registrations().tools.findNamed(name)) return "";
  std::vector<std::string> tools;
  for (const kxhost::Tool* tool : host.registrations().tools.all()) tools.push_back(tool->name);
  return kxhost::refusalWithNames("no tool '" + name + "'", name, tools, "the tools", "no tool is registered");
}

}  // namespace kxscript
