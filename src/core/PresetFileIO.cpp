#include "PresetFileIO.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <utility>

#include "system/BoundedLock.h"
#include "system/WriteAccess.h"

PresetFileWriteFunction presetFileWrite = [](const void* bytes, size_t size, std::FILE* file) {
  return std::fwrite(bytes, 1, size, file);
};

bool writePresetBytes(std::FILE* file, const void* bytes, size_t size) {
  return size == 0 || presetFileWrite(bytes, size, file) == size;
}

bool PresetFileWriter::flush() {
  if (ok_) ok_ = writePresetBytes(file_, buffer_, used_);
  used_ = 0;
  return ok_;
}

namespace {

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

// The owner of the folder holding file where it is one anyone may write but
// only their own (sticky and writable by others); nothing otherwise, or where
// it cannot be looked at (the open then answers for it).
std::optional<uid_t> sharedFolderOwner(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  struct stat info {};
  constexpr mode_t kAnyoneMayWriteOnlyTheirOwn = S_ISVTX | S_IWOTH;
  if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & kAnyoneMayWriteOnlyTheirOwn) != kAnyoneMayWriteOnlyTheirOwn)
    return std::nullopt;
  return info.st_uid;
}

// Whether what info describes, at file, is another user's in a folder anyone
// may write: made by neither this user nor the folder's owner.
bool strangersInSharedFolder(const std::filesystem::path& file, const struct stat& info) {
  const std::optional<uid_t> folderOwner = sharedFolderOwner(file);
  return folderOwner && info.st_uid != ::geteuid() && info.st_uid != *folderOwner;
}

// -1 with EACCES, refusal saying why.
int refused(const std::filesystem::path& file, const std::string& what, std::string* refusal) {
  // Appended, not "'" + ...: at -O3 gcc sees an overflow in the insert at the front.
  if (refusal) *refusal = std::string("'").append(file.string()).append("' ").append(what);
  errno = EACCES;
  return -1;
}

// -1, errno kept, refusal saying the system's reason the open for access failed.
int unopened(const std::filesystem::path& file, int access, std::string* refusal) {
  const int error = errno;
  if (refusal) {
    *refusal = std::string("'").append(file.string());
    refusal->append(access == O_RDONLY ? "' cannot be read: " : "' cannot be written: ").append(std::strerror(error));
  }
  errno = error;
  return -1;
}

// Keeps fd when it is open on a regular file; closes it otherwise.
int regularFileOnly(int fd, bool* notAFile) {
  struct stat info {};
  if (fd < 0 || (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))) return fd;
  if (notAFile) *notAFile = true;
  ::close(fd);
  return -1;
}

using Clock = std::chrono::steady_clock;

Clock::time_point lockDeadline() { return Clock::now() + std::chrono::milliseconds(presetFileLockWait); }

// 0 once fd holds its exclusive lock, or where its file system keeps none;
// EWOULDBLOCK when another still holds it at the deadline; else the reason.
int lockBy(int fd, Clock::time_point deadline) {
  const int error = kxsystem::lockedBy(fd, LOCK_EX, deadline);
  return kxsystem::keepsNoLocks(error) ? 0 : error;
}

std::string userName(uid_t user) {
  const passwd* entry = ::getpwuid(user);
  return entry ? entry->pw_name : "with id " + std::to_string(user);
}

// Who holds a lock on what info describes: the process /proc/locks names,
// with its user; the file's owner where it names none this process can see.
std::string lockHolder(const struct stat& info) {
  std::ifstream locks("/proc/locks");
  std::ostringstream file;
  file << std::hex << std::setfill('0') << std::setw(2) << major(info.st_dev) << ':' << std::setw(2)
       << minor(info.st_dev) << ':' << std::dec << info.st_ino;
  for (std::string line; std::getline(locks, line);) {
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's has "->" after its number.
    std::istringstream fields(line);
    std::string number, kind, mode, access, holder, where;
    if (!(fields >> number >> kind >> mode >> access >> holder >> where) || kind == "->") continue;
    struct stat process {};
    if (where != file.str() || ::stat(("/proc/" + holder).c_str(), &process) != 0) continue;
    return "process " + holder + " of user " + userName(process.st_uid);
  }
  return "another program (the file is user " + userName(info.st_uid) + "'s)";
}

