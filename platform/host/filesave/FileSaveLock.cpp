#include "FileSaveLock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "FileSaveKinds.h"
#include "FileSaveLinks.h"
#include "system/BoundedLock.h"

namespace kxhost::filesave {
namespace {

// The lock asked for at once: 0, or the reason.
int lockNow(int fd, int kind) {
  if (fileSystemWithout.locks) return ENOLCK;
  for (;;) {
    if (::flock(fd, kind | LOCK_NB) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

// Whether the error says the file system keeps no locks: the lock is taken
// as held, and the save says so.
bool withoutLocks(int error, Locking& locking) {
  const bool without = kxsystem::keepsNoLocks(error);
  locking.withoutLocks = locking.withoutLocks || without;
  return without;
}

// 0 once fd holds the lock, else the reason.
int lockUntil(int fd, int kind, Locking& locking) {
  const int error = fileSystemWithout.locks ? ENOLCK : kxsystem::lockedBy(fd, kind, locking.deadline);
  return withoutLocks(error, locking) ? 0 : error;
}

// 0 where fd's file is a file or a folder (whose reader refuses it); else the
// reason, ENOENT for a pipe or a device standing where no file is any more.
int notAFile(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode) ? 0 : ENOENT;
}

}  // namespace

bool stillNamed(int fd, const std::filesystem::path& path) {
  struct stat held {
  }, named{};
  return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int madeBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? 0 : errno;
}

Bound boundFrom(std::chrono::milliseconds length) { return {std::chrono::steady_clock::now() + length, length}; }

int readyBy(int fd, short events, Deadline end) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd ready{fd, events, 0};
    const int found = ::poll(&ready, 1, int(std::clamp<int64_t>(left.count(), 0, std::numeric_limits<int>::max())));
    if (found > 0) return 0;
    if (found == 0 && left.count() <= std::numeric_limits<int>::max()) return ETIMEDOUT;
    if (found < 0 && errno != EINTR) return errno;
  }
}

Descriptor lockedFile(const std::filesystem::path& path, int flags, int kind, Locking& locking, int& error) {
  for (;;) {
    // A pipe put at the name since it was looked at opens at once, or not at
    // all for writing where nothing reads it (ENXIO), and is let go.
    Descriptor file(::open(path.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.fd() < 0) {
      error = errno == ENXIO ? ENOENT : errno;
      return file;
    }
    int unfit = notAFile(file.fd());
    if (!unfit) unfit = trustedOpened(file.fd(), path, locking.refused);
    if (!unfit && (flags & O_NONBLOCK) == 0) unfit = madeBlocking(file.fd());
    if (unfit) {
      error = unfit;
      return Descriptor();
    }
    if (const int failed = lockUntil(file.fd(), kind, locking)) {
      error = failed;
      return Descriptor();
    }
    if (stillNamed(file.fd(), path)) return file;
    if (std::chrono::steady_clock::now() >= locking.deadline) {
      error = EWOULDBLOCK;
      return Descriptor();
    }
  }
}

bool lockedNow(int fd, Locking& locking) {
  const int error = lockNow(fd, LOCK_EX);
  return error == 0 || withoutLocks(error, locking);
}

}  // namespace kxhost::filesave
