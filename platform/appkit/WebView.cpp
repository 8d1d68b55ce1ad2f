/*
 * Simulates page loading without fetching anything: each load is recorded, announced to the
 * delegate and through a notification, and finished before the call returns. New loads and moves
 * through the history all end in show, so loads_ lists every page shown while history_ holds only
 * the reachable ones.
 */
#include "WebView.h"

#include <filesystem>

#include "NotificationCenter.h"
#include "URL.h"

namespace appkit {

namespace {

bool namesMissingFile(std::string_view url) {
  std::optional<std::filesystem::path> path = pathOfFileURL(url);
  std::error_code ec;
  // Other schemes never count as missing, but a directory does. Passing ec makes a file system
  // error a plain false instead of an exception.
  return path && !std::filesystem::is_regular_file(*path, ec);
}

}  // namespace

Object* ScriptObject::valueForKey(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : it->second;
}

void WebView::loadRequest(std::string url) {
  WebLoad load;
  load.failed = namesMissingFile(url);
  load.url = std::move(url);
  // Cuts the entries ahead of the current page. With three entries and the first one current, one
  // is kept and the new page becomes the second.
  if (!history_.empty()) history_.resize(current_ + 1);
  history_.push_back(load);
  current_ = history_.size() - 1;
  show(load);
}

void WebView::loadHTMLString(std::string html, std::string baseURL) {
  WebLoad load{std::move(baseURL), std::move(html), true, false};
  if (!history_.empty()) history_.resize(current_ + 1);
  history_.push_back(load);
  current_ = history_.size() - 1;
  show(load);
}

bool WebView::goBack() {
  if (!canGoBack()) return false;
  // Moved before show, so the delegate and observers already see the new position.
  --current_;
  show(history_[current_]);
  return true;
}

bool WebView::goForward() {
  if (!canGoForward()) return false;
  ++current_;
  show(history_[current_]);
  return true;
}

void WebView::show(const WebLoad& load) {
  loading_ = true;
  // Copied before the callbacks: load may refer into history_, which a callback starting another
  // load can reallocate.
  loads_.push_back(load);
  if (frameLoadDelegate_) frameLoadDelegate_->windowScriptObjectAvailable(*this, scriptObject_);
  NotificationCenter::defaultCenter().post(kWebViewProgressFinishedNotification, this);
  loading_ = false;
}

void WebView::runScriptAlert(const std::string& message) {
  if (uiDelegate_) {
    uiDelegate_->runJavaScriptAlertPanel(*this, message);
  } else {
    alertPanelsShown_.push_back(message);
  }
}

}  // namespace appkit
