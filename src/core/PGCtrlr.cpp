/*
 * Runs the shared live-effect panel for whichever effect controller is current. The constructor
 * takes the panel and flyout from the plug-in, and startupPanel registers the controller in two
 * file-level pointers, because the flyout callback is a plain function without an object. Presets
 * arrive from the flyout or the preset window, go into params, and from there to the view and,
 * with live update on, to the selection.
 */
#include "PGCtrlr.h"

#include <string>

#include "ErrorFunction.h"
#include "ErrorReport.h"
#include "KALDORIX4Globals.h"
#include "KALDORIX4Plugin.h"
#include "PanelPrefixes.h"
#include "PresetCtrlr.h"
#include "framework/AppContext.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_PGViewController.h"

namespace {

// The controller the live-effect panel's flyout serves, and the preset controller it uses.
PGCtrlr* gPGCtrlr = nullptr;
PresetCtrlr* gPstCtrlr = nullptr;

// A view of another type, or none, is passed over silently.
void sendParameters(KALDORIX4Ctrlr* controller, long reason) {
  if (auto* view = dynamic_cast<KALDORIX5_PGViewController*>(controller->viewController)) view->sendParameters(reason);
}

void loadFromFlyout(short index) {
  // The preset controller has this controller as parent only for the length of the load; the last
  // line takes it away again.
  gPstCtrlr->setParent(gPGCtrlr);
  ignoreError(gPstCtrlr->LoadPresetData(index, gPGCtrlr->params), DropReason::reportedAlready);
  sendParameters(gPGCtrlr, kSendPresetFromMenu);
  gPGCtrlr->updateWhenLive();
  gPstCtrlr->setParent(nullptr);
}

void _panelFlyoutMenuProc(AIPanelRef panel, uint32_t itemID) {
  if (panel && gPstCtrlr) serveFlyoutItem(gPGCtrlr, itemID, loadFromFlyout);
}

std::string panelTitle(int16_t effect) {
  return std::string("KALDORIX5: ") + (effect >= 0 && effect < kPGCount ? pgTitle[effect] : "");
}

}  // namespace

// Outside a started plug-in there is no panel to take.
PGCtrlr::PGCtrlr() {
  if (!gPlugin) return;
  qvr::report_error(gPlugin->takeSharedPanel(gPlugin->pgPanel, gPlugin->pgFlyout, true, false, kPGPanelPrefix));
  panel = gPlugin->pgPanel;
  flyout = gPlugin->pgFlyout;
}

PGCtrlr::~PGCtrlr() {
  endPanel();
  // Another controller may have registered itself since; its pointers must then stay.
  if (gPGCtrlr == this) {
    gPGCtrlr = nullptr;
    gPstCtrlr = nullptr;
  }
}

void PGCtrlr::startupPanel(double heightTrim) {
  if (!panelViewController()) return;
  // Both pointers are set before the callback is installed, as it reads them.
  gPGCtrlr = this;
  gPstCtrlr = presetCtrlr;
  qvr::report_error(sAIPanel->SetFlyoutMenuProc(panel, _panelFlyoutMenuProc));
  startupSharedPanel(panelTitle(g->currentPGIndex).c_str(), heightTrim);
}

void PGCtrlr::sendParamsToUI(long reason) { sendParameters(this, reason); }

void PGCtrlr::callbackLoadPresetData(short index) {
  if (!panelShown(this) || !presetCtrlr) return;
  ai::AppContext context(gPlugin->GetPluginRef());
  // A failed load stops here, leaving view and selection alone; after a good one the preset is
  // applied with applyPG, where the flyout uses updatePG.
  if (presetCtrlr->LoadPresetData(index, params)) return;
  sendParamsToUI(kSendPresetFromWindow);
  if (liveUpdate_f) runCommand(&PGCtrlr::applyPG);
  ignoreError(sAIDocument->RedrawDocument(), DropReason::optional);
}

AIErr PGCtrlr::inAppContext(const ErrorFunction<AIErr()>& command) {
  ai::AppContext context(gPlugin ? gPlugin->GetPluginRef() : nullptr);
  return command();
}

AIErr PGCtrlr::parmsFromPGArt(ArtObject*) { return kNoErr; }

AIErr PGCtrlr::getCurrentValuesInfo(ai::UnicodeString&) { return kNoErr; }
