/*
 * Adds the group_f switch to the shared brush panel: showOwnSwitches copies it from the Broom
 * controller's record and group_fAction writes it back, and both leave the setting alone when
 * there is no controller.
 */
#include "KALDORIX5_BroomToolViewController.h"

KALDORIX5_BroomToolViewController::KALDORIX5_BroomToolViewController(const appkit::Bundle* bundle)
    : BrushToolViewController("BroomToolViewController_US", bundle) {
  addOutlet("group_f", group_f);
  addAction("group_fAction:", &KALDORIX5_BroomToolViewController::group_fAction);
}

void KALDORIX5_BroomToolViewController::showOwnSwitches() {
  if (BroomToolCtrlr* broom = controller())
    group_f->setState(broom->record().group_f ? appkit::ControlState::on : appkit::ControlState::off);
}

void KALDORIX5_BroomToolViewController::group_fAction(appkit::Control*) {
  killFocus();
  if (BroomToolCtrlr* broom = controller()) broom->set_group_f(group_f->isOn() ? 1 : 0);
}
