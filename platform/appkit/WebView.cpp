#include "WebView.h"

#include <filesystem>

#include "NotificationCenter.h"

namespace appkit {

namespace {

constexpr std::string_view kFileScheme = "file://";

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    int high = text[i] == '%' && i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
    int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
    if (low >= 0) {
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool namesMissingFile(std::string_view url) {
  if (!url.starts_with(kFileScheme)) return false;
  std::error_code ec;
  return !std::filesystem::is_regular_file(percentDecoded(url.substr(kFileScheme.size())), ec);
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
