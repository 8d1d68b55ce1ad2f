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

// The file's bytes under keptAs, made exclusively and whole on the disk, for a
// file system that gives no file a second name: 0, or the system's reason.
int copiedAside(const std::string& file, const std::string& keptAs, mode_t mode) {
  PresetFileReader in = openPresetFileForReading(file);
  if (!in) return EIO;
  const int fd = ::open(keptAs.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
  if (fd < 0) return errno;
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    ::close(fd);
    std::remove(keptAs.c_str());
    return EIO;
  }
  char bytes[4096];
  bool copied = true;
  for (size_t n; copied && (n = std::fread(bytes, 1, sizeof bytes, in.get())) > 0;)
    copied = writePresetBytes(out, bytes, n);
  copied = copied && !std::ferror(in.get()) && syncPresetFile(out);
  const int error = copied ? 0 : (errno ? errno : EIO);
  if (std::fclose(out) != 0 || !copied) {
    std::remove(keptAs.c_str());
    return error ? error : EIO;
  }
  return 0;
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
