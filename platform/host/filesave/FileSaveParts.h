// What the save of a file, its journal and its open share: a descriptor that
// closes once; a lock on the file a name gives, taken only while that name
// still gives that file, so that two saves of one file never write it at
// once; the flushes; the check and the digits that journals and cut names
// carry. Used by FileSave.cpp and FileSaveJournal.cpp alone.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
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

using Deadline = std::chrono::steady_clock::time_point;

// The file path names, opened with flags (and mode, where they make it) and
// locked (LOCK_SH or LOCK_EX), once the lock is taken while the name still
// gives the file opened: a save that replaced or removed it in the meantime
// sends the open round again. A lock that is still held at deadline answers
// EWOULDBLOCK; a file system without locks is opened all the same. An invalid
// descriptor, error set, when the file cannot be opened.
Descriptor lockedFile(const std::filesystem::path& path, int flags, mode_t mode, int kind, Deadline deadline,
                      int& error);

// The lock of a file nobody else holds, or false at once: a file a running
// save still holds is no leftover.
bool lockedNow(int fd);

// Whether fd's file is still there under path.
bool stillNamed(int fd, const std::filesystem::path& path);

// The disk holds what was written to fd: 0, or the reason it does not.
int flushed(int fd);
// The folder's names on the disk: 0, or the reason. A file system that keeps
// no such record has nothing to flush.
int folderFlushed(const std::filesystem::path& folder);

// Every byte written to fd at its offset: 0, or the reason.
int writtenAll(int fd, const char* bytes, size_t size);

// FNV-1a over 64 bits: a journal cut short, or filled with what a crash left,
// does not pass for whole, and two long names with one start keep apart.
class BytesCheck {
 public:
  void add(const char* bytes, size_t size) {
    for (size_t k = 0; k < size; ++k) value_ = (value_ ^ static_cast<unsigned char>(bytes[k])) * 0x100000001b3ULL;
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ULL;
};

inline constexpr size_t kHexDigits = 16;
// value as kHexDigits hexadecimal digits.
void appendHex(std::string& to, uint64_t value);

}  // namespace kxhost::filesave
