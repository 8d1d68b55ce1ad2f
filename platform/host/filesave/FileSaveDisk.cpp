/*
 * Flushes files and folders and writes whole buffers, answering errno values as results, with 0
 * for success.
 */
#include "FileSaveDisk.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "FileSaveLock.h"

namespace kxhost::filesave {

int flushed(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int folderFlushed(const std::filesystem::path& folder) {
  const Descriptor in(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (in.fd() < 0) return errno;
  // fsync gives EINVAL where the file system cannot flush a folder, which counts as done.
  return ::fsync(in.fd()) != 0 && errno != EINVAL ? errno : 0;
}

int writtenAll(int fd, const char* bytes, size_t size, Deadline end) {
  while (size > 0) {
    const ssize_t wrote = ::write(fd, bytes, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && errno == EAGAIN) {
      // Once there is room the write is tried again; a wait that fails ends it, with some bytes
      // perhaps written.
      if (const int error = readyBy(fd, POLLOUT, end)) return error;
      continue;
    }
    if (wrote < 0) return errno;
    bytes += wrote;
    size -= size_t(wrote);
  }
  return 0;
}

}  // namespace kxhost::filesave
