/*
 * Loads the nib on the first call to view, which fills view_ through the outlet registered in the
 * constructor. The bundle is not owned and is needed until then.
 */
#include "ViewController.h"

#include "Bundle.h"

namespace appkit {

ViewController::ViewController(std::string nibName, const Bundle* bundle)
    : nibName_(std::move(nibName)), bundle_(bundle) {
  addOwningOutlet("view", view_);
}

ViewController::~ViewController() {
  if (view_) view_->removeFromSuperview();
}

View* ViewController::view() {
  if (!view_) {
    if (!bundle_) throw NibError("no bundle for the nib \"" + nibName_ + "\"");
    try {
      bundle_->loadNib(nibName_, *this);
    } catch (...) {
      // Drops a view connected before the failure, so the next call tries the load again.
      view_.reset();
      throw;
    }
    if (!view_) throw NibError("the nib \"" + nibName_ + "\" has no view");
  }
  return view_.get();
}

}  // namespace appkit
