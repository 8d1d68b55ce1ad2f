/*
 * Ties a tool's controller to the shared tool panel and its presets. The constructor takes the
 * panel and flyout, and startupPanel then makes this controller the one the flyout serves. That
 * link is kept in file-level pointers because the menu callback receives just a panel and an item
 * number. Presets from the flyout and from the preset window both load into params before the view
 * is told to refresh.
 */
#include "ToolCtrlr.h"

#include "ErrorReport.h"
#include "KALDORIX4Globals.h"
#include "KALDORIX4Plugin.h"
#include "PanelPrefixes.h"
#include "PresetCtrlr.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_ToolViewController.h"

namespace {

constexpr const char* kTraceWarning =
    "Depending on target of Trace or the number of steps, a large number of paths will be created.\n"
    "Please be extra cautious when used.";

// The controller the tool panel's flyout serves, and the preset controller it uses.
ToolCtrlr* gToolCtrlr = nullptr;
PresetCtrlr* gPstCtrlr = nullptr;

void sendParameters(KALDORIX4Ctrlr* controller, long reason) {
  // A missing view, or one of another class, gives null here and is passed over.
  if (auto* view = dynamic_cast<KALDORIX5_ToolViewController*>(controller->viewController))
    view->sendParameters(reason);
}

void loadFromFlyout(short index) {
  // The tool controller is the preset controller's parent just for the load and the refresh, and
  // is detached again afterwards.
  gPstCtrlr->setParent(gToolCtrlr);
  ignoreError(gPstCtrlr->LoadPresetData(index, gToolCtrlr->params), DropReason::reportedAlready);
  sendParameters(gToolCtrlr, kSendPresetFromMenu);
  gPstCtrlr->setParent(nullptr);
}

void _panelFlyoutMenuProc(AIPanelRef panel, uint32_t itemID) {
  if (panel && gPstCtrlr) serveFlyoutItem(gToolCtrlr, itemID, loadFromFlyout);
}

}  // namespace

// Outside a started plug-in there is no panel to take.
ToolCtrlr::ToolCtrlr() {
  if (!gPlugin) return;
  qvr::report_error(gPlugin->takeSharedPanel(gPlugin->toolPanel, gPlugin->toolFlyout, true, false, kToolPanelPrefix));
  panel = gPlugin->toolPanel;
  flyout = gPlugin->toolFlyout;
}

ToolCtrlr::~ToolCtrlr() {
  endPanel();
  // If another controller has started its panel in the meantime, the flyout already serves that
  // one and its link must stay.
  if (gToolCtrlr == this) {
    gToolCtrlr = nullptr;
    gPstCtrlr = nullptr;
  }
}

void ToolCtrlr::startupPanel(double heightTrim) {
  if (!panelViewController()) return;
  // Both pointers are set before the callback is installed, so a menu choice finds the controller
  // it is meant for.
  gToolCtrlr = this;
  gPstCtrlr = presetCtrlr;
  qvr::report_error(sAIPanel->SetFlyoutMenuProc(panel, _panelFlyoutMenuProc));
  startupSharedPanel(toolTitle(g->currentToolIndex), heightTrim);
}

void ToolCtrlr::sendParamsToUI(long reason) { sendParameters(this, reason); }

void ToolCtrlr::callbackLoadPresetData(short index) {
  if (!panelShown(this) || !presetCtrlr) return;
  // The view is refreshed only after a load that succeeded, whereas the flyout's path refreshes it
  // either way.
  if (presetCtrlr->LoadPresetData(index, params) == kNoErr) sendParamsToUI(kSendPresetFromWindow);
}

AIErr ToolCtrlr::getCurrentValuesInfo(ai::UnicodeString&) { return kNoErr; }

void ToolCtrlr::traceAlert() { qvr::show_message(kTraceWarning); }
