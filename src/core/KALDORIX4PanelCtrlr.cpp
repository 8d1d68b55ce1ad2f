#include "KALDORIX4PanelCtrlr.h"

#include "KALDORIX4Indices.h"
#include "PresetCtrlr.h"
#include "appkit/ViewController.h"
#include "cQVRUIUtils.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_QVRUIUtils.h"

namespace {

// The fixed items of the tool and live-effect flyouts, About aside.
constexpr uint32_t kFixedItems[] = {kFlyoutDefaultSettings, kFlyoutSeparator1, kFlyoutEdit, kFlyoutSeparator2,
                                    kFlyoutSeparator3};

uint32_t itemCount(AIPanelFlyoutMenuRef flyout) {
  uint32_t count = 0;
  return sAIPanelFlyoutMenu->GetItemCount(flyout, &count) ? 0 : count;
}

}  // namespace

AIErr KALDORIX4PanelCtrlr::IsShownPanel(unsigned char& shown) {
  if (!panel) return kNoErr;
  AIBoolean isShown = false;
  if (AIErr err = sAIPanel->IsShown(panel, &isShown)) return err;
  shown = isShown ? 1 : 0;
  return kNoErr;
}

AIErr KALDORIX4PanelCtrlr::showPanel(unsigned char show) {
  if (!panel) return kNoErr;
  if (show) return sAIPanel->Show(panel, true);
  AIBoolean shown = false;
  if (AIErr err = sAIPanel->IsShown(panel, &shown)) return err;
  if (!shown) return kNoErr;
  if (AIErr err = sAIPanel->Show(panel, true)) return err;
  return sAIPanel->Show(panel, false);
}

void KALDORIX4PanelCtrlr::insertUserPresetMenuItems(_PresetName_* names, unsigned int count) {
  if (!flyout) return;
  const uint32_t items = itemCount(flyout);
  for (uint32_t id = kFlyoutFirstUserPreset; id <= items; ++id) sAIPanelFlyoutMenu->RemoveItem(flyout, id);
  for (uint32_t id : kFixedItems) sAIPanelFlyoutMenu->SetItemEnabled(flyout, id, true);
  if (panel) sAIPanel->SetMinimized(panel, false);
  for (unsigned int j = 0; names && j < count; ++j)
    sAIPanelFlyoutMenu->InsertItem(flyout, kFlyoutSeparator3, kFlyoutFirstUserPreset + j, names[j].name);
}

void KALDORIX4PanelCtrlr::enablePresetMenuItems_and_changeMinimaize(unsigned char enable) {
  if (!flyout) return;
  for (uint32_t id : kFixedItems) sAIPanelFlyoutMenu->SetItemEnabled(flyout, id, enable != 0);
  const uint32_t items = itemCount(flyout);
  for (uint32_t id = kFlyoutFirstUserPreset; id <= items; ++id)
    sAIPanelFlyoutMenu->SetItemEnabled(flyout, id, enable != 0);
  if (panel) sAIPanel->SetMinimized(panel, !enable);
}

void KALDORIX4PanelCtrlr::endPanel() {
  delete viewController;
  viewController = nullptr;
}

appkit::ViewController* KALDORIX4PanelCtrlr::panelViewController() const {
  return dynamic_cast<appkit::ViewController*>(viewController);
}

void KALDORIX4PanelCtrlr::startupSharedPanel(const char* title, double heightTrim) {
  appkit::ViewController* controller = panelViewController();
  if (!controller) return;
  appkit::View* view = controller->view();
  sAIPanel->SetTitle(panel, title);
  if (presetCtrlr) {
    presetCtrlr->setParent(this);
    presetCtrlr->updateTheParentMenu_and_thePresetPanelTable(1, 0);
  }
  const AISize size = cQVRUIUtils::attachTheView(view, panel);
  viewSize = size;
  panelSize = size;
  panelSize.height = static_cast<AIReal>(size.height - heightTrim / gDisplayScaling);
  sAIPanel->SetSize(panel, panelSize);
  sAIPanel->Show(panel, true);
  cQVRUIUtils::recalculateKeyViewLoopOfThePanel(panel);
}
