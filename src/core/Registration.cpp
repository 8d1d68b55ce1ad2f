// The menu, the filter, the live effects and the tools.
#include "Registration.h"

#include <cstdio>
#include <cstring>

#include "AIErrors.h"
#include "BuildProfile.h"
#include "KALDORIX4Globals.h"
#include "TextEncodings.h"
#include "framework/Suites.h"

namespace {

constexpr const char* kMenuGroup = "ObrikSoftwareDev_Plugins_Gr_Name";
constexpr const char* kMenuGroupNear = "Window Utilities";
// The group is added twice, with these options.
constexpr int32_t kMenuGroupOptions = 3;
constexpr int32_t kMenuGroupOptionsAgain = 4;
// Names both the item that opens the submenu and the submenu's own group, which is how the items
// added later find it.
constexpr const char* kSubmenu = "KALDORIX5_Gr";
constexpr const char* kSubmenuText = "KALDORIX5";

// Category and title of the filter, and its name.
const char* const filterMenuStr[2] = {"KALDORIX5", "Fractalize..."};
constexpr const char* filterNameStr = "TvLm Fractalize Filter";

constexpr int32_t kPrefersAsInput = 7;

// An entry of the three toolset tables by ToolIndex.
template <typename T>
T byToolIndex(int16_t tool, const T (&first)[4], const T (&second)[4], const T (&third)[2]) {
  // Tool 5 takes second[1] and tool 9 third[1]. The tool must lie in 0 to 9, as nothing here
  // checks it.
  return tool < 4 ? first[tool] : tool < 8 ? second[tool - 4] : third[tool - 8];
}

// The host's number of an earlier tool, or kNoTool for a new group or toolset.
[[nodiscard]] AIErr placement(int16_t tool, AIToolType* number) {
  if (tool == kToolNone) {
    *number = kNoTool;
    return kNoErr;
  }
  // Finds only a tool the host already has under this title, so the earlier tool must have been
  // added first; an error here ends addTool.
  return sAITool->GetToolNumberFromName(toolTitle(tool), number);
}

}  // namespace

// Builds from the outside in: the group, an item in it, the submenu hung on that item, then the
// entries. Each step needs the name or handle made by the one before, and the first error ends the
// set-up with the earlier additions left in place.
AIErr addMenu(SPInterfaceMessage* message) {
  SPPluginRef self = message->d.self;
  AIMenuGroup group = nullptr;
  if (AIErr err = sAIMenu->AddMenuGroup(kMenuGroup, kMenuGroupOptions, kMenuGroupNear, &group)) return err;
  const AIPlatformAddMenuItemData submenuItemData{kMenuGroup, kSubmenuText};
  AIMenuItemHandle submenuItem = nullptr;
  if (AIErr err = sAIMenu->AddMenuItem(self, kSubmenu, &submenuItemData, 0, &submenuItem)) return err;
  AIMenuGroup submenu = nullptr;
  if (AIErr err = sAIMenu->AddMenuGroupAsSubMenu(kSubmenu, 0, submenuItem, &submenu)) return err;
  for (int i = 0; i < kMenuItemCount; ++i) {
    char name[16];
    // Gives "KALDORIX5_07" for entry 7: 12 characters and a terminator, within the 16 bytes.
    std::snprintf(name, sizeof name, "KALDORIX5_%02d", i);
    const AIPlatformAddMenuItemData data{kSubmenu, KALDORIX4MenuItemStr[i]};
    // The handle is kept under the same index as the entry's text, so the two tables must stay in
    // the same order.
    if (AIErr err = sAIMenu->AddMenuItem(self, name, &data, kMenuItemWantsUpdateOption, &g->menuItems[i])) return err;
  }
  if (AIErr err = sAIMenu->AddMenuGroup(kMenuGroup, kMenuGroupOptionsAgain, kMenuGroupNear, &group)) return err;
  g->currentPGIndex = kPGNone;
  return kNoErr;
}

