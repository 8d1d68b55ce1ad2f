/*
 * Loads the window lazily from its nib: loadNib fills the "window" outlet registered in the
 * constructor, and window() then links the two and calls windowDidLoad once per load.
 */
#include "WindowController.h"

#include "Bundle.h"

namespace appkit {

WindowController::WindowController(std::string nibName, const Bundle* bundle)
    : nibName_(std::move(nibName)), bundle_(bundle) {
  addOwningOutlet("window", window_);
}

WindowController::~WindowController() {
  if (window_) window_->setWindowController(nullptr);
}

Window* WindowController::window() {
  if (!window_) {
    if (!bundle_) throw NibError("no bundle for the nib \"" + nibName_ + "\"");
    try {
      bundle_->loadNib(nibName_, *this);
    } catch (...) {
      // A window from a failed load is dropped, so the next call tries again.
      window_.reset();
      throw;
    }
    if (!window_) throw NibError("the nib \"" + nibName_ + "\" has no window");
    window_->setWindowController(this);
    windowDidLoad();
  }
  return window_.get();
}

void WindowController::close() {
  if (window_) window_->close();
}

}  // namespace appkit
