/*
 * Turns what the host holds of a plug-in's registrations into lines of text, one block for each
 * kind in a fixed order. A block opens with a heading at the margin, with a count except for
 * menus, and its entries follow indented. Names and titles go in double quotes, so an empty one
 * still shows as "". The host is only read; the small functions before describeRegistrations give
 * pieces of a line, while describeMenus adds whole lines.
 */
#include "RegistrationReport.h"

#include <cstdio>

namespace kxhost {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The cast gives a negative value its 32-bit pattern: -1 prints as 0xffffffff. The longest result
// takes 11 bytes with its NUL, so text has room.
std::string hex(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(value));
  return text;
}

std::string version(int32_t major, int32_t minor) { return std::to_string(major) + "." + std::to_string(minor); }

// The part of an item's line on its automatic update, empty for action 0; an action other than 0
// and kAutoEnableMenuItemAction reads as checked. A mask of 0 is no condition: enabling with
// inArtwork 1 and selected 4 gives ", enabled while in artwork 0x1 and selected 0x4", and with all
// the masks 0 ", enabled always".
std::string autoUpdate(const MenuAutoUpdate& u) {
  if (u.action == 0) return "";
  std::string line = u.action == kAutoEnableMenuItemAction ? ", enabled" : ", checked";
  const std::pair<const char*, int32_t> conditions[] = {{"in artwork", u.inArtwork}, {"not in artwork", u.notInArtwork},
                                                        {"selected", u.selected},    {"not selected", u.notSelected},
                                                        {"true", u.isTrue},          {"not true", u.isNotTrue}};
  std::string when;
  for (const auto& [name, mask] : conditions)
    if (mask) when += std::string(when.empty() ? " while " : " and ") + name + " " + hex(mask);
  return line + (when.empty() ? " always" : when);
}

void describeMenus(const Menus& menus, std::vector<std::string>& out) {
  out.push_back("menus:");
  for (const MenuGroup* group : menus.groups()) {
    std::string line = "  group " + quoted(group->name) + " options " + std::to_string(group->options);
    // A group whose parentItem finds no item is listed without this part.
    if (const MenuItem* parent = menus.item(group->parentItem)) line += ", submenu of " + quoted(parent->name);
    out.push_back(line);
    for (const MenuItem* item : menus.itemsOf(group->name)) {
      std::string entry = "    item " + quoted(item->name) + " " + quoted(item->text) + " options " +
                          std::to_string(item->options) + autoUpdate(item->autoUpdate);
      // The item's present state, apart from the ", enabled" or ", checked" of its automatic
      // update just before; an item that is enabled and unchecked gets no word here.
      if (!item->enabled) entry += ", disabled";
      if (item->checked) entry += ", checked";
      out.push_back(entry);
    }
  }
}

}  // namespace

std::vector<std::string> describeRegistrations(const Host& host) {
  const Registrations& r = host.registrations();
  std::vector<std::string> out;
  out.push_back("plug-in group classes: " + std::to_string(r.classes.size()));
  for (const PluginGroupClass* c : r.classes.all()) {
    std::string line = "  " + quoted(c->name) + " " + quoted(c->description) + " version " +
                       version(c->major, c->minor) + " options " + std::to_string(c->options);
    if (!c->displayName.empty()) line += ", shown as " + quoted(c->displayName);
    out.push_back(line);
  }
  describeMenus(r.menus, out);
  out.push_back("filters: " + std::to_string(r.filters.size()));
  for (const Filter* f : r.filters.all())
    out.push_back("  " + quoted(f->name) + " category " + quoted(f->category) + " title " + quoted(f->title) +
                  " options " + std::to_string(f->options));
  out.push_back("live effects: " + std::to_string(r.liveEffects.size()));
  for (const LiveEffect* e : r.liveEffects.all())
    out.push_back("  " + quoted(e->name) + " title " + quoted(e->title) + " version " +
                  version(e->majorVersion, e->minorVersion) + " input " + hex(e->prefersAsInput) + " style flags " +
                  hex(e->styleFilterFlags));
  out.push_back("tools: " + std::to_string(r.tools.all().size()));
  for (const Tool* t : r.tools.all())
    out.push_back("  #" + std::to_string(t->number) + " " + quoted(t->name) + " title " + quoted(t->title) +
                  " tooltip " + quoted(t->tooltip) + " icons " + std::to_string(t->iconResID) + "/" +
                  std::to_string(t->darkIconResID) + " group " + std::to_string(t->group) + " toolset " +
                  std::to_string(t->toolset) + " options " + std::to_string(t->options));
  out.push_back("annotators: " + std::to_string(r.annotators.size()));
  for (const Annotator* a : r.annotators.all())
    out.push_back("  " + quoted(a->name) + (a->active ? " active" : " inactive"));
  out.push_back("action events: " + std::to_string(r.actionEvents.size()));
  for (const ActionEvent* e : r.actionEvents.all())
    out.push_back("  " + quoted(e->name) + " " + quoted(e->title) + " with " + std::to_string(e->keys.size()) +
                  " keys");
  // Notifiers come from the host itself, not from its Registrations, and are held here for both
  // the count and the loop.
  const auto notifiers = host.notifiers();
  out.push_back("notifiers: " + std::to_string(notifiers.size()));
  for (const Notifier& n : notifiers) out.push_back("  " + quoted(n.name) + " for " + quoted(n.type));
  return out;
}

}  // namespace kxhost
