// A view controller: owns the view of its nib, loaded the first time the view
// is asked for. Destroying it takes the view out of its superview.
#pragma once
#include <memory>
#include <string>

#include "Responder.h"
#include "View.h"

namespace appkit {

class Bundle;

class ViewController : public Responder {
 public:
  ViewController(std::string nibName, const Bundle* bundle);
  ~ViewController() override;

  // Loads the nib when needed; throws NibError when it cannot.
  View* view();
  bool isViewLoaded() const { return view_ != nullptr; }
  const std::string& nibName() const { return nibName_; }
  const Bundle* nibBundle() const { return bundle_; }

 private:
  std::string nibName_;
  const Bundle* bundle_;
  std::shared_ptr<View> view_;
};

}  // namespace appkit
