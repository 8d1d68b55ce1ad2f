#include "FileKeptAside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "filesave/FileSaveDisk.h"
#include "filesave/FileSaveIdentity.h"
#include "filesave/FileText.h"

namespace kxhost {

void (*keepAsideStepReached)(KeepAsideStep) = [](KeepAsideStep) {};

namespace {

// Kept names tried beside one file before keeping it aside gives up.
constexpr int kFreshNames = 1000;

std::filesystem::path keptName(const std::filesystem::path& file, int fresh) {
  std::string name = file.string() + ".invalid";
  // Appended, not "-" + ...: at -O3 gcc sees an overflow in the insert at the front.
  if (fresh > 1) name.append("-").append(std::to_string(fresh));
  return name;
}

std::filesystem::path copyName(const std::filesystem::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".kxhost-aside");
}

FileKeptAside notKept(int error) { return {{}, std::strerror(error)}; }

// This user's regular file at kept, of exactly these bytes; a link is not followed.
bool holdsTheBytes(const std::filesystem::path& kept, std::string_view bytes) {
  const int fd = ::open(kept.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
      uint64_t(info.st_size) != bytes.size()) {
    ::close(fd);
    return false;
  }
  try {
    FileChunks in(fd);
    return readFileText(in, bytes.size(), "") == bytes;
  } catch (const FileReadError&) {
    return false;
  }
}

// The copy's own name made anew: a killed copy's leftover there (this user's
// regular file of one link) goes first; anything else holding it is left.
int copyOpened(const std::filesystem::path& copy) {
  for (bool leftoverRemoved = false;;) {
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST || leftoverRemoved) return fd;
    if (!filesave::ownLeftover(copy)) {
      errno = EEXIST;
      return -1;
    }
    if (::unlink(copy.c_str()) != 0) return -1;
    leftoverRemoved = true;
  }
}

int bytesWritten(int fd, std::string_view bytes, Durability durability) {
  if (const int error = filesave::writtenAll(fd, bytes.data(), bytes.size())) return error;
  return durability == Durability::flushed ? filesave::flushed(fd) : 0;
}

int folderFlushed(const std::filesystem::path& file, Durability durability) {
  if (durability != Durability::flushed) return 0;
  return filesave::folderFlushed(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
}

// The copy renamed to the first kept name free from fresh on, never over one.
FileKeptAside named(const std::filesystem::path& file, const std::filesystem::path& copy, int fresh) {
  for (; fresh <= kFreshNames; ++fresh) {
    const std::filesystem::path kept = keptName(file, fresh);
    if (::renameat2(AT_FDCWD, copy.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return {kept, {}};
    if (errno != EEXIST) break;
  }
  const int error = fresh > kFreshNames ? EEXIST : errno;
  ::unlink(copy.c_str());
  return notKept(error);
}

// The first kept name holding these bytes, or else the first free one;
// fresh is 0, and errno says why, where none can be told.
struct KeptName {
  int fresh = 0;
  bool holdsTheBytes = false;
};

KeptName keptNameFor(const std::filesystem::path& file, std::string_view bytes) {
  for (int fresh = 1; fresh <= kFreshNames; ++fresh) {
    const std::filesystem::path kept = keptName(file, fresh);
    struct stat info {};
    if (::lstat(kept.c_str(), &info) != 0) return {errno == ENOENT ? fresh : 0, false};
    if (holdsTheBytes(kept, bytes)) return {fresh, true};
  }
  errno = EEXIST;
  return {};
}

}  // namespace

std::filesystem::path keptCopyOf(const std::filesystem::path& file, std::string_view bytes) {
  const KeptName name = keptNameFor(file, bytes);
  return name.holdsTheBytes ? keptName(file, name.fresh) : std::filesystem::path();
}

FileKeptAside keptAside(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
  const KeptName name = keptNameFor(file, bytes);
  if (name.fresh == 0) return notKept(errno);
  if (name.holdsTheBytes) {
    // Its name may not have reached the disk where the start that made it was killed.
    if (const int error = folderFlushed(file, durability)) return notKept(error);
    return {keptName(file, name.fresh), {}};
  }

  const std::filesystem::path copy = copyName(file);
  const int fd = copyOpened(copy);
  if (fd < 0) return notKept(errno);
  keepAsideStepReached(KeepAsideStep::copyMade);
  const int written = bytesWritten(fd, bytes, durability);
  if (::close(fd) != 0 || written != 0) {
    const int error = written != 0 ? written : errno;
    ::unlink(copy.c_str());
    return notKept(error);
  }
  keepAsideStepReached(KeepAsideStep::copyWritten);
  FileKeptAside kept = named(file, copy, name.fresh);
  if (kept.keptAs.empty()) return kept;
  if (const int error = folderFlushed(file, durability)) return notKept(error);
  keepAsideStepReached(KeepAsideStep::copyNamed);
  return kept;
}

}  // namespace kxhost
