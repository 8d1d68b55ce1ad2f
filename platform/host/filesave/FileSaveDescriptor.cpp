/*
 * Keeps one owner for each descriptor, with -1 for none held.
 */
#include "FileSaveDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace kxhost::filesave {

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

// fd_ is -1 before the system answers, so a failed close is not repeated by the destructor.
int Descriptor::close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

}  // namespace kxhost::filesave
