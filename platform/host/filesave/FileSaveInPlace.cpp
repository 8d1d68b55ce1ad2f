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
#include "FileSaveDigits.h"
#include "FileSaveDisk.h"
#include "FileSaveFolders.h"
#include "FileSaveJournal.h"
#include "FileSaveSign.h"
#include "FileSaveWriter.h"
#include "UserName.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& words) {
  std::string list;
  for (size_t k = 0; k < words.size(); ++k) list.append(k == 0 ? "" : k + 1 == words.size() ? " and " : ", ").append(words[k]);
  return list;
}

// The refusal of a save whose journal's names are all held: where, how
// many, and whose the things holding them are. Appended, so gcc at -O3 sees
// no overflow.
std::string allNamesHeld(const std::vector<fs::path>& held) {
  std::vector<std::string> folders, owners;
  const auto add = [](std::vector<std::string>& to, const std::string& word) {
    if (std::find(to.begin(), to.end(), word) == to.end()) to.push_back(word);
  };
  for (const fs::path& name : held) {
    std::string folder(1, '\'');
    folder.append(name.parent_path().lexically_normal().string()).append(1, '\'');
    add(folders, folder);
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0) add(owners, userName(info.st_uid));
  }
  std::string refusal("the ");
  refusal.append(std::to_string(held.size())).append(" names its journal may take in ").append(listed(folders));
  refusal.append(" are all held");
  if (!owners.empty()) refusal.append(", by what ").append(listed(owners)).append(" made there");
  return refusal.append(", so nothing is written");
}

// The journal of a save in place, made exclusively beside the file or, where
// its folder cannot be written or its names are held, in the aside folder
// (made, where it is missing, its user's alone), under the names the next
// open finds by themselves; past those, where the file keeps the sign that
// names it, fresh names beside the file and in the aside folder. path is
// made its name; held, the names found held, where none could be made.
Descriptor journalMade(const fs::path& folder, const struct stat& earlier, const SaveOptions& options, Trust trust,
                       fs::path& path, std::vector<fs::path>& held, int& error) {
  std::vector<fs::path> places = journalPlaces(folder, earlier, options.asideFolder);
  if (trust == Trust::bySign)
    for (const fs::path& in : {folder, options.asideFolder})
      if (!in.empty())
        for (int fresh = 0; fresh < kFreshNames; ++fresh)
          places.push_back(journalIn(in, earlier).string() + "-" + randomHex(kFreshBytes));
  error = EEXIST;
  for (const fs::path& place : places) {
    if (place.parent_path() == options.asideFolder) static_cast<void>(privateFoldersMade(options.asideFolder));
    path = place;
    Descriptor journal(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (journal.fd() >= 0) return journal;
    error = errno;
    if (error == EEXIST) held.push_back(place);
    if (error != EACCES && error != EEXIST) return Descriptor();
  }
  if (!held.empty()) error = EEXIST;
  return Descriptor();
}

// Where the sign cannot be put after all, the journal trusts itself, which
// it may only where the next open, finding no sign, looks for it: 0, or the
// reason.
int trustedByItself(int journal, const fs::path& path, const fs::path& folder, const struct stat& earlier,
                    const SaveOptions& options) {
  const std::vector<fs::path> named = journalPlaces(folder, earlier, options.asideFolder);
  if (std::find(named.begin(), named.end(), path) == named.end()) return EEXIST;
  return journalTrusted(journal, Trust::byItself, options.durability);
}

}  // namespace

SaveAnswer writtenOverEarlier(int target, const struct stat& earlier, const fs::path& file, const fs::path& folder,
                              const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  const bool flushes = durable(options);
  if ((::fcntl(target, F_GETFL) & O_ACCMODE) != O_RDWR)
    return {kIOErr, "the file is written in place, which keeps its earlier bytes first, and this user may not read "
                    "them (" + std::string(std::strerror(EACCES)) + ")"};
  // The sign the file carried, put back as it was where the save fails.
  const SignSeen found = signOf(target);
  JournalTag tag{randomHex(kTokenBytes), {}, nameCheckOf(file),
                 found.state == SignState::unkept ? Trust::byItself : Trust::bySign};
  if (const int error = identityOf(target, tag.file)) return failed(error);
  fs::path journalPath;
  std::vector<fs::path> held;
  int error = 0;
  Descriptor journal = journalMade(folder, earlier, options, tag.trust, journalPath, held, error);
  if (journal.fd() < 0) return error == EEXIST ? SaveAnswer{kIOErr, allNamesHeld(held)} : failed(error);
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
  if (!error && tag.trust == Trust::bySign) {
    error = signPut(target, sign);
    // (c) The sign on the disk before the file is cut.
    if (!error && flushes) error = flushed(target);
    if (error == ENOTSUP) {
      tag.trust = Trust::byItself;
      error = trustedByItself(journal.fd(), journalPath, folder, earlier, options);
    }
  }
  if (error) {
    if (tag.trust == Trust::bySign) static_cast<void>(signRestored(target, found));
    ::unlink(journalPath.c_str());
    if (error == EEXIST)
      return {kIOErr, "the names of its journal were held, and the file takes no sign to name a fresh one, so nothing "
                      "is written"};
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
  if (!answer.err) saveStepReached(SaveStep::fileWritten);
  // (e) The file whole without the sign on the disk, or the journal that
  // trusts itself no longer whole there; it then goes unflushed.
  int stale = 0;
  if (!answer.err && tag.trust == Trust::bySign) {
    stale = signTakenOff(target);
    if (!stale && flushes) stale = flushed(target);
    saveStepReached(SaveStep::signTakenOff);
  } else if (!answer.err) {
    // Whole, it would undo this save at the next open: the save fails instead.
    if (::ftruncate(journal.fd(), 0) != 0)
      answer = {kIOErr, "its journal '" + journalPath.lexically_normal().string() +
                            "' could not be emptied once the file was written (" + std::strerror(errno) + ")"};
    else if (flushes)
      stale = flushed(journal.fd());
  }
  if (!answer.err) {
    int left = stale;
    if (const int stays = journalDiscarded(journal, journalPath); !left) left = stays;
    if (left)
      answer.warning = "the file is saved, but its journal '" + journalPath.lexically_normal().string() +
                       "' could not be done away with: " + std::strerror(left);
    saveStepReached(SaveStep::journalRemoved);
    return answer;
  }
  int backError = putBack(journal.fd(), target, options.durability);
  if (!backError && tag.trust == Trust::bySign) backError = signRestored(target, found);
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
