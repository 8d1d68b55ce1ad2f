/*
 * Keeps one list of registrations and calls matching handlers synchronously, in the order they
 * were added. Handlers may add or remove observers during a post, so post() works from ids and not
 * from positions in the list.
 */
#include "NotificationCenter.h"

#include <algorithm>

namespace appkit {

// Never destroyed: objects that outlive static destruction still unregister.
NotificationCenter& NotificationCenter::defaultCenter() {
  static NotificationCenter* center = new NotificationCenter;
  return *center;
}

void NotificationCenter::addObserver(const Object& observer, std::string name, const Object* object, Handler handler) {
  // Ids are not reused, so a new registration cannot be mistaken for one removed during a post.
  observers_.push_back({nextId_++, &observer, std::move(name), object, std::move(handler)});
}

void NotificationCenter::removeObserver(const Object& observer) {
  // Drops all registrations of this observer, whatever their name or object.
  std::erase_if(observers_, [&](const Observer& o) { return o.observer == &observer; });
}

void NotificationCenter::post(std::string_view name, Object* object) {
  std::vector<uint64_t> targets;
  for (const Observer& o : observers_)
    if (o.name == name && (!o.object || o.object == object)) targets.push_back(o.id);
  Notification notification{std::string(name), object};
  for (uint64_t id : targets) {
    auto it = std::find_if(observers_.begin(), observers_.end(), [&](const Observer& o) { return o.id == id; });
    if (it == observers_.end()) continue;  // removed by an earlier handler
    // Runs a copy, since a handler that removes its own observer would otherwise destroy the
    // function being run.
    Handler handler = it->handler;
    handler(notification);
  }
}

}  // namespace appkit
