// An object that takes part in event handling and that a nib connects by name:
// its actions (methods that take the sender) and its outlets (members that
// point at objects of the nib) are registered under the names the nib uses.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Event.h"
#include "Object.h"

namespace appkit {

class Responder : public Object {
 public:
  bool respondsToAction(std::string_view action) const { return actions_.contains(action); }
  // Runs the action with the sender; false when there is no action of that name.
  bool performAction(std::string_view action, Object* sender);
  bool hasOutlet(std::string_view name) const { return outlets_.contains(name); }
  // False when there is no outlet of that name or the object is not of its kind.
  bool connectOutlet(std::string_view name, Object* object);

  virtual bool acceptsFirstResponder() const { return false; }
  virtual bool becomeFirstResponder() { return true; }
  virtual bool resignFirstResponder() { return true; }
  virtual void keyDown(const Event&) {}
  virtual void keyUp(const Event&) {}
  virtual void mouseDown(const Event&) {}
  // Sent to each object of a nib, and to its owner last, once everything is connected.
  virtual void awakeFromNib() {}

 protected:
  // The sender reaches the method as Sender* (null when it is of another kind).
  void addAction(std::string name, std::function<void(Object* sender)> action) {
    actions_[std::move(name)] = std::move(action);
  }
  template <class C, class Sender>
  void addAction(std::string name, void (C::*method)(Sender*)) {
    addAction(std::move(name),
              [this, method](Object* sender) { (static_cast<C*>(this)->*method)(dynamic_cast<Sender*>(sender)); });
  }
  template <class T>
  void addOutlet(std::string name, T*& slot) {
    outlets_[std::move(name)] = [&slot](Object* object) {
      T* typed = dynamic_cast<T*>(object);
      if (object && !typed) return false;
      slot = typed;
      return true;
    };
  }
  // An outlet that keeps the object alive (a nib's top-level view or window).
  template <class T>
  void addOwningOutlet(std::string name, std::shared_ptr<T>& slot) {
    outlets_[std::move(name)] = [&slot](Object* object) {
      T* typed = dynamic_cast<T*>(object);
      if (!typed) return false;
      slot = std::static_pointer_cast<T>(typed->shared_from_this());
      return true;
    };
  }

 private:
  std::map<std::string, std::function<void(Object*)>, std::less<>> actions_;
  std::map<std::string, std::function<bool(Object*)>, std::less<>> outlets_;
};

}  // namespace appkit
