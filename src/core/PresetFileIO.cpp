#include "PresetFileIO.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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

// Keeps fd when it is open on a regular file; closes it otherwise.
int regularFileOnly(int fd, bool* notAFile) {
  struct stat info {};
  if (fd < 0 || (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))) return fd;
  if (notAFile) *notAFile = true;
  ::close(fd);
  return -1;
}

}  // namespace

int openPresetFile(const std::string& file, int access, std::string* refusal) {
  std::filesystem::path named = file;
  for (int links = 0;; ++links) {
    const int fd = ::open(named.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0) {
      if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return -1;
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
    if (errno != ELOOP) return -1;
    const int link = ::open(named.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (link < 0) return -1;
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
      return -1;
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
  folder_ = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return;
  while (::flock(folder_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

PresetFolderLock::~PresetFolderLock() {
  if (folder_ >= 0) ::close(folder_);
}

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
