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

SaveAnswer writtenOverEarlier(int target, const struct stat& earlier, const fs::path& folder, bool signKept,
                              const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  const bool flushes = durable(options);
  if ((::fcntl(target, F_GETFL) & O_ACCMODE) != O_RDWR)
    return {kIOErr, "the file is written in place, which keeps its earlier bytes first, and this user may not read "
                    "them (" + std::string(std::strerror(EACCES)) + ")"};
  JournalTag tag{randomHex(kTokenBytes), {}};
  if (const int error = identityOf(target, tag.file)) return failed(error);
  fs::path journalPath;
  int error = 0;
  Descriptor journal = journalMade(folder, earlier, options, signKept, journalPath, error);
  if (journal.fd() < 0) return failed(error);
  saveStepReached(SaveStep::journalMade);
  error = journalWritten(target, journal.fd(), tag, options.durability);
  if (!error && flushes)
    if (const int unflushed = folderFlushed(journalPath.parent_path())) {
      ::unlink(journalPath.c_str());
      return {kIOErr, "the folder of its journal could not be flushed to the disk, so nothing is written: " +
                          std::string(std::strerror(unflushed))};
    }
  std::error_code unnamed;
  const fs::path journalNamed = fs::absolute(journalPath, unnamed);
  if (!error && unnamed) error = unnamed.value();
  if (!error) error = signPut(target, {tag.token, ::geteuid(), journalNamed});
  // Where the file system keeps no sign, the journal is found by its own name
  // alone, and its tag names the file.
  if (error == ENOTSUP) {
    const std::vector<fs::path> named = journalPlaces(folder, earlier, options.asideFolder);
    error = std::find(named.begin(), named.end(), journalPath) == named.end() ? EEXIST : 0;
  }
  if (!error && flushes) error = flushed(target);
  if (error) {
    static_cast<void>(signTakenOff(target));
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
  if (!answer.err && flushes)
    if (const int flushError = flushed(target)) answer = failed(flushError);
  if (!answer.err) {
    saveStepReached(SaveStep::fileWritten);
    int left = signTakenOff(target);
    if (!left && flushes) left = flushed(target);
    // Emptied even where the sign stays, so that nothing puts it back over this save.
    if (const int stays = journalDiscarded(journal, journalPath, options.durability); !left) left = stays;
    if (left)
      answer.warning = "the file is saved, but its journal '" + journalPath.string() +
                       "' could not be done away with: " + std::strerror(left);
    saveStepReached(SaveStep::journalRemoved);
    return answer;
  }
  int backError = putBack(journal.fd(), target, options.durability);
  if (!backError) backError = signTakenOff(target);
  if (!backError && flushes) backError = flushed(target);
  if (backError) {
    answer.reason += "; the earlier file could not be put back (" + std::string(std::strerror(backError)) +
                     "): its bytes are in '" + journalPath.string() + "', which the next open or save of it puts back";
    return answer;
  }
  static_cast<void>(journalDiscarded(journal, journalPath, options.durability));
  answer.reason += "; the earlier file is put back";
  return answer;
}

}  // namespace kxhost::filesave
