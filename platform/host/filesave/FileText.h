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
#include <string>
#include <string_view>

#include "FileErrors.h"
#include "FileSaveKinds.h"
#include "FileSaveLock.h"

namespace kxhost {

// A file read a chunk at a time, for a reader that never holds it whole.
// Throws FileReadError with the reason alone, as readFileText does.
class FileChunks {
 public:
  // A file open to be read, closed with this (a folder is refused). A pipe or
  // a device (opened without waiting) is read until the bound ends, however
  // little or much comes at a time, and refused past it: the lock's wait of a
  // save from now by default.
  explicit FileChunks(int fd);
  FileChunks(int fd, const filesave::Bound& bound);
  ~FileChunks();
  FileChunks(const FileChunks&) = delete;
  FileChunks& operator=(const FileChunks&) = delete;

  // The size the system gave when the file was opened (0 for a pipe).
  uint64_t size() const { return size_; }
  // Up to most bytes; 0 at the end of the file.
  size_t read(char* into, size_t most);

 private:
  int fd_;
  filesave::Bound bound_;
  // A pipe or a device, read within the bound.
  bool bounded_ = false;
  bool pipe_ = false;
  uint64_t size_ = 0;
};

// Throws FileReadError with the reason alone; a file of more than maxBytes is
// refused with tooLarge as its reason. The file is reached and read as it is
// (FileSaveSpecialFiles.h: openedToRead), all within wait.
std::string readFileText(const std::filesystem::path& file, uint64_t maxBytes, const std::string& tooLarge,
                         std::chrono::milliseconds wait = SaveOptions{}.lockWait);
// The same for a file already open, read to its end.
std::string readFileText(FileChunks& in, uint64_t maxBytes, const std::string& tooLarge);

// Whether the regular file open at fd holds bytes anywhere or, with atEnd,
// as its last; read with pread, its offset kept. Nothing where it cannot be
// read.
std::optional<bool> fileHolds(int fd, std::string_view bytes, bool atEnd);

}  // namespace kxhost
