/*
 * Registers the help view's layout, a row of five buttons above the web view, under the nib name
 * and outlet names that the controller's constructor uses.
 */
#include "KALDORIX5_HelpViewController.h"
#include "appkit/Bundle.h"

void addHelpViewControllerNib(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("HelpViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, 420, 360));
    // Buttons are 76 wide and placed 80 apart, leaving gaps of 4; the last spans 326 to 402 of
    // 420.
    auto button = [&](double x, const char* outlet, const char* action, const char* title) {
      nib.add<appkit::Button>(root, makeRect(x, 330, 76, 22), outlet, action).setTitle(title);
    };
    button(6, "indexPage", "indexPageAction:", "Index");
    button(86, "goBack", "goBackAction:", "Back");
    button(166, "goForward", "goForwardAction:", "Forward");
    button(246, "printPage", "printPageAction:", "Print");
    button(326, "batchView", "batchViewAction:", "All Pages");
    nib.add<appkit::WebView>(root, makeRect(0, 0, 420, 324), "webView");
  });
}
