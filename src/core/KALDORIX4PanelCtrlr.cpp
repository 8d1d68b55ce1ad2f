/*
 * Drives a host panel and its flyout menu on behalf of the controller shown in it.
 * startupSharedPanel sets the panel up around the controller's view, the preset methods keep the
 * flyout's user items in step with the preset list, and serveFlyoutItem turns a chosen item back
 * into a call. The flyout's item count ties these together: fixed items have the low ids and user
 * presets run on from kFlyoutFirstUserPreset without gaps, so the count is also the last id.
 * Flyout and set-up steps go on after a host error, which is reported at the end.
 */
#include "KALDORIX4PanelCtrlr.h"

#include <iterator>

#include "ErrorReport.h"
#include "FlyoutItems.h"
#include "KALDORIX4Indices.h"
#include "PresetCtrlr.h"
#include "PresetIndex.h"
#include "appkit/ViewController.h"
#include "cQVRUIUtils.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_QVRUIUtils.h"

namespace {

// A failed count is forced to 0, so that the callers' loops from kFlyoutFirstUserPreset up to the
// count do not run on a stale number.
[[nodiscard]] AIErr itemCount(AIPanelFlyoutMenuRef flyout, uint32_t& count) {
  count = 0;
  const AIErr err = sAIPanelFlyoutMenu->GetItemCount(flyout, &count);
  if (err) count = 0;
  return err;
}

// A flyout of that many items holds its fixed items: one whose filling failed
// holds none, nothing to enable and no separator to put presets before (the
// failure was said, and the panel's next showing fills it whole).
bool holdsFixedItems(uint32_t count) { return count >= std::size(kPresetFlyoutItems); }

// Every fixed item but About.
[[nodiscard]] AIErr enableFixedItems(AIPanelFlyoutMenuRef flyout, bool enable) {
  // An item the host refuses does not stop the ones after it; the error is handed back once the
  // loop is done.
  qvr::FirstError errors;
  for (const FlyoutItem& item : kPresetFlyoutItems)
    if (item.id != kFlyoutAbout) errors.keep(sAIPanelFlyoutMenu->SetItemEnabled(flyout, item.id, enable));
  return errors.get();
}

}  // namespace

// The flag is written only after the host has answered, so a caller must initialise it, as
// panelShown does.
AIErr KALDORIX4PanelCtrlr::IsShownPanel(unsigned char& shown) {
  if (!panel) return kNoErr;
  AIBoolean isShown = false;
  if (AIErr err = sAIPanel->IsShown(panel, &isShown)) return err;
  shown = isShown ? 1 : 0;
  return kNoErr;
}

bool panelShown(KALDORIX4PanelCtrlr* controller) {
  unsigned char shown = 0;
  if (!controller) return false;
  if (AIErr err = controller->IsShownPanel(shown)) {
    qvr::report_error(err);
    return false;
  }
  return shown != 0;
}

AIErr KALDORIX4PanelCtrlr::showPanel(unsigned char show) {
  if (!panel) return kNoErr;
  if (show) return sAIPanel->Show(panel, true);
  AIBoolean shown = false;
  if (AIErr err = sAIPanel->IsShown(panel, &shown)) return err;
  // A panel already hidden has to return here, because the hiding below first calls Show with true
  // and would bring it up.
  if (!shown) return kNoErr;
  if (AIErr err = sAIPanel->Show(panel, true)) return err;
  return sAIPanel->Show(panel, false);
}

