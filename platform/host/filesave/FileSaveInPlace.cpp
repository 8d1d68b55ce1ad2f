#include "FileSaveInPlace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "FileSaveAnswers.h"
#include "FileSaveJournal.h"
#include "FileSaveParts.h"
#include "FileSaveSign.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// The journal of a save in place, made exclusively beside the file or, where
// its folder cannot be written or the name is held, in the aside folder; where
// the file keeps the sign that names it, a fresh name beside the file where
// both are held. path is made its name.
Descriptor journalMade(const fs::path& folder, const struct stat& earlier, const SaveOptions& options, bool signKept,
                       fs::path& path, int& error) {
  std::vector<fs::path> places = journalPlaces(folder, earlier, options.asideFolder);
  if (signKept)
    for (int fresh = 0; fresh < kFreshNames; ++fresh)
      places.push_back(places.front().string() + "-" + randomHex(kFreshBytes));
  error = EEXIST;
  for (const fs::path& place : places) {
    if (place.parent_path() == options.asideFolder) {
      std::error_code made;
      fs::create_directories(options.asideFolder, made);
    }
    path = place;
    Descriptor journal(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (journal.fd() >= 0) return journal;
    error = errno;
    if (error != EACCES && error != EEXIST) return Descriptor();
  }
  return Descriptor();
}

}  // namespace

SaveAnswer writtenOverEarlier(int target, const struct stat& earlier, const fs::path& file, const fs::path& folder,
                              const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  const bool flushes = durable(options);
  if ((::fcntl(target, F_GETFL) & O_ACCMODE) != O_RDWR)
    return {kIOErr, "the file is written in place, which keeps its earlier bytes first, and this user may not read "
                    "them (" + std::string(std::strerror(EACCES)) + ")"};
  // What the file carried, put back as it was where the save fails.
  const SignSeen found = signOf(target);
  const bool markerFound = markerOn(earlier);
  const bool signKept = found.state != SignState::unkept;
  // Where the sign cannot be put, the marker, on a file of this user's.
  const bool markerUsable = earlier.st_uid == ::geteuid();
  JournalTag tag{randomHex(kTokenBytes), {}, nameCheckOf(file), signKept || markerUsable};
  if (const int error = identityOf(target, tag.file)) return failed(error);
  fs::path journalPath;
  int error = 0;
  Descriptor journal = journalMade(folder, earlier, options, signKept, journalPath, error);
  if (journal.fd() < 0) return failed(error);
  saveStepReached(SaveStep::journalMade);
  // (a) The journal's bytes on the disk.
  error = journalWritten(target, journal.fd(), tag, options.durability);
  // (b) Its name on the disk.
  if (!error && flushes)
    if (const int unflushed = folderFlushed(journalPath.parent_path())) {
      ::unlink(journalPath.c_str());
      return {kIOErr, "the folder of its journal could not be flushed to the disk, so nothing is written: " +
                          std::string(std::strerror(unflushed))};
    }
  std::error_code unnamed;
  const fs::path journalFolder = fs::absolute(journalPath.parent_path(), unnamed).lexically_normal();
  if (!error && unnamed) error = unnamed.value();
  const Sign sign{tag.token, ::geteuid(), true, tag.file, journalPath.filename().string(), journalFolder};
  if (!error) error = signKept ? signPut(target, sign) : ENOTSUP;
  bool marked = false;
  // Where the file keeps no sign, the journal is found by its own name alone,
  // and the marker, where it can be set, says the save is unfinished.
  if (error == ENOTSUP) {
    const std::vector<fs::path> named = journalPlaces(folder, earlier, options.asideFolder);
    error = std::find(named.begin(), named.end(), journalPath) == named.end() ? EEXIST : 0;
    if (!error && markerUsable) {
      error = markerSet(target, earlier, true);
      marked = !error;
    } else if (!error && tag.marked) {
      error = journalUnmarked(journal.fd(), options.durability);
    }
  }
  // (c) The sign or the marker on the disk before the file is cut.
  if (!error && flushes) error = flushed(target);
  if (error) {
    static_cast<void>(signRestored(target, found));
    if (marked) static_cast<void>(markerSet(target, earlier, markerFound));
    ::unlink(journalPath.c_str());
    return failed(error);
  }
  saveStepReached(SaveStep::journalWritten);

  SaveAnswer answer;
  if (::ftruncate(target, 0) != 0 || ::lseek(target, 0, SEEK_SET) < 0) {
    answer = failed(errno);
  } else {
    saveStepReached(SaveStep::fileEmptied);
    answer = written(target, write, options);
  }
  // (d) The file whole on the disk.
  if (!answer.err && flushes)
    if (const int flushError = flushed(target)) answer = failed(flushError);
  if (!answer.err) {
    saveStepReached(SaveStep::fileWritten);
    // The file is whole: whatever mark it carried, its own or an earlier
    // save's that this user could not settle, comes off.
    int left = marked || (markerFound && markerUsable) ? markerSet(target, earlier, false) : 0;
    if (const int stays = signTakenOff(target); !left) left = stays;
    // (e) The file whole without its mark on the disk; the journal then goes
    // unflushed, stale once the mark is off.
    if (!left && flushes) left = flushed(target);
    if (const int stays = journalDiscarded(journal, journalPath); !left) left = stays;
    if (left)
      answer.warning = "the file is saved, but its journal '" + journalPath.lexically_normal().string() +
                       "' could not be done away with: " + std::strerror(left);
    saveStepReached(SaveStep::journalRemoved);
    return answer;
  }
  int backError = putBack(journal.fd(), target, options.durability);
  if (!backError) backError = signRestored(target, found);
  if (!backError && marked) backError = markerSet(target, earlier, markerFound);
  if (!backError && flushes) backError = flushed(target);
  if (backError) {
    answer.reason += "; the earlier file could not be put back (" + std::string(std::strerror(backError)) +
                     "): its bytes are in '" + journalPath.lexically_normal().string() +
                     "', which the next open or save of it puts back";
    return answer;
  }
  static_cast<void>(journalDiscarded(journal, journalPath));
  answer.reason += "; the earlier file is put back";
  return answer;
}

}  // namespace kxhost::filesave