// The filter's item is enabled only while a path is selected.
AIErr addFilters(SPInterfaceMessage* message) {
  char category[256];
  char title[256];
  // Copied because SUctopstr rewrites its argument in place as a Pascal string: "KALDORIX5"
  // becomes a length byte of 9 and the nine letters. The literals themselves must not be written
  // to.
  std::strcpy(category, filterMenuStr[0]);
  std::strcpy(title, filterMenuStr[1]);
  SUctopstr(category);
  SUctopstr(title);
  const PlatformAddFilterData data{reinterpret_cast<unsigned char*>(category), reinterpret_cast<unsigned char*>(title)};
  if (AIErr err = sAIFilter->AddFilter(message->d.self, filterNameStr, &data, 0, &g->filterHandle)) return err;
  AIMenuItemHandle item = nullptr;
  // The item comes into being with the filter, so its handle can be asked for only after
  // AddFilter.
  if (AIErr err = sAIFilter->GetFilterMenuItem(g->filterHandle, &item)) return err;
  return sAIMenu->UpdateMenuItemAutomatically(item, kAutoEnableMenuItemAction, 0, 0, kIfPath, 0, 0, 0);
}

// Adds each effect and then its menu item, which needs the handle just stored under the effect's
// index.
AIErr addLiveEffects(SPInterfaceMessage* message) {
  for (int k = 0; k < kEffectCount; ++k) {
    // Four texts to an effect: 1 and 3 are its name and title for the host, 0 and 2 the category
    // and title of its menu item.
    const char* const* texts = effectMenuStr[k];
    const AILiveEffectData data{
        message->d.self, texts[1], texts[3], 1, 0, kPrefersAsInput, buildProfile().liveEffectStyleFilterFlags};
    if (AIErr err = sAILiveEffect->AddLiveEffect(&data, &g->liveEffectHandles[k])) return err;
    const AIAddLiveEffectMenuData menu{texts[0], texts[2], 0};
    if (AIErr err = sAILiveEffect->AddLiveEffectMenuItem(g->liveEffectHandles[k], &menu, nullptr)) return err;
  }
  return kNoErr;
}

// Three toolsets in one group: Warp, Wave and Lens; Craft, Roughening and
// Broom; the 3D rotate tool.
AIErr addTool(SPInterfaceMessage* message) {
  // The two sameAs fields name an earlier tool to join, or kToolNone to begin a new group or
  // toolset.
  struct ToolRow {
    ToolIndex tool;
    int16_t sameGroupAs;
    int16_t sameToolsetAs;
    int32_t options;
  };
  // The order matters: a row may refer only to tools of rows above it, since placement asks the
  // host for them. Craft, for example, gets Warp's number as its group but kNoTool as its toolset,
  // and so opens the second toolset that Rough and Broom then join.
  const ToolRow rows[] = {
      {kToolWarp, kToolNone, kToolNone, 1},       {kToolWave, kToolWarp, kToolWarp, 1},
      {kToolLens, kToolWarp, kToolWarp, 1},       {kToolCraft, kToolWarp, kToolNone, 1},
      {kToolRough, kToolWarp, kToolCraft, 1},     {kToolBroom, kToolWarp, kToolCraft, 1},
      {kTool3DRotate, kToolWarp, kToolNone, 129},
  };
  for (const ToolRow& row : rows) {
    const char* title = toolTitle(row.tool);
    // The title also serves as the tool's name in AddTool, which is what lets placement find it
    // for later rows. Both kNoTool values are overwritten by placement below.
    AIAddToolData data{title,
                       title,
                       byToolIndex(row.tool, toolIconResID1, toolIconResID2, toolIconResID3),
                       byToolIndex(row.tool, toolDarkIconResID1, toolDarkIconResID2, toolDarkIconResID3),
                       kNoTool,
                       kNoTool};
    if (AIErr err = placement(row.sameGroupAs, &data.sameGroupAs)) return err;
    if (AIErr err = placement(row.sameToolsetAs, &data.sameToolsetAs)) return err;
    // Stored by the tool's own index, not by its row, so rows can be reordered without moving
    // handles.
    if (AIErr err = sAITool->AddTool(message->d.self, title, &data, row.options, &g->toolHandles[row.tool])) return err;
  }
  return kNoErr;
}
