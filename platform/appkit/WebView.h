// A web view that records what it loads instead of rendering it: the address
// (or the HTML text and its base address) of every load, the back and forward
// history, and whether a file address named a missing file. A load completes
// at once: the frame-load delegate is offered the page's script object, then
// kWebViewProgressFinishedNotification is posted with the web view.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "View.h"

namespace appkit {

class WebView;

constexpr const char* kWebViewProgressFinishedNotification = "WebViewProgressFinishedNotification";

struct WebLoad {
  std::string url;  // for HTML text: its base address
  std::string html;
  bool isHTMLText = false;
  // A file address whose file does not exist.
  bool failed = false;
};

// The object page scripts see as the window.
class ScriptObject {
 public:
  void setValue(const std::string& key, Object* value) { values_[key] = value; }
  Object* valueForKey(const std::string& key) const;

 private:
  std::map<std::string, Object*> values_;
};

class WebUIDelegate {
 public:
  virtual ~WebUIDelegate() = default;
  virtual void runJavaScriptAlertPanel(WebView& view, const std::string& message) = 0;
};

class WebFrameLoadDelegate {
 public:
  virtual ~WebFrameLoadDelegate() = default;
  virtual void windowScriptObjectAvailable(WebView& view, ScriptObject& window) = 0;
};

class WebView : public View {
 public:
  void loadRequest(std::string url);
  void loadHTMLString(std::string html, std::string baseURL);
  bool isLoading() const { return loading_; }
  void stopLoading() { loading_ = false; }
  bool canGoBack() const { return current_ > 0; }
  bool canGoForward() const { return current_ + 1 < history_.size(); }
  bool goBack();
  bool goForward();

  // The page shown; null before the first load.
  const WebLoad* currentPage() const { return history_.empty() ? nullptr : &history_[current_]; }
  const std::vector<WebLoad>& loads() const { return loads_; }
  const std::vector<std::string>& alertPanelsShown() const { return alertPanelsShown_; }

  WebUIDelegate* uiDelegate() const { return uiDelegate_; }
  void setUIDelegate(WebUIDelegate* delegate) { uiDelegate_ = delegate; }
  WebFrameLoadDelegate* frameLoadDelegate() const { return frameLoadDelegate_; }
  void setFrameLoadDelegate(WebFrameLoadDelegate* delegate) { frameLoadDelegate_ = delegate; }
  Object* resourceLoadDelegate() const { return resourceLoadDelegate_; }
  void setResourceLoadDelegate(Object* delegate) { resourceLoadDelegate_ = delegate; }

  // What the page does: the person follows a link, or a script raises an
  // alert (shown as a panel unless the UI delegate takes it).
  void followLink(std::string url) { loadRequest(std::move(url)); }
  void runScriptAlert(const std::string& message);

 private:
  void show(const WebLoad& load);

  std::vector<WebLoad> history_;
  size_t current_ = 0;
  std::vector<WebLoad> loads_;
  std::vector<std::string> alertPanelsShown_;
  bool loading_ = false;
  ScriptObject scriptObject_;
  WebUIDelegate* uiDelegate_ = nullptr;
  WebFrameLoadDelegate* frameLoadDelegate_ = nullptr;
  Object* resourceLoadDelegate_ = nullptr;
};

}  // namespace appkit
