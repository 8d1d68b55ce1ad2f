// Notifications by name, delivered at once to the observers that asked for
// that name (and, when they named one, that sending object).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Object.h"

namespace appkit {

struct Notification {
  std::string name;
  Object* object;
};

class NotificationCenter {
 public:
  using Handler = std::function<void(const Notification&)>;

  static NotificationCenter& defaultCenter();

  // A null object observes the name whoever posts it.
  void addObserver(const Object& observer, std::string name, const Object* object, Handler handler);
  void removeObserver(const Object& observer);
  // Observers added or removed by a handler take effect for the next post.
  void post(std::string_view name, Object* object);
  size_t observerCount() const { return observers_.size(); }

 private:
  struct Observer {
    uint64_t id;
    const Object* observer;
    std::string name;
    const Object* object;
    Handler handler;
  };
  std::vector<Observer> observers_;
  uint64_t nextId_ = 1;
};

}  // namespace appkit
