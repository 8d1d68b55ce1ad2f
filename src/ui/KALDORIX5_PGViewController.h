// Base of the live-effect panels: the link to the live-effect controller, the
// Live Update checkbox, the Apply, Release and Expand buttons and the help
// button, which with Option held shows the panel of the selected live object.
#pragma once
#include <string>

#include "KALDORIX5_KALDORIX4ViewController.h"
#include "appkit/Nib.h"
#include "core/PGCtrlr.h"

class KALDORIX5_PGViewController : public KALDORIX5_KALDORIX4ViewController {
 public:
  KALDORIX5_PGViewController(std::string nibName, const appkit::Bundle* bundle);

  // Takes the controller's host panel and Live Update state (on without a controller).
  void awakeFromNib() override;
  // Rewrites every control from the controller's record; reason: SendParamsReason bits.
  virtual void sendParameters(long) {}
  // Enables Expand, Release and Apply from the state's flags.
  virtual void sendSelectedStatus(const _PGButtonState_* state);
  void liveUpdate_fAction(appkit::Object* sender);
  void expandPGAction(appkit::Object* sender);
  void releasePGAction(appkit::Object* sender);
  void applyPGAction(appkit::Object* sender);
  void helpBtnAction(appkit::Object* sender) override;

  PGCtrlr* fPG() const { return fPG_; }
  void setFPG(PGCtrlr* controller) { fPG_ = controller; }

 protected:
  appkit::Button* liveUpdate_f = nullptr;
  appkit::Button* expandPG = nullptr;
  appkit::Button* releasePG = nullptr;
  appkit::Button* applyPG = nullptr;

 private:
  PGCtrlr* fPG_ = nullptr;
};

// The controls along the bottom of every live-effect panel's nib: Live
// Update, Expand, Release, Apply and help, in a view 240 points wide or more.
void addPGPanelCommands(appkit::NibBuilder& nib, appkit::View& root);
