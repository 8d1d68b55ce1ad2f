// The plug-in's menu items: the live effects' panels, "Show Panel" and "Help".
#include "AIErrors.h"
#include "HelpCtrlr.h"
#include "KALDORIX4Plugin.h"
#include "LiveObjects.h"
#include "MissingInstallation.h"
#include "PGCtrlr.h"
#include "PluginGroupRouting.h"

AIErr KALDORIX4Plugin::GoMenuItem(AIMenuMessage* message) {
  g->selectingTool_f = 0;
  if (AIErr err = checkMissingInstallation()) return err;
  const AIMenuItemHandle item = message->menuItem;
  if (!item) return kNoErr;
  if (item == g->menuItems[kHelpMenuItem]) {
    if (g->helpTitleIndex < 0) g->helpTitleIndex = 0;
    return ShowHelpPanel(true);
  } else if (item == g->menuItems[kShowPanelMenuItem]) {
    AIPluginGroupHandle selected = nullptr;
    if (AIErr err = getPGEntry(true, &selected)) return err;
    const int16_t effect = pgTitleIndexOfClass(selected);
    if (effect != kPGNone) ignoreError(ShowPGPanel(effect, false), DropReason::reportedAlready);
  } else {
    // Only for its offer to convert a selected object of the previous generation.
    AIPluginGroupHandle selected = nullptr;
    if (AIErr err = getPGEntry(true, &selected)) return err;
    for (int16_t effect = 0; effect < kPGCount; ++effect)
      if (item == g->menuItems[effect]) {
        ignoreError(ShowPGPanel(effect, true), DropReason::reportedAlready);
        break;
      }
  }
  return kNoErr;
}

// A live effect's item is checked while its panel is shown, "Help" while help is.
AIErr KALDORIX4Plugin::UpdateMenuItem(AIMenuMessage*) {
  const bool effectShown = panelShown(pgCtrlr);
  for (int16_t effect = 0; effect < kPGCount; ++effect)
    if (g->menuItems[effect]) ignoreError(sAIMenu->CheckItem(g->menuItems[effect], effectShown && g->currentPGIndex == effect), DropReason::optional);
  if (g->menuItems[kHelpMenuItem]) ignoreError(sAIMenu->CheckItem(g->menuItems[kHelpMenuItem], panelShown(helpCtrlr)), DropReason::optional);
  return kNoErr;
}
