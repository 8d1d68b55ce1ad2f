/*
 * Reads a file whole through a system descriptor, and tests a folder by making a file in it, with
 * each system error turned into an exception carrying its text. OpenFile owns the descriptor, so
 * it is closed whether the reading loop returns or throws.
 */
#include "FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kxhost {
namespace {

[[noreturn]] void refuse(int error) { throw FileReadError(std::strerror(error)); }

// A file open for reading; never a folder.
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) refuse(errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) fail(errno);
    // A read-only open of a folder succeeds, so the folder has to be refused here.
    if (S_ISDIR(info.st_mode)) fail(EISDIR);
  }
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  // A constructor that throws gets no destructor call, so the descriptor is closed here. The error
  // comes in by value, so close cannot change it.
  [[noreturn]] void fail(int error) {
    ::close(fd_);
    refuse(error);
  }

  int fd_;
};

}  // namespace

void checkCanMakeFilesIn(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / ".kxhost-write-check";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw FileWriteError(std::strerror(errno));
  ::close(fd);
  ::unlink(probe.c_str());
}

std::string readFileText(const std::filesystem::path& file, uint64_t maxBytes, const std::string& tooLarge) {
  OpenFile in(file);
  std::string text;
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(in.fd(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) refuse(errno);
    if (got == 0) return text;
    // Checked before appending, so text never passes the bound: at maxBytes 10, 8 bytes held and 2
    // read are kept, 8 and 3 throw.
    if (text.size() + uint64_t(got) > maxBytes) throw FileReadError(tooLarge);
    text.append(chunk, size_t(got));
  }
}

}  // namespace kxhost
