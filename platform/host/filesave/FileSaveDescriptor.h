// A descriptor the save's own files hold, closed once. Used by the save's own
// files, and by the readers of what an open gave.
#pragma once
#include <utility>

namespace kxhost::filesave {

// A descriptor closed once, when asked (its error answered) or when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  // 0, or the reason the system gives.
  int close();

 private:
  int fd_;
};

}  // namespace kxhost::filesave
