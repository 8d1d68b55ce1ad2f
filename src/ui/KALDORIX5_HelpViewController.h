// The help view in the help panel: the plug-in's HTML pages in a web view,
// with buttons for the index page, back, forward, print and all pages at
// once. Which page it shows is the help row of its controller's parameters.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "KALDORIX5_KALDORIX4ViewController.h"
#include "appkit/WebView.h"

class HelpCtrlr;

// The page file of a help row beside the plug-in; nothing for a row outside
// the table or when the plug-in's location is unknown.
std::optional<std::filesystem::path> helpPagePath(int row);

class KALDORIX5_HelpViewController : public KALDORIX5_KALDORIX4ViewController,
                                     public appkit::WebUIDelegate,
                                     public appkit::WebFrameLoadDelegate {
 public:
  explicit KALDORIX5_HelpViewController(const appkit::Bundle* bundle);
  ~KALDORIX5_HelpViewController() override;

  // Takes the controller's panel and listens to the web view.
  void awakeFromNib() override;
  // Shows the controller's help row; the reason is ignored.
  void sendParameters(long reason);
  void webLoadComplete();
  void indexPageAction(appkit::Object* sender);
  void goBackAction(appkit::Object* sender);
  void goForwardAction(appkit::Object* sender);
  void printPageAction(appkit::Object* sender);
  // All pages in row order as one page; with Option and Command held also
  // saved as "batchview.html" in the user settings folder.
  void batchViewAction(appkit::Object* sender);
  // Writes data to path (the user settings folder's "batchview.html" without
  // one), replacing what the file held; false when it cannot.
  bool writeBatchViewHtml(const std::string& data, std::optional<std::filesystem::path> path);
  // Shows the page of a help row; a row outside the table shows nothing, and a
  // missing page leaves the page shown and alerts the user.
  void displayContentsAtIndex(int16_t row, int16_t fileFormat);

  // A page's script alert opens nothing; it goes to the system log.
  void runJavaScriptAlertPanel(appkit::WebView& view, const std::string& message) override;
  // Page scripts see this view controller as "console".
  void windowScriptObjectAvailable(appkit::WebView& view, appkit::ScriptObject& window) override;

  HelpCtrlr* fHelp() const { return fHelp_; }
  void setFHelp(HelpCtrlr* controller) { fHelp_ = controller; }
  appkit::WebView* webView() const { return webView_; }

 private:
  HelpCtrlr* fHelp_ = nullptr;
  appkit::WebView* webView_ = nullptr;
  appkit::Button* indexPage = nullptr;
  appkit::Button* goBack = nullptr;
  appkit::Button* goForward = nullptr;
  appkit::Button* printPage = nullptr;
  appkit::Button* batchView = nullptr;
};

// The nib "HelpViewController_US".
void addHelpViewControllerNib(appkit::Bundle& bundle);
