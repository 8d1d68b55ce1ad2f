/*
 * Gives panel views their shared help button hook and a way to end text editing through the host
 * panel's window.
 */
#include "KALDORIX5_KALDORIX4ViewController.h"

#include "appkit/Window.h"
#include "core/ErrorReport.h"
#include "framework/Suites.h"

KALDORIX5_KALDORIX4ViewController::KALDORIX5_KALDORIX4ViewController(std::string nibName, const appkit::Bundle* bundle)
    : ViewController(std::move(nibName), bundle) {
  addOutlet("helpBtn", helpBtn);
  addAction("helpBtnAction:", &KALDORIX5_KALDORIX4ViewController::helpBtnAction);
}

// Does nothing here; a derived class overrides it to react to the button.
void KALDORIX5_KALDORIX4ViewController::helpBtnAction(appkit::Object*) {}

// Follows panel, container and window, stopping silently at a missing link; a failed suite call is
// reported.
void KALDORIX5_KALDORIX4ViewController::killFocus() {
  AIPanelPlatformWindow container = nullptr;
  if (!thePanel_) return;
  if (AIErr err = sAIPanel->GetPlatformWindow(thePanel_, &container)) return qvr::report_error(err);
  if (!container) return;
  if (appkit::Window* window = container->window()) window->makeFirstResponder(nullptr);
}

bool KALDORIX5_KALDORIX4ViewController::controlTextViewDoCommandBySelector(appkit::TextField&,
                                                                           std::string_view command) {
  // Returning false leaves other commands to the field's own handling.
  if (command != "insertNewline:") return false;
  killFocus();
  return true;
}
