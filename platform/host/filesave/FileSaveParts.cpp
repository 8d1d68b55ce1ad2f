/*
 * Opens files under an flock, and writes and flushes them. lockedFile opens the name, waits in
 * lockUntil, then asks stillNamed whether the name still gives that file; if not, its Descriptor
 * closes, which gives the lock up, and the open goes round again. The lock lasts as long as the
 * Descriptor, so a caller must keep it while it works on the file.
 */
#include "FileSaveParts.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace kxhost::filesave {
namespace {

// How long a wait for a lock sleeps between its tries, at first and at most:
// a short save is met at once, a long one costs few tries.
constexpr auto kFirstPause = std::chrono::milliseconds(1);
constexpr auto kLongestPause = std::chrono::milliseconds(50);

// Whether the error says the file system keeps no locks.
bool withoutLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL; }

// 0 once fd holds the lock, else the reason.
int lockUntil(int fd, int kind, Deadline deadline) {
  // The pauses double from 1 to 32 ms, then stay at 50. The first try comes before the clock is
  // read, so a deadline already past still gets one try.
  auto pause = std::chrono::steady_clock::duration(kFirstPause);
  for (;;) {
    if (::flock(fd, kind | LOCK_NB) == 0) return 0;
    const int error = errno;
    if (error == EINTR) continue;
    // Answers as if the lock were held, so the save goes on without one.
    if (withoutLocks(error)) return 0;
    if (error != EWOULDBLOCK) return error;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min<std::chrono::steady_clock::duration>(2 * pause, kLongestPause);
  }
}

}  // namespace

bool stillNamed(int fd, const std::filesystem::path& path) {
  struct stat held {
  }, named{};
  // Device and inode number together tell one file; lstat keeps a link put at the name from
  // passing for the file it leads to.
  return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int flushed(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int folderFlushed(const std::filesystem::path& folder) {
  const Descriptor in(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (in.fd() < 0) return errno;
  return ::fsync(in.fd()) != 0 && errno != EINVAL ? errno : 0;
}

void appendHex(std::string& to, uint64_t value) {
  char digits[kHexDigits];
  // Filled from the right, lowest four bits first: 0x1f gives fourteen zeros, then 1f.
  for (size_t k = kHexDigits; k-- > 0; value >>= 4) digits[k] = "0123456789abcdef"[value & 0xf];
  to.append(digits, kHexDigits);
}

int writtenAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t wrote = ::write(fd, bytes, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    // A write may take only part of the bytes; the next round writes the rest.
    bytes += wrote;
    size -= size_t(wrote);
  }
  return 0;
}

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

// fd_ is emptied first, so the destructor never closes the number again, even after a failed
// close.
int Descriptor::close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

Descriptor lockedFile(const std::filesystem::path& path, int flags, mode_t mode, int kind, Deadline deadline,
                      int& error) {
  for (;;) {
    Descriptor file(::open(path.c_str(), flags | O_CLOEXEC, mode));
    if (file.fd() < 0) {
      error = errno;
      return file;
    }
    if (const int failed = lockUntil(file.fd(), kind, deadline)) {
      error = failed;
      return Descriptor();
    }
    if (stillNamed(file.fd(), path)) return file;
  }
}

bool lockedNow(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EINTR) return withoutLocks(errno);
  }
}

}  // namespace kxhost::filesave
