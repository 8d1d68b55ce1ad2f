/*
 * Gives the view its controller before view() runs, and starts the panel only after the handover.
 */
#include "ToolPanel.h"

#include "core/ToolCtrlr.h"
#include "ui/KALDORIX5_ToolViewController.h"

void startToolPanel(ToolCtrlr& controller, std::unique_ptr<KALDORIX5_ToolViewController> view) {
  view->setFTool(&controller);
  view->view();
  controller.viewController = view.release();
  controller.startupPanel(0);
}
