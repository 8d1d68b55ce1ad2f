// What the save of a file, its journal, its sign and its open share: a
// descriptor that closes once; a lock on the file a name gives, taken only
// while that name still gives that file, so that two saves of one file never
// write it at once; the flushes; a file's identity; the check, the random
// tokens and the digits that journals and names carry. Used by the save's own
// files alone, and by the home's write check for its fresh names.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// The locks of one save or open: how long they wait, and whether one met a
// file system that keeps none, which the save then says once.
struct Locking {
  Deadline deadline;
  bool withoutLocks = false;
};

// The file path names, never through a link (the caller has followed them),
// opened with flags and locked (LOCK_SH, or LOCK_EX on a descriptor open for
// writing), once the lock is taken while the name still gives the file
// opened: a save that replaced or removed it in the meantime sends the open
// round again, until the deadline. A lock still held at the deadline answers
// EWOULDBLOCK. An invalid descriptor, error set, when the file cannot be
// opened (ELOOP where a link is at the name; ENOENT where a pipe or a device
// is, which is never waited on, so that a save or an open goes round again
// and meets it as what it is).
Descriptor lockedFile(const std::filesystem::path& path, int flags, int kind, Locking& locking, int& error);

// fd, opened without waiting (O_NONBLOCK), made to wait in its reads and
// writes as a plain open's descriptor does: 0, or the reason.
int madeBlocking(int fd);

// The exclusive lock of a file open for writing, taken at once where nobody
// else holds it: a file a running save still holds is no leftover.
bool lockedNow(int fd, Locking& locking);

// Whether the file (as fstat or lstat gives it) is a regular file of one link
// that this user made and nobody else may open: a file a save of this user's
// made for itself, and may trust.
bool ownPrivateFile(const struct stat& info);

// What tells a file from a later one that takes its number: its device,
// number and, where the file system keeps them, its birth time and the
// generation the file system gave the number.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t number = 0;
  int64_t bornSeconds = 0;
  uint32_t bornNanoseconds = 0;
  bool born = false;
  uint64_t generation = 0;
  bool generationKept = false;
  bool operator==(const FileIdentity&) const = default;
};
// 0, or the reason.
int identityOf(int fd, FileIdentity& identity);

// bytes random bytes as hexadecimal digits, from the system's source.
std::string randomHex(size_t bytes);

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
// kHexDigits hexadecimal digits of text at at, or nothing.
std::optional<uint64_t> hexAt(std::string_view text, size_t at);

}  // namespace kxhost::filesave