// Whether file, through its links, still names what fd is open on.
bool stillNamed(const std::string& file, int fd) {
  const std::optional<std::string> target = presetFileThroughLinks(file);
  struct stat held {}, named{};
  return target && ::fstat(fd, &held) == 0 && ::lstat(target->c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

int openPresetFile(const std::string& file, int access, std::string* refusal) {
  std::filesystem::path named = file;
  for (int links = 0;; ++links) {
    const int fd = ::open(named.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0) {
      if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return unopened(named, access, refusal);
      }
      const bool trap = (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode)) && strangersInSharedFolder(named, info) &&
                        kxsystem::mayWrite(fd);
      if (!trap) return fd;
      ::close(fd);
      std::string what = S_ISFIFO(info.st_mode) ? "is a pipe" : "is a file";
      what.append(" in a folder anyone may write, made by another user: it is neither written nor read");
      return refused(named, what, refusal);
    }
    // Only a link at the name answers ELOOP: it is opened itself to be judged.
    if (errno != ELOOP) return unopened(named, access, refusal);
    const int link = ::open(named.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (link < 0) return unopened(named, access, refusal);
    char target[4096];
    const bool isLink = ::fstat(link, &info) == 0 && S_ISLNK(info.st_mode);
    if (isLink && strangersInSharedFolder(named, info)) {
      ::close(link);
      return refused(named, "is a link in a folder anyone may write, made by another user: it is not followed", refusal);
    }
    const ssize_t length = isLink && links < kMaxLinks ? ::readlinkat(link, "", target, sizeof target) : -1;
    ::close(link);
    if (length < 0 || static_cast<size_t>(length) == sizeof target) {
      errno = ELOOP;
      return unopened(named, access, refusal);
    }
    const std::filesystem::path next(std::string(target, static_cast<size_t>(length)));
    named = next.is_absolute() ? next : named.parent_path() / next;
  }
}

PresetFileReader openPresetFileForReading(const std::string& file, bool* notAFile) {
  if (notAFile) *notAFile = false;
  const int fd = regularFileOnly(openPresetFile(file, O_RDONLY), notAFile);
  if (fd < 0) return nullptr;
  std::FILE* in = ::fdopen(fd, "rb");
  if (!in) ::close(fd);
  return PresetFileReader(in);
}

int openLockedPresetFile(const std::string& file, int access, std::string* refusal) {
  const Clock::time_point deadline = lockDeadline();
  for (;;) {
    const int fd = openPresetFile(file, access, refusal);
    if (fd < 0) return -1;
    const int error = lockBy(fd, deadline);
    if (!error && stillNamed(file, fd)) return fd;
    struct stat info {};
    const bool busy = error == EWOULDBLOCK || (!error && Clock::now() >= deadline);
    if (busy && refusal && ::fstat(fd, &info) == 0)
      *refusal = "'" + file + "' is in use: " + lockHolder(info) + " holds its lock (waited " +
                 std::to_string(presetFileLockWait) + " ms for it); nothing is written";
    ::close(fd);
    if (error || busy) {
      errno = busy ? EWOULDBLOCK : error;
      return -1;
    }
  }
}

PresetFileReader openLockedPresetFileForReading(const std::string& file, std::string* refusal) {
  const int fd = regularFileOnly(openLockedPresetFile(file, O_RDONLY, refusal), nullptr);
  if (fd < 0) return nullptr;
  std::FILE* in = ::fdopen(fd, "rb");
  if (!in) ::close(fd);
  return PresetFileReader(in);
}

std::optional<std::string> presetFileThroughLinks(const std::string& file) {
  std::filesystem::path named = file;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(named.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return named.string();
    if (links == kMaxLinks) return std::nullopt;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(named, error);
    if (error) return std::nullopt;
    named = target.is_absolute() ? target : named.parent_path() / target;
  }
}

std::FILE* createPresetFileLike(const std::string& file, std::FILE* earlier) {
  if (!earlier) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    std::FILE* out = fd >= 0 ? ::fdopen(fd, "w+b") : nullptr;
    if (!out && fd >= 0) ::close(fd);
    return out;
  }
  struct stat before {};
  if (::fstat(::fileno(earlier), &before) != 0) return nullptr;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return nullptr;
  // Another owner or group is the system's to give; the file is the user's
  // presets all the same. The bits go last: a change of owner may clear some.
  struct stat made {};
  const bool owned = ::fstat(fd, &made) == 0 && made.st_uid == before.st_uid && made.st_gid == before.st_gid;
  if (!owned && ::fchown(fd, before.st_uid, before.st_gid) != 0 && errno != EPERM) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* out = ::fchmod(fd, before.st_mode & 07777) == 0 ? ::fdopen(fd, "w+b") : nullptr;
  if (!out) ::close(fd);
  return out;
}

PresetFolderLock::PresetFolderLock(const std::string& file) {
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
  const std::string name = folder.lexically_normal().string();
  const std::string lock = (name.size() > 1 && name.back() == '/' ? name.substr(0, name.size() - 1) : name) + ".lock";
  lock_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock_ < 0) return;
  // Only a file of the user's own, private, is the home's lock.
  struct stat info {};
  if (::fstat(lock_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    ::close(std::exchange(lock_, -1));
    return;
  }
  busy_ = lockBy(lock_, lockDeadline()) == EWOULDBLOCK;
}

PresetFolderLock::~PresetFolderLock() {
  if (lock_ >= 0) ::close(lock_);
}

int presetFileLockWait = 60000;

bool presetFilesSynced = true;

bool syncPresetFile(std::FILE* file) {
  return std::fflush(file) == 0 && (!presetFilesSynced || ::fsync(::fileno(file)) == 0);
}

bool syncPresetFolderOf(const std::string& file) {
  if (!presetFilesSynced) return true;
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  // A file system that keeps no such record answers EINVAL: nothing to wait for.
  const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
  return ::close(folder) == 0 && synced;
}
