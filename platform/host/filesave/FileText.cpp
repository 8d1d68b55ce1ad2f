#include "FileText.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "FileSaveAnswers.h"
#include "FileSaveLock.h"

namespace kxhost {
namespace {

[[noreturn]] void refuse(int error) { throw FileReadError(std::strerror(error)); }

}  // namespace

// Never a folder: it opens as a stream that reads nothing.
FileChunks::FileChunks(const std::filesystem::path& file) : FileChunks(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}

FileChunks::FileChunks(int fd) : FileChunks(fd, SaveOptions{}.lockWait) {}

FileChunks::FileChunks(int fd, std::chrono::milliseconds stall) : fd_(fd), stall_(stall) {
  if (fd_ < 0) refuse(errno);
  struct stat info {};
  const int error = ::fstat(fd_, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
  if (error) {
    ::close(fd_);
    refuse(error);
  }
  size_ = S_ISREG(info.st_mode) ? uint64_t(info.st_size) : 0;
}

FileChunks::~FileChunks() { ::close(fd_); }

size_t FileChunks::read(char* into, size_t most) {
  for (;;) {
    const ssize_t got = ::read(fd_, into, most);
    if (got >= 0) return size_t(got);
    const int error = errno == EAGAIN ? filesave::readyWithin(fd_, POLLIN, stall_) : errno;
    if (error == ETIMEDOUT)
      throw FileReadError("the pipe's writer stopped writing " + filesave::waitedFor(stall_) + ": nothing is read");
    if (error && error != EINTR) refuse(error);
  }
}

std::string readFileText(const std::filesystem::path& file, uint64_t maxBytes, const std::string& tooLarge) {
  FileChunks in(file);
  return readFileText(in, maxBytes, tooLarge);
}

std::string readFileText(FileChunks& in, uint64_t maxBytes, const std::string& tooLarge) {
  std::string text;
  char chunk[65536];
  while (const size_t got = in.read(chunk, sizeof chunk)) {
    if (text.size() + uint64_t(got) > maxBytes) throw FileReadError(tooLarge);
    text.append(chunk, got);
  }
  return text;
}

}  // namespace kxhost
