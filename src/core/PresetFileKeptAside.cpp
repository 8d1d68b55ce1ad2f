#include "PresetFileKeptAside.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "PresetFileIO.h"

namespace {

using Outcome = PresetFileMadeWay::Outcome;

constexpr const char* kKeptAsideMark = ".invalid";

// Files kept aside beside one preset file before the start gives up keeping more.
constexpr int kFreshNames = 1000;

std::string keptName(const std::string& file, int fresh) {
  return file + kKeptAsideMark + (fresh > 1 ? "-" + std::to_string(fresh) : "");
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
    // Never over a name something holds, whatever it is: the next one is tried.
    if (::renameat2(AT_FDCWD, target->c_str(), AT_FDCWD, keptAs.c_str(), RENAME_NOREPLACE) == 0) {
      // The bytes' new name reaches the disk before another file takes the old one.
      syncPresetFolderOf(keptAs);
      return {Outcome::keptAside, keptAs, 0};
    }
    if (errno != EEXIST) return {Outcome::notKept, {}, errno};
  }
  return {Outcome::notKept, {}, EEXIST};
}
