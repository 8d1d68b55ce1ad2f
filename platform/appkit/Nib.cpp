/*
 * Makes a nib's top-level objects, notes by name what is to be connected, and does the connecting
 * in finish(). The owner must have registered its outlets and actions by then, since both are
 * looked up there.
 */
#include "Nib.h"

namespace appkit {

View& NibBuilder::view(Rect frame) {
  contents_.view = std::make_shared<View>();
  contents_.view->setFrame(frame);
  objects_.push_back(contents_.view.get());
  outlets_.emplace_back("view", contents_.view.get());
  return *contents_.view;
}

Window& NibBuilder::window(Rect frame, std::string title) {
  contents_.window = std::make_shared<Window>(frame, std::move(title));
  objects_.push_back(contents_.window.get());
  outlets_.emplace_back("window", contents_.window.get());
  return *contents_.window;
}

NibContents NibBuilder::finish() {
  // A failure throws midway, and the outlets connected before it stay connected.
  for (const auto& [name, object] : outlets_)
    if (!owner_.connectOutlet(name, object))
      throw NibError("the nib's owner has no outlet \"" + name + "\" of that kind");
  for (const auto& [control, action] : actions_) {
    if (!owner_.respondsToAction(action)) throw NibError("the nib's owner has no action \"" + action + "\"");
    control->setTarget(&owner_);
    control->setAction(action);
  }
  // Comes after all connecting, so that awakeFromNib can use the outlets.
  for (Responder* object : objects_) object->awakeFromNib();
  owner_.awakeFromNib();
  // Moves the top-level objects out of the builder, so finish() is meant to be called once.
  return std::move(contents_);
}

}  // namespace appkit
