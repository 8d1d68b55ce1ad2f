// Menus: groups of items, items that may carry a submenu group. The host sends
// ("AI Menu", "AI Go") when the user chooses a plug-in's item and ("AI Menu",
// "AI Update") before showing an item that asked for updates.
#pragma once
#include "SPMessages.h"

#define kAIMenuSuite "AI Menu Suite"
#define kCallerAIMenu "AI Menu"
#define kSelectorAIGoMenuItem "AI Go"
#define kSelectorAIUpdateMenuItem "AI Update"

// Item option: the host sends the update message before showing the item.
constexpr int32_t kMenuItemWantsUpdateOption = 1;

// Automatic updates: the action, and the art-kind bits of the conditions.
constexpr int32_t kAutoEnableMenuItemAction = 1;
constexpr int32_t kAutoCheckMenuItemAction = 2;
constexpr int32_t kIfGroup = 1;
constexpr int32_t kIfPath = 2;

struct AIPlatformAddMenuItemData {
  const char* groupName;
  const char* itemText;  // "-" makes a separator line
};

struct AIMenuMessage {
  SPMessageData d;
  AIMenuItemHandle menuItem;
};

struct AIMenuSuite {
  // Adds an item to an existing group. Names are unique; a name in use, an
  // unknown group or null arguments fail with kBadParameterErr.
  AIErr (*AddMenuItem)(SPPluginRef self, const char* name, const AIPlatformAddMenuItemData* data, int32_t options,
                       AIMenuItemHandle* item) KX_NODISCARD;
  // Adds a group placed after nearGroup, which must exist. Adding a group that
  // exists gives back that group and adds the options to its own.
  AIErr (*AddMenuGroup)(const char* name, int32_t options, const char* nearGroup, AIMenuGroup* group) KX_NODISCARD;
  // Adds a group that opens from the item as its submenu; an item has one at most.
  AIErr (*AddMenuGroupAsSubMenu)(const char* name, int32_t options, AIMenuItemHandle item, AIMenuGroup* group) KX_NODISCARD;
  AIErr (*CheckItem)(AIMenuItemHandle item, ASBoolean check) KX_NODISCARD;
  // Makes the host enable (action 1) or check (action 2) the item exactly while
  // every non-zero condition holds: some art of the kinds is in the document,
  // none is, some is selected, none is, a host flag is true, none is. Each
  // condition is a mask of kIf... bits (the flags for the last two).
  AIErr (*UpdateMenuItemAutomatically)(AIMenuItemHandle item, int32_t action, int32_t ifObjectIsInArtwork,
                                       int32_t ifObjectIsNotInArtwork, int32_t ifObjectIsSelected,
                                       int32_t ifObjectIsNotSelected, int32_t ifIsTrue, int32_t ifIsNotTrue) KX_NODISCARD;
};
