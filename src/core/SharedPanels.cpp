// The three shared panels: created on first use at the location kept from the
// last run, and stored and destroyed at shutdown with the controllers shown in
// them.
#include <cstdint>
#include <span>

#include "AIErrors.h"
#include "ErrorReport.h"
#include "FlyoutItems.h"
#include "HelpCtrlr.h"
#include "KALDORIX4Plugin.h"
#include "PGCtrlr.h"
#include "PanelPrefixes.h"
#include "ToolCtrlr.h"
#include "cQVRUIUtils.h"
#include "framework/Suites.h"

namespace {

constexpr const char* kPanelTitle = "KALDORIX5";
constexpr AISize kMinimumPanelSize = {100, 2};

void storeAndDestroy(AIPanelRef& panel, AIPanelFlyoutMenuRef& flyout, const char* prefix) {
  if (!panel) return;
  const AIPoint location = cQVRUIUtils::getLocationOfPanel(panel, nullptr);
  ignoreError(sAIPreference->PutPointPreference(prefix, kPanelLocationKey, &location), DropReason::ignoredByDesign);
  ignoreError(sAIPanel->Show(panel, false), DropReason::ignoredByDesign);
  if (flyout) ignoreError(sAIPanelFlyoutMenu->Destroy(flyout), DropReason::ignoredByDesign);
  ignoreError(sAIPanel->Destroy(panel), DropReason::ignoredByDesign);
  flyout = nullptr;
  panel = nullptr;
}

// Takes a filling that failed back out, so that no command finds an item
// missing; an item that never went in answers that it is not there.
void emptyFlyout(AIPanelFlyoutMenuRef flyout, std::span<const FlyoutItem> items) {
  for (const FlyoutItem& item : items)
    ignoreError(sAIPanelFlyoutMenu->RemoveItem(flyout, item.id), DropReason::cleanupAfterFirstError);
}

// Fills an empty flyout whole, or leaves it empty and answers the first error.
[[nodiscard]] AIErr fillFlyout(AIPanelFlyoutMenuRef flyout, bool withPresetItems) {
  const std::span<const FlyoutItem> items = flyoutItems(withPresetItems);
  for (const FlyoutItem& item : items) {
    const AIErr err = item.title ? sAIPanelFlyoutMenu->AppendItem(flyout, item.id, item.title)
                                 : sAIPanelFlyoutMenu->AppendSeparator(flyout, item.id);
    if (err) {
      emptyFlyout(flyout, items);
      return err;
    }
  }
  return kNoErr;
}

}  // namespace

// A panel the host refuses takes its new flyout with it, so that the next try
// starts afresh. A panel made is kept; the first error setting it up is
// answered all the same.
AIErr KALDORIX4Plugin::startupAIPanel(AIPanelRef& panel, AIPanelFlyoutMenuRef& flyout, bool withPresetItems,
                                      bool resizable, const char* prefix) {
  flyout = nullptr;
  if (AIErr err = sAIPanelFlyoutMenu->Create(&flyout)) return err;
  qvr::FirstError errors;
  errors.keep(fillFlyout(flyout, withPresetItems));
  if (AIErr err =
          sAIPanel->Create(fPluginRef, prefix, kPanelTitle, 1, kMinimumPanelSize, resizable, flyout, nullptr, &panel)) {
    ignoreError(sAIPanelFlyoutMenu->Destroy(flyout), DropReason::cleanupAfterFirstError);
    flyout = nullptr;
    panel = nullptr;
    return err;
  }
  errors.keep(cQVRUIUtils::setupDisplayScaling(panel, 0));
  AIPoint location = cQVRUIUtils::getScreenCenterOfPanel(panel);
  // No stored location is the first run's case, not an error.
  if (AIErr err = sAIPreference->GetPointPreference(prefix, kPanelLocationKey, &location); err != kFileNotFoundErr)
    errors.keep(err);
  errors.keep(cQVRUIUtils::Move(panel, location));
  errors.keep(sAIPanel->SetUserData(panel, nullptr));
  errors.keep(sAIPanel->Show(panel, false));
  return errors.get();
}

// The flyout of a panel shown before is whole unless its filling failed then;
// that failure was said, and this showing fills it anew.
AIErr KALDORIX4Plugin::takeSharedPanel(AIPanelRef& panel, AIPanelFlyoutMenuRef& flyout, bool withPresetItems,
                                       bool resizable, const char* prefix) {
  if (!panel) return startupAIPanel(panel, flyout, withPresetItems, resizable, prefix);
  const std::span<const FlyoutItem> items = flyoutItems(withPresetItems);
  uint32_t count = 0;
  if (AIErr err = sAIPanelFlyoutMenu->GetItemCount(flyout, &count)) return err;
  if (count >= items.size()) return kNoErr;
  if (count) emptyFlyout(flyout, items);
  return fillFlyout(flyout, withPresetItems);
}

void KALDORIX4Plugin::deletePGCtrlr() {
  delete pgCtrlr;
  pgCtrlr = nullptr;
}

void KALDORIX4Plugin::deleteToolCtrlr() {
  delete toolCtrlr;
  toolCtrlr = nullptr;
}

void KALDORIX4Plugin::deleteHelpCtrlr() {
  delete helpCtrlr;
  helpCtrlr = nullptr;
}

void KALDORIX4Plugin::closePanelControllers() {
  if (helpCtrlr) {
    ignoreError(helpCtrlr->showPanel(0), DropReason::ignoredByDesign);
    deleteHelpCtrlr();
  }
  if (toolCtrlr) {
    ignoreError(toolCtrlr->showPanel(0), DropReason::ignoredByDesign);
    toolCtrlr->enablePresetMenuItems_and_changeMinimaize(0);
    deleteToolCtrlr();
  }
  if (pgCtrlr) {
    ignoreError(pgCtrlr->showPanel(0), DropReason::ignoredByDesign);
    deletePGCtrlr();
  }
}

void KALDORIX4Plugin::storePanelLocationsAndDestroyPanels() {
  storeAndDestroy(toolPanel, toolFlyout, kToolPanelPrefix);
  storeAndDestroy(pgPanel, pgFlyout, kPGPanelPrefix);
  storeAndDestroy(helpPanel, helpFlyout, kHelpPanelPrefix);
}
