// Base of the effect dialogs' window controllers: Preview, OK, Cancel, the
// preset popup, a help pane folding out to the right, and the window's place
// kept between runs. The dialog never touches the document: every change goes
// to the effect controller, which stores, previews and decides what OK and
// Cancel mean.
#pragma once
#include <cstdint>
#include <string>

#include "AITypes.h"
#include "appkit/Button.h"
#include "appkit/Nib.h"
#include "appkit/PopUpButton.h"
#include "appkit/TextField.h"
#include "appkit/WebView.h"
#include "appkit/WindowController.h"
#include "core/PresetNames.h"

class EffectCtrlr;

// What every effect dialog's nib ends with: the preset popup, help, Cancel
// and OK, the separator and the help pane right of the controls.
void addEffectDialogButtons(appkit::NibBuilder& nib, appkit::View& content, double width, double height,
                            double controlsWidth);

class KALDORIX5_EffectDialogController : public appkit::WindowController,
                                         public appkit::TextFieldDelegate,
                                         public appkit::WebUIDelegate,
                                         public appkit::WebFrameLoadDelegate {
 public:
  KALDORIX5_EffectDialogController(std::string nibName, const appkit::Bundle* bundle);
  ~KALDORIX5_EffectDialogController() override;

  void setEffectCtrlr(EffectCtrlr* controller) { fEffect = controller; }
  // Rewrites every control from the controller's record; reason is a
  // SendParamsReason.
  virtual void sendParameters(long) {}
  // Puts the user presets between the fixed items of the popup.
  virtual void sendPresets(const _PresetName_* names, int count);

  void initPresetMenuOfPopUpButton(appkit::PopUpButton* popup);
  void removePresetMenuOfPopUpButton(appkit::PopUpButton* popup);
  void showHelpItems(bool show, bool animate);
  void storeWindowLocation();
  void displayContentsAtIndex(int16_t row, int16_t format);
  // Ends and commits a field's edit.
  void killFocus();

  void preview_fAction(appkit::Object* sender);
  void okBtnAction(appkit::Object* sender);
  void cancelBtnAction(appkit::Object* sender);
  virtual void helpBtnAction(appkit::Object* sender);
  void presetPopUpBtnAction(appkit::Object* sender);

  // Return ends a field's edit, so that its action runs.
  bool controlTextViewDoCommandBySelector(appkit::TextField& field, std::string_view command) override;
  void runJavaScriptAlertPanel(appkit::WebView& view, const std::string& message) override;
  void windowScriptObjectAvailable(appkit::WebView& view, appkit::ScriptObject& window) override;

  double initWidth = 0, initHeight = 0, shrinkWidth = 0, shrinkHeight = 0;
  int16_t fileFormat = 0;

 protected:
  // What a control's change answered (the preview it ran, a preset it
  // loaded): a control's action has nobody to answer, so a failure is shown
  // as an error alert, once in the person's action, as the runs' errors are
  // (a preview's run that failed has shown its error already).
  static void showFailure(AIErr err);

  void windowDidLoad() override;
  // What every dialog does at the end of its own windowDidLoad: refresh,
  // load its help page, take its place and show.
  void finishLoading(int16_t helpRow);

  EffectCtrlr* fEffect = nullptr;
  appkit::Button* preview_f = nullptr;
  appkit::Button* okBtn = nullptr;
  appkit::Button* cancelBtn = nullptr;
  appkit::Button* helpBtn = nullptr;
  appkit::PopUpButton* presetPopUpBtn = nullptr;
  appkit::View* separatorLine = nullptr;
  appkit::WebView* webView = nullptr;

 private:
  void measureSizes();
};

// Runs a loaded dialog modally to its end: -1000 accepts, -1001 cancels, and
// anything else (the window closed another way) ends it as cancelled. Answers
// whether it was cancelled.
bool runEffectDialogSession(KALDORIX5_EffectDialogController& dialog, EffectCtrlr* controller);
