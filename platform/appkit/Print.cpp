/*
 * Shows a modal window with two buttons and turns the answer into a recorded print job. The
 * buttons send their actions to the panel, which stops the modal run with a response code; run()
 * passes that code to runOperation(), which records a job only for OK. The panel lives for a
 * single operation.
 */
#include "Print.h"

#include "Application.h"
#include "Button.h"
#include "WebView.h"
#include "Window.h"

namespace appkit {

namespace {

class PrintPanel : public Responder {
 public:
  PrintPanel() : window_(std::make_shared<Window>(makeRect(0, 0, 400, 300), "Print")) {
    addAction("print:", &PrintPanel::print);
    addAction("cancel:", &PrintPanel::cancel);
    addButton("print", "print:");
    addButton("cancel", "cancel:");
  }
  long run() {
    // The buttons' actions, print() and cancel(), are sent while this call is running, and their
    // code is what it returns.
    long code = Application::shared().runModalForWindow(*window_);
    window_->close();
    return code;
  }

 private:
  // The identifier also serves as the title, and it is the name by which a ModalScript step finds
  // the button.
  void addButton(const std::string& identifier, const std::string& action) {
    auto button = std::make_shared<Button>();
    button->setIdentifier(identifier);
    button->setTitle(identifier);
    // The button and the action table both refer to the panel by address, which is sound because
    // an Object cannot be copied elsewhere.
    button->setTarget(this);
    button->setAction(action);
    window_->contentView()->addSubview(button);
  }
  void print(Object*) { Application::shared().stopModalWithCode(kModalResponseOK); }
  void cancel(Object*) { Application::shared().stopModalWithCode(kModalResponseCancel); }

  std::shared_ptr<Window> window_;
};

// What a job of the view holds: a web view's page, else the view's identifier.
std::string contentOf(const View& view) {
  // A web view that has no page yet falls through to its identifier, like other views.
  if (auto web = dynamic_cast<const WebView*>(&view); web && web->currentPage())
    return web->currentPage()->isHTMLText ? web->currentPage()->html : web->currentPage()->url;
  return view.identifier();
}

}  // namespace

PrintInfo& PrintInfo::shared() {
  // Never destroyed, for the same reason as the application.
  static auto* info = new PrintInfo;
  return *info;
}

bool PrintOperation::runOperation() {
  PrintPanel panel;
  if (panel.run() != kModalResponseOK) return false;
  // The content is read after the panel has closed, so the job holds what the view shows at that
  // moment.
  Application::shared().recordPrintJob({contentOf(view_), info_.landscape});
  return true;
}

}  // namespace appkit
