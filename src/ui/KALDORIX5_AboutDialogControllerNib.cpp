/*
 * Registers the recipe for the About window: two read-only texts, a button bearing the web address
 * and OK. The versionLabel name and the action strings must match those the controller registers.
 */
#include "KALDORIX5_AboutDialogController.h"
#include "appkit/Bundle.h"

void addAboutDialogControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("AboutDialogController_US", [](appkit::NibBuilder& nib) {
    appkit::Window& window = nib.window(makeRect(0, 0, 360, 160), "About KALDORIX5");
    appkit::View& content = *window.contentView();
    auto& name = nib.add<appkit::TextField>(content, makeRect(20, 116, 320, 24));
    name.setEditable(false);
    name.setStringValue("KALDORIX5");
    nib.add<appkit::TextField>(content, makeRect(20, 76, 320, 36), "versionLabel").setEditable(false);
    auto button = [&](appkit::Rect frame, const char* identifier, const char* action, const char* title) {
      auto& made = nib.add<appkit::Button>(content, frame, "", action);
      made.setIdentifier(identifier);
      made.setTitle(title);
    };
    // The title doubles as the address openURLAction opens, so changing the text changes where the
    // button leads.
    button(makeRect(20, 44, 320, 22), "webPage", "openURLAction:", kAboutWebPage);
    button(makeRect(266, 10, 74, 24), "okBtn", "okAction:", "OK");
  });
}
