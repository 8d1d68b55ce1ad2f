// The things a plug-in registers of one kind, in registration order. A handle
// handed to the plug-in is the address of its entry; every handle coming back
// is looked up before use, so a stale or foreign one is only "not found".
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace kxhost {

template <typename Entry, typename Handle>
class Registry {
 public:
  Handle add(Entry entry) {
    entries_.push_back(std::make_unique<Entry>(std::move(entry)));
    return handleOf(*entries_.back());
  }
  Entry* find(Handle handle) const {
    for (const auto& e : entries_)
      if (handleOf(*e) == handle) return e.get();
    return nullptr;
  }
  // The entry registered under name (entries with a name only).
  Entry* findNamed(const std::string& name) const {
    for (const auto& e : entries_)
      if (e->name == name) return e.get();
    return nullptr;
  }
  static Handle handleOf(const Entry& entry) { return reinterpret_cast<Handle>(const_cast<Entry*>(&entry)); }
  bool remove(Handle handle) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (handleOf(**it) == handle) {
        entries_.erase(it);
        return true;
      }
    return false;
  }
  std::vector<const Entry*> all() const {
    std::vector<const Entry*> out;
    for (const auto& e : entries_) out.push_back(e.get());
    return out;
  }
  std::vector<Entry*> all() {
    std::vector<Entry*> out;
    for (const auto& e : entries_) out.push_back(e.get());
    return out;
  }
  size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace kxhost
