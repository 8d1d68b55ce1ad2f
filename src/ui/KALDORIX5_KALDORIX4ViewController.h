// The root of the plug-in's panel view controllers: the host panel the view is
// shown in, and the keyboard rule of every panel: any command ends text
// editing first, and Return or Enter in a field commits the field instead of
// reaching the host.
#pragma once
#include <string>
#include <string_view>

#include "AITypes.h"
#include "appkit/Button.h"
#include "appkit/TextField.h"
#include "appkit/ViewController.h"

class KALDORIX5_KALDORIX4ViewController : public appkit::ViewController, public appkit::TextFieldDelegate {
 public:
  KALDORIX5_KALDORIX4ViewController(std::string nibName, const appkit::Bundle* bundle);

  void awakeFromNib() override {}
  virtual void helpBtnAction(appkit::Object* sender);
  // Clears the first responder of the panel's window, so that a field being
  // edited commits its text and sends its action.
  void killFocus();
  bool controlTextViewDoCommandBySelector(appkit::TextField& control, std::string_view command) override;

  AIPanelRef thePanel() const { return thePanel_; }
  void setThePanel(AIPanelRef panel) { thePanel_ = panel; }

 protected:
  appkit::Button* helpBtn = nullptr;

 private:
  AIPanelRef thePanel_ = nullptr;
};
