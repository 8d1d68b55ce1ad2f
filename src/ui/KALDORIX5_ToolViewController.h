// Base of the tool panels: the link to the tool controller and the help button.
#pragma once
#include <string>

#include "KALDORIX5_KALDORIX4ViewController.h"
#include "core/ToolCtrlr.h"

class KALDORIX5_ToolViewController : public KALDORIX5_KALDORIX4ViewController {
 public:
  KALDORIX5_ToolViewController(std::string nibName, const appkit::Bundle* bundle)
      : KALDORIX5_KALDORIX4ViewController(std::move(nibName), bundle) {}

  // Takes the tool controller's host panel.
  void awakeFromNib() override;
  // Rewrites every control from the tool's record; the reason is ignored.
  virtual void sendParameters(long) {}
  void helpBtnAction(appkit::Object* sender) override;

  ToolCtrlr* fTool() const { return fTool_; }
  void setFTool(ToolCtrlr* controller) { fTool_ = controller; }

 private:
  ToolCtrlr* fTool_ = nullptr;
};
