// A window controller: owns the window of its nib, loaded the first time the
// window is asked for, after which windowDidLoad runs.
#pragma once
#include <memory>
#include <string>

#include "Responder.h"
#include "Window.h"

namespace appkit {

class Bundle;

class WindowController : public Responder {
 public:
  WindowController(std::string nibName, const Bundle* bundle);
  ~WindowController() override;

  // Loads the nib when needed; throws NibError when it cannot.
  Window* window();
  bool isWindowLoaded() const { return window_ != nullptr; }
  void close();

 protected:
  virtual void windowDidLoad() {}

 private:
  std::string nibName_;
  const Bundle* bundle_;
  std::shared_ptr<Window> window_;
};

}  // namespace appkit
