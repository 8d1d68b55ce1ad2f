/*
 * Passes what the user does in a live-effect panel on to the PGCtrlr set through setFPG, and that
 * controller's state back to the buttons. Expand, Release and Apply hand a PGCtrlr method to
 * runCommand, while Live Update stores its flag in the controller before it calls updateWhenLive.
 * The controller has to be set before the nib wakes, since awakeFromNib reads it once for the host
 * panel and the checkbox. Without a controller these four actions only call killFocus.
 */
#include "KALDORIX5_PGViewController.h"

#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/LiveObjects.h"
#include "core/ErrorReport.h"
#include "core/cQVRUIUtils.h"
#include "PGPanelParts.h"

namespace {

using pgpanel::setEnabled;
using pgpanel::setOn;

// The help row of the index page.
constexpr int32_t kIndexHelpRow = 0;

}  // namespace

KALDORIX5_PGViewController::KALDORIX5_PGViewController(std::string nibName, const appkit::Bundle* bundle)
    : KALDORIX5_KALDORIX4ViewController(std::move(nibName), bundle) {
  addOutlet("liveUpdate_f", liveUpdate_f);
  addOutlet("expandPG", expandPG);
  addOutlet("releasePG", releasePG);
  addOutlet("applyPG", applyPG);
  addAction("liveUpdate_fAction:", &KALDORIX5_PGViewController::liveUpdate_fAction);
  addAction("expandPGAction:", &KALDORIX5_PGViewController::expandPGAction);
  addAction("releasePGAction:", &KALDORIX5_PGViewController::releasePGAction);
  addAction("applyPGAction:", &KALDORIX5_PGViewController::applyPGAction);
}

void KALDORIX5_PGViewController::awakeFromNib() {
  if (!fPG_) {
    setOn(liveUpdate_f, true);
    return;
  }
  setThePanel(fPG_->panel);
  setOn(liveUpdate_f, fPG_->liveUpdate_f != 0);
}

void KALDORIX5_PGViewController::sendSelectedStatus(const _PGButtonState_* state) {
  if (!state) return;
  setEnabled(expandPG, state->expand_f != 0);
  setEnabled(releasePG, state->release_f != 0);
  setEnabled(applyPG, state->apply_f != 0);
}

void KALDORIX5_PGViewController::liveUpdate_fAction(appkit::Object*) {
  killFocus();
  if (!fPG_) return;
  // A panel without the checkbox counts as off.
  bool on = liveUpdate_f && liveUpdate_f->isOn();
  fPG_->liveUpdate_f = on ? 1 : 0;
  fPG_->updateWhenLive();
}

void KALDORIX5_PGViewController::expandPGAction(appkit::Object*) {
  killFocus();
  if (fPG_) fPG_->runCommand(&PGCtrlr::expandPG);
}

void KALDORIX5_PGViewController::releasePGAction(appkit::Object*) {
  killFocus();
  if (fPG_) fPG_->runCommand(&PGCtrlr::releasePG);
}

void KALDORIX5_PGViewController::applyPGAction(appkit::Object*) {
  killFocus();
  if (fPG_) fPG_->runCommand(&PGCtrlr::applyPG);
}

void KALDORIX5_PGViewController::helpBtnAction(appkit::Object*) {
  killFocus();
  if (!cQVRUIUtils::isOptionKeyPressed()) {
    int16_t effect = g->currentPGIndex;
    // An index outside 0 .. kPGCount - 1, such as -1, selects the index page, so PGHelpIndex is
    // read only within its range.
    g->helpTitleIndex = effect >= 0 && effect < kPGCount ? PGHelpIndex[effect] : kIndexHelpRow;
    qvr::report_error(gPlugin->ShowHelpPanel(false));
    return;
  }
  AIPluginGroupHandle selected = nullptr;
  if (AIErr err = getPGEntry(true, &selected)) {
    qvr::report_error(err);
    return;
  }
  // Success without a handle ends here silently; only an error is reported.
  if (!selected) return;
  // A handle's place in pgHandles is also its panel's index: a match at k = 2 shows panel 2. A
  // handle that is not in the table shows nothing.
  for (int16_t k = 0; k < kPGCount; ++k) {
    if (g->pgHandles[k] == selected) {
      qvr::report_error(gPlugin->ShowPGPanel(k, false));
      return;
    }
  }
}

// The outlet and action names have to match the registered ones exactly. The rightmost button ends
// at 215 + 20 = 235, inside the 240 points.
void addPGPanelCommands(appkit::NibBuilder& nib, appkit::View& root) {
  using appkit::makeRect;
  auto& live = nib.add<appkit::Button>(root, makeRect(10, 40, 100, 18), "liveUpdate_f", "liveUpdate_fAction:");
  live.setButtonType(appkit::Button::Type::checkbox);
  live.setTitle("Live Update");
  nib.add<appkit::Button>(root, makeRect(10, 10, 60, 22), "expandPG", "expandPGAction:").setTitle("Expand");
  nib.add<appkit::Button>(root, makeRect(80, 10, 60, 22), "releasePG", "releasePGAction:").setTitle("Release");
  nib.add<appkit::Button>(root, makeRect(150, 10, 60, 22), "applyPG", "applyPGAction:").setTitle("Apply");
  nib.add<appkit::Button>(root, makeRect(215, 10, 20, 20), "helpBtn", "helpBtnAction:").setTitle("?");
}
