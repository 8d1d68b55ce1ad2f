#include "FileSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace kxhost {
namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

SaveAnswer failed(int error) {
  const bool notFound = error == ENOENT || error == ENOTDIR || error == EISDIR;
  return {notFound ? kFileNotFoundErr : kIOErr, std::strerror(error)};
}

// A descriptor closed once, when asked (its error answered) or when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }
  int close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

 private:
  int fd_;
};

// The file a save writes: the one named, or the one its links name in the
// end; 0, or the reason it cannot be found.
int throughLinks(fs::path& file) {
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    if (links == kMaxLinks) return ELOOP;
    std::error_code error;
    const fs::path target = fs::read_symlink(file, error);
    if (error) return error.value();
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

bool writeAll(int fd, std::string_view chunk, int& error) {
  while (!chunk.empty()) {
    const ssize_t wrote = ::write(fd, chunk.data(), chunk.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) {
      error = errno;
      return false;
    }
    chunk.remove_prefix(size_t(wrote));
  }
  return true;
}

SaveAnswer written(int fd, const std::function<void(TextOut&)>& write, uint64_t maxBytes, std::string_view tooLarge) {
  int error = 0;
  off_t offset = 0;
  TextOut out(
      [fd, &error, &offset](std::string_view chunk) {
        if (!writeAll(fd, chunk, error)) return false;
        // The disk starts on each chunk as it is written, so that the flush at
        // the end has little left to wait for; where it cannot, the flush does
        // it all and answers any failure.
        ::sync_file_range(fd, offset, off_t(chunk.size()), SYNC_FILE_RANGE_WRITE);
        offset += off_t(chunk.size());
        return true;
      },
      maxBytes);
  write(out);
  if (out.finish()) return {};
  if (error) return failed(error);
  return {kIOErr, std::string(tooLarge) + " (it reached " + std::to_string(out.bytesPastBound()) +
                      " bytes, past the bound of " + std::to_string(maxBytes) + ")"};
}

// What a file made by a plain open gets.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

SaveAnswer writtenInPlace(const fs::path& file, const std::function<void(TextOut&)>& write, uint64_t maxBytes,
                          std::string_view tooLarge) {
  Descriptor out(::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (out.fd() < 0) return failed(errno);
  SaveAnswer answer = written(out.fd(), write, maxBytes, tooLarge);
  if (const int error = out.close(); error && !answer.err) return failed(error);
  return answer;
}

// The new file whole on the disk: written, given its permissions, flushed.
SaveAnswer writtenWhole(Descriptor& out, mode_t mode, const std::function<void(TextOut&)>& write, uint64_t maxBytes,
                        std::string_view tooLarge, Durability durability) {
  SaveAnswer answer = written(out.fd(), write, maxBytes, tooLarge);
  if (answer.err) return answer;
  if (::fchmod(out.fd(), mode) != 0 || (durability == Durability::flushed && ::fsync(out.fd()) != 0))
    return failed(errno);
  if (const int error = out.close()) return failed(error);
  return {};
}

// The rename itself on the disk. A file system that keeps no such record
// answers EINVAL, and there is nothing to flush.
SaveAnswer folderFlushed(const fs::path& folder) {
  Descriptor in(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (in.fd() < 0) return failed(errno);
  if (::fsync(in.fd()) != 0 && errno != EINVAL) return failed(errno);
  return {};
}

}  // namespace

SaveAnswer saveFile(const fs::path& named, const std::function<void(TextOut&)>& write, uint64_t maxBytes,
                    std::string_view tooLarge, Durability durability) {
  fs::path file = named;
  if (const int error = throughLinks(file)) return failed(error);
  struct stat earlier {};
  const bool exists = ::stat(file.c_str(), &earlier) == 0;
  if (exists && S_ISDIR(earlier.st_mode)) return failed(EISDIR);
  if (exists && !S_ISREG(earlier.st_mode)) return writtenInPlace(file, write, maxBytes, tooLarge);
  if (exists && ::access(file.c_str(), W_OK) != 0) return failed(errno);

  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string made = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  Descriptor out(::mkostemp(made.data(), O_CLOEXEC));
  if (out.fd() < 0) return failed(errno);
  const mode_t mode = exists ? earlier.st_mode & 07777 : newFileMode();
  SaveAnswer answer = writtenWhole(out, mode, write, maxBytes, tooLarge, durability);
  if (!answer.err && ::rename(made.c_str(), file.c_str()) != 0) answer = failed(errno);
  if (answer.err) {
    ::unlink(made.c_str());
    return answer;
  }
  return durability == Durability::flushed ? folderFlushed(folder) : SaveAnswer{};
}

}  // namespace kxhost
