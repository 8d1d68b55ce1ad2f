// A whole file read into memory, or whether files can be made in a folder,
// or the reason it cannot be, as the system gives it ("No such file or
// directory", "Is a directory", "Permission denied"): a folder opens as a
// stream that reads nothing, so it is refused by name.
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

class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws FileReadError with the reason alone; a file of more than maxBytes is
// refused with tooLarge as its reason.
std::string readFileText(const std::filesystem::path& file, uint64_t maxBytes, const std::string& tooLarge);
// Throws FileWriteError with the reason alone when no new file can be made in
// folder; the file made to find out is removed.
void checkCanMakeFilesIn(const std::filesystem::path& folder);

}  // namespace kxhost
