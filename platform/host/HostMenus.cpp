// The user at the menus.
#include "AIFilter.h"
#include "AILiveEffect.h"
#include "AIMatchingArt.h"
#include "AIMenu.h"
#include "Host.h"

namespace kxhost {

// Without a document the facts stay zero, so a condition that asks for some art fails and one that
// asks for its absence holds.
MenuConditionFacts Host::documentMenuFacts() const {
  MenuConditionFacts facts;
  if (!document_) return facts;
  const AIMatchingArtSpec groups[] = {{kGroupArt, 0, 0}};
  const AIMatchingArtSpec paths[] = {{kPathArt, 0, 0}};
  const AIMatchingArtSpec selectedGroups[] = {{kGroupArt, kArtSelected, kArtSelected}};
  const AIMatchingArtSpec selectedPaths[] = {{kPathArt, kArtSelected, kArtSelected}};
  auto any = [&](const AIMatchingArtSpec* spec) { return !document_->matching(spec, 1).empty(); };
  // Layers are groups too; only art inside them counts.
  if (document_->matching(groups, 1).size() > document_->layers().size()) facts.inArtwork |= kIfGroup;
  if (any(paths)) facts.inArtwork |= kIfPath;
  // The layer groups themselves can match here, so this counts only once a group inside a layer
  // was found above. With two layers and no other group, 2 > 2 is false and no group is reported
  // as selected.
  if (document_->matching(selectedGroups, 1).size() > 0 && facts.inArtwork & kIfGroup) facts.selected |= kIfGroup;
  if (any(selectedPaths)) facts.selected |= kIfPath;
  return facts;
}

AIErr Host::updateMenus() {
  Menus& menus = registrations_.menus;
  // The automatic states come first, so that what a plug-in sets in answer to the message below is
  // not overwritten in the same pass.
  menus.applyAutoUpdates(menuConditions());
  for (const MenuItem* item : menus.items()) {
    if (item->role != MenuItemRole::plugin || !item->wantsUpdate()) continue;
    AIMenuMessage message{};
    message.menuItem = menus.findItem(item->name);
    // The first failure ends the pass, and the items after it get no message.
    if (AIErr err = send(kCallerAIMenu, kSelectorAIUpdateMenuItem, &message.d)) return err;
  }
  return kNoErr;
}

AIErr Host::chooseMenuItem(const std::string& key) {
  Menus& menus = registrations_.menus;
  AIMenuItemHandle handle = menus.findItem(key);
  if (!handle) return kBadParameterErr;
  // The states are brought up to date before they are tested below. A failure here is only logged,
  // so the choice goes on with the states reached so far.
  if (AIErr err = updateMenus()) log("menu update failed with " + codeText(err));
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
      // The plug-in may put other parameters into the message. They are stored even when it
      // answers an error, and the same message then carries them to the go call. The filter is
      // looked up again because plug-in code ran in between.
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
