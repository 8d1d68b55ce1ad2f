// A whole file read into memory, or whether files can be made in a folder,
// or the reason it cannot be, as the system gives it ("No such file or
// directory", "Is a directory", "Permission denied"): a folder opens as a
// stream that reads nothing, so it is refused by name.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kxhost {

class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file read a chunk at a time, for a reader that never holds it whole.
// Throws FileReadError with the reason alone, as readFileText does.
class FileChunks {
 public:
  explicit FileChunks(const std::filesystem::path& file);
  // A file open to be read, closed with this (a folder is refused). Where it
  // was opened without waiting (a pipe), a read that finds nothing waits at
  // most stall for its writer, the lock's wait of a save by default.
  explicit FileChunks(int fd);
  FileChunks(int fd, std::chrono::milliseconds stall);
  ~FileChunks();
  FileChunks(const FileChunks&) = delete;
  FileChunks& operator=(const FileChunks&) = delete;

  // The size the system gave when the file was opened (0 for a pipe).
  uint64_t size() const { return size_; }
  // Up to most bytes; 0 at the end of the file.
  size_t read(char* into, size_t most);

 private:
  int fd_;
  std::chrono::milliseconds stall_;
  uint64_t size_ = 0;
};

// Throws FileReadError with the reason alone; a file of more than maxBytes is
// refused with tooLarge as its reason.
std::string readFileText(const std::filesystem::path& file, uint64_t maxBytes, const std::string& tooLarge);
// The same for a file already open, read to its end.
std::string readFileText(FileChunks& in, uint64_t maxBytes, const std::string& tooLarge);

// Whether the regular file open at fd holds bytes anywhere or, with atEnd,
// as its last; read with pread, its offset kept. Nothing where it cannot be
// read.
std::optional<bool> fileHolds(int fd, std::string_view bytes, bool atEnd);

}  // namespace kxhost
