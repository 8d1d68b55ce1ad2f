// Nibs built in code. A builder makes the nib's objects: one top-level view
// (connected to the owner's outlet "view") or window (outlet "window"), and
// views inside it; a view given an outlet name takes it as its identifier and
// is connected to the owner's outlet of that name, and a control given an
// action sends it to the owner. finish() connects everything by name, failing
// with NibError when the owner lacks an outlet or an action, then sends
// awakeFromNib to every object in the order made, the owner last.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Control.h"
#include "View.h"
#include "Window.h"

namespace appkit {

class NibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct NibContents {
  std::shared_ptr<View> view;
  std::shared_ptr<Window> window;
};

class NibBuilder {
 public:
  explicit NibBuilder(Responder& owner) : owner_(owner) {}

  View& view(Rect frame);
  // Controls of a window go into its content view.
  Window& window(Rect frame, std::string title);
  template <class T>
  T& add(View& parent, Rect frame, std::string outlet = {}) {
    auto view = std::make_shared<T>();
    view->setFrame(frame);
    parent.addSubview(view);
    objects_.push_back(view.get());
    if (!outlet.empty()) {
      view->setIdentifier(outlet);
      outlets_.emplace_back(std::move(outlet), view.get());
    }
    return *view;
  }
  template <class T>
  T& add(View& parent, Rect frame, std::string outlet, std::string action) {
    T& control = add<T>(parent, frame, std::move(outlet));
    connectAction(control, std::move(action));
    return control;
  }
  void connectAction(Control& control, std::string action) { actions_.emplace_back(&control, std::move(action)); }
  void connectOutlet(std::string name, Object& object) { outlets_.emplace_back(std::move(name), &object); }

  NibContents finish();

 private:
  Responder& owner_;
  NibContents contents_;
  std::vector<Responder*> objects_;
  std::vector<std::pair<std::string, Object*>> outlets_;
  std::vector<std::pair<Control*, std::string>> actions_;
};

using NibBuild = std::function<void(NibBuilder&)>;

}  // namespace appkit
