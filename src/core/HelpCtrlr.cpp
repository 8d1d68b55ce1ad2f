/*
 * Runs the help panel around a small host-allocated record that holds the current help row. The
 * constructor takes the shared panel and flyout, creates the view and only then calls
 * startupPanel, which needs all three. Changing the page takes two calls: set_titleIndex stores
 * the row, and sendParamsToUI has the view show it.
 */
#include "HelpCtrlr.h"

#include "ErrorReport.h"
#include "KALDORIX4Plugin.h"
#include "PanelPrefixes.h"
#include "cQVRUIUtils.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_HelpViewController.h"
#include "ui/KALDORIX5_QVRUIUtils.h"
#include "ui/PluginBundle.h"

namespace {

constexpr const char* kHelpTitle = "KALDORIX5: Help";
constexpr double kMaximumWidthFactor = 5;
constexpr double kMaximumHeightFactor = 4;

// The controller the help panel's flyout serves.
HelpCtrlr* gHelpCtrlr = nullptr;

// The callback receives no controller, so it goes through gHelpCtrlr, which is null once that
// controller is gone.
void helpFlyoutMenuProc(AIPanelRef, uint32_t itemID) {
  if (itemID == kFlyoutAbout && gHelpCtrlr) gHelpCtrlr->ShowAbout();
}

}  // namespace

void setupDefaultParms_Help(SPPluginRef, HelpParams* params) {
  params->titleIndex = 0;
}

HelpCtrlr::HelpCtrlr(HelpParams** published) : published_(published) {
  // The allocator answers 0 on success, hence the negation. After a failure the controller carries
  // on with a null record, and set_titleIndex then stores nothing.
  if (!sAIBlockAlloc->AllocateBlock(sizeof(HelpParams), "HelpParams", reinterpret_cast<void**>(&helpParams)))
    setupDefaultParms_Help(gPlugin->GetPluginRef(), helpParams);
  else
    helpParams = nullptr;
  if (published_) *published_ = helpParams;
  qvr::report_error(gPlugin->takeSharedPanel(gPlugin->helpPanel, gPlugin->helpFlyout, false, true, kHelpPanelPrefix));
  panel = gPlugin->helpPanel;
  flyout = gPlugin->helpFlyout;
  auto* view = new KALDORIX5_HelpViewController(pluginBundle());
  // The view controller gets its owner before view() first asks it for the view.
  view->setFHelp(this);
  view->view();
  viewController = view;
  startupPanel();
}

HelpCtrlr::~HelpCtrlr() {
  if (helpParams) ignoreError(sAIBlockAlloc->DisposeBlock(helpParams), DropReason::nobodyToAnswer);
  // Cleared only while it still points to this record, so one published since by another
  // controller survives. gHelpCtrlr is treated the same way below.
  if (published_ && *published_ == helpParams) *published_ = nullptr;
  helpParams = nullptr;
  endPanel();
  if (gHelpCtrlr == this) gHelpCtrlr = nullptr;
}

void HelpCtrlr::startupPanel() {
  appkit::ViewController* controller = panelViewController();
  if (!controller) return;
  // The steps go on past a failure, and the first error is shown once at the end rather than one
  // alert per step.
  qvr::FirstError errors;
  errors.keep(sAIPanel->SetTitle(panel, kHelpTitle));
  gHelpCtrlr = this;
  errors.keep(sAIPanel->SetFlyoutMenuProc(panel, helpFlyoutMenuProc));
  const AISize size = cQVRUIUtils::attachTheView(controller->view(), panel);
  panelSize = size;
  // viewSize holds the largest size allowed, not the current one: a view of 200 by 300 gives 1000
  // by 1200.
  viewSize = {static_cast<AIReal>(kMaximumWidthFactor * size.width),
              static_cast<AIReal>(kMaximumHeightFactor * size.height)};
  errors.keep(sAIPanel->SetMinimumSize(panel, size));
  errors.keep(sAIPanel->SetPreferredSizes(panel, size, size));
  errors.keep(sAIPanel->SetSize(panel, size));
  errors.keep(sAIPanel->SetMaximumSize(panel, viewSize));
  errors.keep(sAIPanel->Show(panel, true));
  cQVRUIUtils::recalculateKeyViewLoopOfThePanel(panel);
  qvr::report_error(errors.get());
}

void HelpCtrlr::set_titleIndex(short row) {
  if (row >= 0 && helpParams) helpParams->titleIndex = row;
}

void HelpCtrlr::sendParamsToUI(long reason) {
  // The cast gives null when there is no help view, and the call then does nothing.
  if (auto* view = dynamic_cast<KALDORIX5_HelpViewController*>(viewController)) view->sendParameters(reason);
}
