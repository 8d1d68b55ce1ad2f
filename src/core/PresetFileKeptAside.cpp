#include "PresetFileKeptAside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "PresetFileIO.h"
#include "PresetRewrite.h"

namespace {

using Outcome = PresetFileMadeWay::Outcome;

constexpr const char* kKeptAsideMark = ".invalid";

// Files kept aside beside one preset file before the start gives up keeping more.
constexpr int kFreshNames = 1000;

std::string keptName(const std::string& file, int fresh) {
  std::string name = file + kKeptAsideMark;
  // Appended, not "-" + ...: at -O3 gcc sees an overflow in the insert at the front.
  if (fresh > 1) name.append("-").append(std::to_string(fresh));
  return name;
}

// The name a copy is made under before it takes its kept-aside name, so that
// the kept-aside name only ever holds a whole copy.
std::string copyingName(const std::string& file) { return file + kKeptAsideMark + "Nw"; }

// Only this user's regular file of one link at the copying name is a copy
// left by a keeping aside that was stopped; anything else there is left alone.
void removeLeftCopy(const std::string& file) {
  const std::string name = copyingName(file);
  struct stat info {};
  if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid())
    std::remove(name.c_str());
}

// Gives from the name to, never over one something holds: 0, or the system's
// reason (EEXIST where to is held). Where the file system cannot rename so,
// the name is looked at first: the caller holds the folder.
int renamedToAFreeName(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  struct stat held {};
  if (::lstat(to.c_str(), &held) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The file's bytes under keptAs, for a file system that gives no file a second
// name: made whole on the disk under a name of their own, then given keptAs
// (EEXIST where it is held), so that a stop at any moment leaves no part of
// them there. 0, or the system's reason.
int copiedAside(const std::string& file, const std::string& keptAs, mode_t mode) {
  struct stat held {};
  if (::lstat(keptAs.c_str(), &held) == 0) return EEXIST;
  PresetFileReader in = openPresetFileForReading(file);
  if (!in) return EIO;
  removeLeftCopy(file);
  const std::string copying = copyingName(file);
  const int fd = ::open(copying.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0777);
  if (fd < 0) return errno;
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    ::close(fd);
    std::remove(copying.c_str());
    return EIO;
  }
  char bytes[4096];
  bool copied = true;
  errno = 0;
  for (size_t n; copied && (n = std::fread(bytes, 1, sizeof bytes, in.get())) > 0;)
    copied = writePresetBytes(out, bytes, n);
  copied = copied && !std::ferror(in.get()) && syncPresetFile(out);
  int error = copied ? 0 : (errno ? errno : EIO);
  if (std::fclose(out) != 0 && !error) error = errno ? errno : EIO;
  if (!error) error = renamedToAFreeName(copying, keptAs);
  if (error) std::remove(copying.c_str());
  return error;
}

// Whether the two files hold the same bytes.
bool sameBytes(const std::string& one, const std::string& other) {
  PresetFileReader a = openPresetFileForReading(one);
  PresetFileReader b = openPresetFileForReading(other);
  if (!a || !b) return false;
  char x[4096], y[4096];
  for (;;) {
    const size_t m = std::fread(x, 1, sizeof x, a.get());
    const size_t n = std::fread(y, 1, sizeof y, b.get());
    if (m != n || std::memcmp(x, y, m) != 0) return false;
    if (m == 0) return !std::ferror(a.get()) && !std::ferror(b.get());
  }
}

}  // namespace

std::string PresetFileMadeWay::said(const std::string& file) const {
  const std::string named = "The preset file \"" + file + "\" could not be read and ";
  if (outcome == Outcome::keptAside)
    return named + "was replaced by the default one; its earlier bytes are kept in \"" + keptAs + "\".";
  if (outcome == Outcome::notKept)
    return named + "could not be kept aside (" + std::strerror(error) +
           "): it is left as it is, and nothing is written in its place.";
  return {};
}

void removeLeftKeptAsideCopy(const std::string& file) {
  if (const std::optional<std::string> target = presetFileThroughLinks(file)) removeLeftCopy(*target);
}

PresetFileMadeWay makeWayForReplacing(const std::string& file) {
  const std::optional<std::string> target = presetFileThroughLinks(file);
  if (!target) return {Outcome::refused, {}, 0};
  struct stat info {};
  if (::stat(target->c_str(), &info) != 0) return {errno == ENOENT ? Outcome::free : Outcome::refused, {}, 0};
  if (!S_ISREG(info.st_mode)) return {Outcome::refused, {}, 0};
  if (info.st_size == 0) return {Outcome::free, {}, 0};
  for (int fresh = 1; fresh <= kFreshNames; ++fresh) {
    const std::string keptAs = keptName(*target, fresh);
    // A second name, never over one something holds, whatever it is: the next
    // one is tried. The file keeps its own name until its replacement takes it,
    // so a start stopped before that finds it again, kept aside already.
    // Where the file system gives none (or the system refuses this one), a copy.
    int error = ::link(target->c_str(), keptAs.c_str()) == 0 ? 0 : errno;
    if (error && error != EEXIST) error = copiedAside(*target, keptAs, info.st_mode);
    if (!error) {
      // The bytes' new name reaches the disk before another file takes the old one.
      syncPresetFolderOf(keptAs);
      presetRewriteStep(PresetRewriteStep::keptAside);
      return {Outcome::keptAside, keptAs, 0};
    }
    if (error != EEXIST) return {Outcome::notKept, {}, error};
    struct stat kept {};
    if (::lstat(keptAs.c_str(), &kept) == 0 &&
        ((kept.st_dev == info.st_dev && kept.st_ino == info.st_ino) ||
         (S_ISREG(kept.st_mode) && sameBytes(keptAs, *target))))
      return {Outcome::keptAside, keptAs, 0};
  }
  return {Outcome::notKept, {}, EEXIST};
}
