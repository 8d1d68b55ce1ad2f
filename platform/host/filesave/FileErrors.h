// What a read or a write of a file throws: the reason a person reads, as
// the system gives it or as the reader words it.
#pragma once
#include <stdexcept>

namespace kxhost {

class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kxhost
