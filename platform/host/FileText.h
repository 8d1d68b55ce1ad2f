// A whole file read into memory, or the reason it cannot be, as the system
// gives it ("No such file or directory", "Is a directory", "Permission
// denied"): a folder opens as a stream that reads nothing, so it is refused
// by name.
#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kxhost {

class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws FileReadError with the reason alone when file cannot be opened for
// reading (a folder cannot).
void checkReadable(const std::filesystem::path& file);
// Throws FileReadError with the reason alone; a file of more than maxBytes is
// refused with tooLarge as its reason.
std::string readFileText(const std::filesystem::path& file, uint64_t maxBytes, const std::string& tooLarge);

}  // namespace kxhost
