#include "PresetFileKeptAside.h"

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
    if (::link(target->c_str(), keptAs.c_str()) == 0) {
      // The bytes' new name reaches the disk before another file takes the old one.
      syncPresetFolderOf(keptAs);
      presetRewriteStep(PresetRewriteStep::keptAside);
      return {Outcome::keptAside, keptAs, 0};
    }
    if (errno != EEXIST) return {Outcome::notKept, {}, errno};
    struct stat kept {};
    if (::lstat(keptAs.c_str(), &kept) == 0 && kept.st_dev == info.st_dev && kept.st_ino == info.st_ino)
      return {Outcome::keptAside, keptAs, 0};
  }
  return {Outcome::notKept, {}, EEXIST};
}
