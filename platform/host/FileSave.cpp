#include "FileSave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <utility>

namespace kxhost {
namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;
// What mkstemp makes unique, at the end of the names a save makes.
constexpr std::string_view kUniqueTail = "XXXXXX";
// Between the file's name and the tail: the new file's, the earlier bytes'.
constexpr std::string_view kNewFileMark = ".";
constexpr std::string_view kAsideMark = ".earlier-";
constexpr size_t kCopyBytes = size_t(1) << 16;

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

// The disk holds what was written to fd: 0, or the reason it does not.
int flushed(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

// The folder's names on the disk. A file system that keeps no such record
// answers EINVAL, and there is nothing to flush.
int folderFlushed(const fs::path& folder) {
  Descriptor in(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (in.fd() < 0) return errno;
  return ::fsync(in.fd()) != 0 && errno != EINVAL ? errno : 0;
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

SaveAnswer written(int fd, const std::function<void(TextOut&)>& write, const SaveOptions& options) {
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
      options.maxBytes);
  write(out);
  if (out.finish()) return {};
  if (error) return failed(error);
  return {kIOErr, std::string(options.tooLarge) + " (it reached " + std::to_string(out.bytesPastBound()) +
                      " bytes, past the bound of " + std::to_string(options.maxBytes) + ")"};
}

// What a file made by a plain open gets.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The template of a name a save makes in folder for the file named name:
// ".NAME" + mark + kUniqueTail, NAME cut at a character's start where the
// whole would pass the folder's bound on a name.
std::string madeName(const fs::path& folder, const std::string& name, std::string_view mark) {
  long bound = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (bound <= 0) bound = NAME_MAX;
  const size_t added = 1 + mark.size() + kUniqueTail.size();
  const size_t room = size_t(bound) > added ? size_t(bound) - added : 0;
  size_t kept = std::min(name.size(), room);
  while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  std::string made;
  made.reserve(kept + added);
  made += '.';
  made.append(name, 0, kept);
  made += mark;
  made += kUniqueTail;
  return made;
}

bool madeUnique(std::string_view name, std::string_view pattern) {
  const std::string_view stem = pattern.substr(0, pattern.size() - kUniqueTail.size());
  return name.size() == pattern.size() && name.starts_with(stem) &&
         std::all_of(name.end() - kUniqueTail.size(), name.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The new files of earlier saves of this file that were killed: each one no
// save holds locked is removed. A folder that cannot be listed keeps them.
void removeKilledSaves(const fs::path& folder, const std::string& pattern) {
  DIR* const dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!madeUnique(entry->d_name, pattern)) continue;
    const Descriptor left(::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (left.fd() >= 0 && ::flock(left.fd(), LOCK_EX | LOCK_NB) == 0 && ::fstat(left.fd(), &info) == 0 &&
        S_ISREG(info.st_mode))
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// A new file from the template path (made the file's name), for this save
// alone, locked while the save writes it so that no other save takes it for
// a killed one's; -1, errno set, when it cannot be made.
int madeLocked(std::string& path) {
  for (;;) {
    std::string made = path;
    const int fd = ::mkostemp(made.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    // A file system without locks saves all the same.
    struct stat info {};
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &info) != 0 || info.st_nlink > 0) {
      path = std::move(made);
      return fd;
    }
    // Another save removed it before the lock was taken: made anew.
    ::close(fd);
  }
}

// The new file given the earlier one's owner and group where it was made
// with others; false where the system refuses it.
bool givenOwner(int fd, const struct stat& earlier) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  return (made.st_uid == earlier.st_uid && made.st_gid == earlier.st_gid) ||
         ::fchown(fd, earlier.st_uid, earlier.st_gid) == 0;
}

SaveAnswer writtenInPlace(const fs::path& file, const std::function<void(TextOut&)>& write,
                          const SaveOptions& options) {
  Descriptor out(::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (out.fd() < 0) return failed(errno);
  SaveAnswer answer = written(out.fd(), write, options);
  if (const int error = out.close(); error && !answer.err) return failed(error);
  return answer;
}

// Every byte from the start of from written over to, flushed as the save's
// durability asks: 0, or the reason.
int copiedOver(int from, int to, Durability durability) {
  if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0 || ::ftruncate(to, 0) != 0) return errno;
  std::string buffer(kCopyBytes, '\0');
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return durability == Durability::flushed ? flushed(to) : 0;
    int error = 0;
    if (!writeAll(to, std::string_view(buffer.data(), size_t(got)), error)) return error;
  }
}

// A copy of the earlier bytes, beside the file or, where its folder cannot be
// written, in the aside folder; path made its name. -1, errno set, when no
// copy could be made.
int madeAside(const fs::path& folder, const std::string& name, const fs::path& asideFolder, std::string& path) {
  path = (folder / madeName(folder, name, kAsideMark)).string();
  const int beside = ::mkostemp(path.data(), O_CLOEXEC);
  if (beside >= 0 || errno != EACCES || asideFolder.empty()) return beside;
  std::error_code error;
  fs::create_directories(asideFolder, error);
  path = (asideFolder / madeName(asideFolder, name, kAsideMark)).string();
  return ::mkostemp(path.data(), O_CLOEXEC);
}

// The file written in place, its earlier bytes on the disk aside first and
// put back when the write fails.
SaveAnswer writtenOverEarlier(const fs::path& file, const fs::path& folder, const std::function<void(TextOut&)>& write,
                              const SaveOptions& options) {
  Descriptor target(::open(file.c_str(), O_RDWR | O_CLOEXEC));
  if (target.fd() < 0) return failed(errno);
  std::string asidePath;
  const Descriptor aside(madeAside(folder, file.filename().string(), options.asideFolder, asidePath));
  if (aside.fd() < 0) return failed(errno);
  if (const int error = copiedOver(target.fd(), aside.fd(), options.durability)) {
    ::unlink(asidePath.c_str());
    return failed(error);
  }
  // A folder that cannot be opened keeps the copy's name as the system does.
  if (options.durability == Durability::flushed)
    static_cast<void>(folderFlushed(fs::path(asidePath).parent_path()));

  SaveAnswer answer;
  if (::ftruncate(target.fd(), 0) != 0 || ::lseek(target.fd(), 0, SEEK_SET) < 0)
    answer = failed(errno);
  else
    answer = written(target.fd(), write, options);
  if (!answer.err && options.durability == Durability::flushed)
    if (const int error = flushed(target.fd())) answer = failed(error);
  if (!answer.err)
    if (const int error = target.close()) answer = failed(error);
  if (!answer.err) {
    ::unlink(asidePath.c_str());
    return answer;
  }
  // Anew: the descriptor written may be the one whose close failed.
  const Descriptor back(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
  if (const int error = back.fd() < 0 ? errno : copiedOver(aside.fd(), back.fd(), options.durability)) {
    answer.reason += "; the earlier file could not be put back (" + std::string(std::strerror(error)) +
                     "): its bytes are in '" + asidePath + "'";
    return answer;
  }
  ::unlink(asidePath.c_str());
  answer.reason += "; the earlier file is put back";
  return answer;
}

// The new file, locked and given the earlier one's owner, written whole and
// renamed over the file.
SaveAnswer replaced(Descriptor& out, const std::string& made, const fs::path& named, const fs::path& file,
                    const fs::path& folder, mode_t mode, const std::function<void(TextOut&)>& write,
                    const SaveOptions& options) {
  // The lock lives while a descriptor of the file does: until it has its name.
  const Descriptor lock(::dup(out.fd()));
  SaveAnswer answer = written(out.fd(), write, options);
  if (!answer.err && ::fchmod(out.fd(), mode) != 0) answer = failed(errno);
  if (!answer.err && options.durability == Durability::flushed)
    if (const int error = flushed(out.fd())) answer = failed(error);
  if (!answer.err)
    if (const int error = out.close()) answer = failed(error);
  if (!answer.err && ::rename(made.c_str(), file.c_str()) != 0) answer = failed(errno);
  if (answer.err) {
    ::unlink(made.c_str());
    return answer;
  }
  if (options.durability == Durability::unflushed) return answer;
  if (const int error = folderFlushed(folder))
    answer.warning =
        "'" + named.string() + "' is saved, but its folder could not be flushed to the disk: " + std::strerror(error);
  return answer;
}

}  // namespace

SaveAnswer saveFile(const fs::path& named, const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  fs::path file = named;
  if (const int error = throughLinks(file)) return failed(error);
  struct stat earlier {};
  const bool exists = ::stat(file.c_str(), &earlier) == 0;
  if (exists && S_ISDIR(earlier.st_mode)) return failed(EISDIR);
  if (exists && !S_ISREG(earlier.st_mode)) return writtenInPlace(file, write, options);
  if (exists && ::access(file.c_str(), W_OK) != 0) return failed(errno);

  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string made = madeName(folder, file.filename().string(), kNewFileMark);
  removeKilledSaves(folder, made);
  if (exists && earlier.st_nlink > 1) return writtenOverEarlier(file, folder, write, options);
  made = (folder / made).string();
  Descriptor out(madeLocked(made));
  if (out.fd() < 0) {
    const int error = errno;
    return exists && error == EACCES ? writtenOverEarlier(file, folder, write, options) : failed(error);
  }
  if (exists && !givenOwner(out.fd(), earlier)) {
    ::unlink(made.c_str());
    return writtenOverEarlier(file, folder, write, options);
  }
  return replaced(out, made, named, file, folder, exists ? earlier.st_mode & 07777 : newFileMode(), write, options);
}

}  // namespace kxhost
