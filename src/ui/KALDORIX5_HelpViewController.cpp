/*
 * Shows the plug-in's HTML help in a web view. A help row becomes a file path beside the plug-in,
 * then a file URL that the web view loads; the all-pages command instead joins the files into one
 * string and loads that. When loading finishes, a notification leads to webLoadComplete, which
 * sets the state of the Back and Forward buttons. The help controller has to be set before
 * awakeFromNib runs, because the panel that killFocus needs is taken from it there.
 */
#include "KALDORIX5_HelpViewController.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "appkit/Application.h"
#include "appkit/NotificationCenter.h"
#include "appkit/Print.h"
#include "appkit/URL.h"
#include "core/HelpContents.h"
#include "core/HelpCtrlr.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/MissingInstallation.h"
#include "core/cQVRUIUtils.h"
#include "framework/Suites.h"

namespace {

constexpr const char* kBatchViewFileName = "batchview.html";
constexpr size_t kPluginPathCapacity = 4096;
// Measured on the finished URL text, not on the path: 1023 bytes still load, while 1024 make
// displayContentsAtIndex return without loading or alerting.
constexpr size_t kURLTextLimit = 1023;
constexpr int16_t kHTMLFormat = 1;

// What a file address holds; nothing when it cannot be read.
std::string contentsOf(const std::string& url) {
  std::optional<std::filesystem::path> path = appkit::pathOfFileURL(url);
  if (!path) return {};
  // A file that does not open gives an empty string too, so in the joined page it simply adds
  // nothing.
  std::ifstream file(*path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string describe(const KALDORIX5_HelpViewController* controller) {
  std::ostringstream text;
  text << "<KALDORIX5_HelpViewController: " << static_cast<const void*>(controller) << ">";
  return text.str();
}

}  // namespace

// The page file of a help row beside the plug-in; nothing for a row outside
// the table or when the plug-in's location is unknown.
std::optional<std::filesystem::path> helpPagePath(int row) {
  const char* name = helpPageName(row);
  char plugin[kPluginPathCapacity];
  // The tests run left to right: the row needs a name and the plug-in must exist before its
  // reference is used. A nonzero result from the suite call means that the path buffer cannot be
  // used.
  if (!name || !gPlugin || sAIPlugin->GetPluginFileSpecification(gPlugin->GetPluginRef(), plugin, sizeof plugin))
    return std::nullopt;
  ai::FilePath page = ai::FilePath(plugin).GetParent();
  page.AddComponent(kHelpFolderName);
  // The dot is added here, so kHelpPageExtension has to be given without one.
  page.AddComponent(std::string(name) + "." + kHelpPageExtension);
  return page.path();
}


KALDORIX5_HelpViewController::KALDORIX5_HelpViewController(const appkit::Bundle* bundle)
    : KALDORIX5_KALDORIX4ViewController("HelpViewController_US", bundle) {
  addOutlet("webView", webView_);
  addOutlet("indexPage", indexPage);
  addOutlet("goBack", goBack);
  addOutlet("goForward", goForward);
  addOutlet("printPage", printPage);
  addOutlet("batchView", batchView);
  addAction("indexPageAction:", &KALDORIX5_HelpViewController::indexPageAction);
  addAction("goBackAction:", &KALDORIX5_HelpViewController::goBackAction);
  addAction("goForwardAction:", &KALDORIX5_HelpViewController::goForwardAction);
  addAction("printPageAction:", &KALDORIX5_HelpViewController::printPageAction);
  addAction("batchViewAction:", &KALDORIX5_HelpViewController::batchViewAction);
}

// The observer's lambda captures this object and the web view holds it as both of its delegates.
// These links are cut here so that neither calls into a destroyed controller.
KALDORIX5_HelpViewController::~KALDORIX5_HelpViewController() {
  appkit::NotificationCenter::defaultCenter().removeObserver(*this);
  if (webView_) {
    webView_->setUIDelegate(nullptr);
    webView_->setFrameLoadDelegate(nullptr);
  }
}

void KALDORIX5_HelpViewController::awakeFromNib() {
  // Without a panel killFocus returns at once, so the commands still work but do not end text
  // editing.
  if (fHelp_) setThePanel(fHelp_->panel);
  if (!webView_) return;
  appkit::NotificationCenter::defaultCenter().addObserver(*this, appkit::kWebViewProgressFinishedNotification, webView_,
                                                          [this](const appkit::Notification&) { webLoadComplete(); });
  webView_->setUIDelegate(this);
  webView_->setFrameLoadDelegate(this);
}

// Uses webView_ untested: the observer that calls it is registered only once a web view is known
// to exist.
void KALDORIX5_HelpViewController::webLoadComplete() {
  webView_->stopLoading();
  if (goForward) goForward->setEnabled(webView_->canGoForward());
  if (goBack) goBack->setEnabled(webView_->canGoBack());
}

// With no controller or no parameters the view falls back to row 0, the page that the Index button
// shows.
void KALDORIX5_HelpViewController::sendParameters(long) {
  const HelpParams* params = fHelp_ ? fHelp_->helpParams : nullptr;
  displayContentsAtIndex(params ? params->titleIndex : 0, kHTMLFormat);
  killFocus();
}

void KALDORIX5_HelpViewController::indexPageAction(appkit::Object*) {
  killFocus();
  displayContentsAtIndex(0, kHTMLFormat);
}

void KALDORIX5_HelpViewController::goBackAction(appkit::Object*) {
  killFocus();
  if (webView_) webView_->goBack();
}

void KALDORIX5_HelpViewController::goForwardAction(appkit::Object*) {
  killFocus();
  if (webView_) webView_->goForward();
}

void KALDORIX5_HelpViewController::printPageAction(appkit::Object*) {
  killFocus();
  if (!webView_) return;
  // This changes the shared print settings themselves, so portrait stays set after this print job.
  appkit::PrintInfo::shared().landscape = false;
  appkit::PrintOperation(*webView_, appkit::PrintInfo::shared()).runOperation();
}

void KALDORIX5_HelpViewController::batchViewAction(appkit::Object*) {
  if (!webView_) return;
  std::string data;
  std::string lastURL;
  // The table ends at the first row without a name. With three pages, rows 0 to 2 are joined and
  // row 3 stops the loop.
  for (int row = 0; helpPageName(row); ++row) {
    std::optional<std::filesystem::path> page = helpPagePath(row);
    // One path that cannot be built gives up the whole command, and the page on display stays.
    if (!page) return;
    lastURL = appkit::fileURLWithPath(*page);
    data += contentsOf(lastURL);
  }
  // The last page's URL serves as the base address, against which relative links and images of the
  // joined text are resolved.
  webView_->loadHTMLString(data, lastURL);
  if (cQVRUIUtils::isOptionKeyPressed() && cQVRUIUtils::isCommandKeyPressed()) writeBatchViewHtml(data, std::nullopt);
}

bool KALDORIX5_HelpViewController::writeBatchViewHtml(const std::string& data,
                                                      std::optional<std::filesystem::path> path) {
  if (!path) {
    // An empty folder name would leave a bare file name, which would land in the current
    // directory, so it counts as a failure.
    if (!g || g->userSettingsFolder[0] == '\0') return false;
    path = std::filesystem::path(g->userSettingsFolder) / kBatchViewFileName;
  }
  std::FILE* file = std::fopen(path->c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  // The order matters: fflush hands the buffered bytes to the system, and only then can fsync push
  // them to the disk. Each call stands left of the && so that it runs even after an earlier step
  // failed; fclose likewise runs in each case once the file is open.
  written = std::fflush(file) == 0 && written;
  written = fsync(fileno(file)) == 0 && written;
  return std::fclose(file) == 0 && written;
}

// The second argument is ignored. An unknown row or an absent web view returns silently; the alert
// is kept for a path that was built but names no regular file.
void KALDORIX5_HelpViewController::displayContentsAtIndex(int16_t row, int16_t) {
  std::optional<std::filesystem::path> page = helpPagePath(row);
  if (!page || !webView_) return;
  std::error_code ec;
  // With the error code argument a failed lookup does not throw; it returns false and is treated
  // like a missing page.
  if (!std::filesystem::is_regular_file(*page, ec)) {
    ignoreError(sAIUser->ErrorAlert(kMissingFilesMessage), DropReason::alertCannotReport);
    return;
  }
  std::string url = appkit::fileURLWithPath(*page);
  if (url.size() > kURLTextLimit) return;
  webView_->loadRequest(std::move(url));
}

void KALDORIX5_HelpViewController::runJavaScriptAlertPanel(appkit::WebView&, const std::string& message) {
  appkit::log(describe(this) + " webView:runJavaScriptAlertPanelWithMessage: " + message);
}

void KALDORIX5_HelpViewController::windowScriptObjectAvailable(appkit::WebView&, appkit::ScriptObject& window) {
  appkit::log(describe(this) + " webView:windowScriptObjectAvailable:");
  window.setValue("console", this);
}
