/*
 * Passes the rotate-tool button reset to the panel, if its view has one.
 */
#include "_3DTransPGCtrlr.h"

#include "ui/KALDORIX5_3DTransPGViewController.h"

void _3DTransPGCtrlr::resetRotateToolButtonOnThePanel() {
  if (auto* view = dynamic_cast<KALDORIX5_3DTransPGViewController*>(viewController)) view->resetRotateToolButton();
}
