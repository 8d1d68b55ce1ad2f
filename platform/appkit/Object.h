// The root of the toolkit's objects: whatever can be an outlet, send an action
// or observe a notification. Objects are not copied; a destroyed object stops
// observing notifications by itself.
#pragma once

namespace appkit {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();
};

}  // namespace appkit
