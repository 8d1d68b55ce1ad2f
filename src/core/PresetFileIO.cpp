#include "PresetFileIO.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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

// Keeps fd when it is open on a regular file; closes it otherwise.
int regularFileOnly(int fd, bool* notAFile) {
  struct stat info {};
  if (fd < 0 || (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))) return fd;
  if (notAFile) *notAFile = true;
  ::close(fd);
  return -1;
}

}  // namespace

PresetFileReader openPresetFileForReading(const std::string& file, bool* notAFile) {
  if (notAFile) *notAFile = false;
  const int fd = regularFileOnly(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), notAFile);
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