void KALDORIX4PanelCtrlr::insertUserPresetMenuItems(_PresetName_* names, unsigned int count) {
  if (!flyout) return;
  qvr::FirstError errors;
  uint32_t items = 0;
  errors.keep(itemCount(flyout, items));
  const bool filled = holdsFixedItems(items);
  // The count was taken before this loop and is not read again, so it still covers the old
  // presets: with six fixed items and three presets it is 9, and ids 7, 8 and 9 are removed. They
  // must go before the new ones are inserted, which use the same ids.
  for (uint32_t id = kFlyoutFirstUserPreset; id <= items; ++id) errors.keep(sAIPanelFlyoutMenu->RemoveItem(flyout, id));
  if (filled) errors.keep(enableFixedItems(flyout, true));
  if (panel) errors.keep(sAIPanel->SetMinimized(panel, false));
  // Each preset goes in at the third separator, so later ones land behind earlier ones and list
  // order is kept. A null list or a count of 0 just leaves the flyout without presets.
  for (unsigned int j = 0; filled && names && j < count; ++j)
    errors.keep(sAIPanelFlyoutMenu->InsertItem(flyout, kFlyoutSeparator3, kFlyoutFirstUserPreset + j, names[j].name));
  qvr::report_error(errors.get());
}

void KALDORIX4PanelCtrlr::enablePresetMenuItems_and_changeMinimaize(unsigned char enable) {
  if (!flyout) return;
  qvr::FirstError errors;
  uint32_t items = 0;
  errors.keep(itemCount(flyout, items));
  if (holdsFixedItems(items)) errors.keep(enableFixedItems(flyout, enable != 0));
  for (uint32_t id = kFlyoutFirstUserPreset; id <= items; ++id)
    errors.keep(sAIPanelFlyoutMenu->SetItemEnabled(flyout, id, enable != 0));
  // The panel is minimised or restored even if the flyout lacks its fixed items, but not if there
  // is no flyout at all.
  if (panel) errors.keep(sAIPanel->SetMinimized(panel, !enable));
  qvr::report_error(errors.get());
}

// Clearing the pointer makes a second call do nothing and lets panelViewController answer null
// afterwards.
void KALDORIX4PanelCtrlr::endPanel() {
  delete viewController;
  viewController = nullptr;
}

appkit::ViewController* KALDORIX4PanelCtrlr::panelViewController() const {
  return panel ? dynamic_cast<appkit::ViewController*>(viewController) : nullptr;
}

void KALDORIX4PanelCtrlr::startupSharedPanel(const char* title, double heightTrim) {
  appkit::ViewController* controller = panelViewController();
  if (!controller) return;
  appkit::View* view = controller->view();
  qvr::FirstError errors;
  errors.keep(sAIPanel->SetTitle(panel, title));
  // The parent is set first, since the update that follows works on the parent's menu.
  if (presetCtrlr) {
    presetCtrlr->setParent(this);
    presetCtrlr->updateTheParentMenu_and_thePresetPanelTable(1, 0);
  }
  const AISize size = cQVRUIUtils::attachTheView(view, panel);
  viewSize = size;
  panelSize = size;
  // The trim is divided by the display scaling before it is taken off: a trim of 40 at a scaling
  // of 2 lowers a height of 300 to 280. viewSize keeps the full 300.
  panelSize.height = static_cast<AIReal>(size.height - heightTrim / gDisplayScaling);
  errors.keep(sAIPanel->SetSize(panel, panelSize));
  errors.keep(sAIPanel->Show(panel, true));
  cQVRUIUtils::recalculateKeyViewLoopOfThePanel(panel);
  qvr::report_error(errors.get());
}

void serveFlyoutItem(KALDORIX4PanelCtrlr* served, uint32_t itemID, void (*load)(short index)) {
  if (!served) return;
  switch (itemID) {
    case kFlyoutEdit:
      served->ShowPreset(served);
      break;
    case kFlyoutAbout:
      served->ShowAbout();
      break;
    case kFlyoutDefaultSettings:
      load(kPresetDefaultSetting);
      break;
    default:
      // Item 7 loads preset 0 and item 9 preset 2. Separators have ids below 7, so they fall
      // through to here and load nothing.
      if (itemID >= kFlyoutFirstUserPreset) load(static_cast<short>(itemID - kFlyoutFirstUserPreset));
      break;
  }
}
