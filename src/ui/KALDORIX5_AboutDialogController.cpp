/*
 * Shows the version once the About window has loaded, opens the clicked button's title as a web
 * address and ends the modal run on OK. The nib reaches these methods by the outlet and action
 * names registered in the constructor.
 */
#include "KALDORIX5_AboutDialogController.h"

#include "appkit/Application.h"
#include "core/TextEncodings.h"
#include "framework/Suites.h"

namespace {

constexpr size_t kURLLimit = 254;

}  // namespace

KALDORIX5_AboutDialogController::KALDORIX5_AboutDialogController(const appkit::Bundle* bundle)
    : WindowController("AboutDialogController_US", bundle) {
  addOutlet("versionLabel", versionLabel_);
  addAction("openURLAction:", &KALDORIX5_AboutDialogController::openURLAction);
  addAction("okAction:", &KALDORIX5_AboutDialogController::okAction);
}

void KALDORIX5_AboutDialogController::windowDidLoad() {
  if (versionLabel_) versionLabel_->setStringValue(kAboutVersionText);
}

void KALDORIX5_AboutDialogController::openURLAction(appkit::Object* sender) {
  auto* button = dynamic_cast<appkit::Button*>(sender);
  // A sender that is not a button, or a host that cannot open addresses, ends the action without a
  // message.
  if (!button || !sAIURL || !sAIURL->IsURLSupported()) return;
  const std::string& title = button->title();
  ignoreError(sAIURL->OpenURL(title.substr(0, utf8_prefix_length(title, kURLLimit)).c_str()), DropReason::nobodyToAnswer);
}

void KALDORIX5_AboutDialogController::okAction(appkit::Object*) { appkit::Application::shared().stopModalWithCode(0); }
