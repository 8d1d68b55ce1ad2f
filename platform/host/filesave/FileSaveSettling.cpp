#include "FileSaveSettling.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "FileSaveAnswers.h"
#include "FileSaveJournal.h"
#include "FileSaveRenamed.h"
#include "FileSaveSign.h"
#include "QuotedWord.h"
#include "UserName.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// A path in a notice may be as long as the system allows one.
constexpr size_t kQuotedPathBytes = 4096;

std::string quotedPath(const fs::path& path) { return quotedWord(path.lexically_normal().string(), kQuotedPathBytes); }

std::string saveOf(const fs::path& named, uid_t user) {
  return "A save of '" + named.string() + "' by " + userName(user) + " did not finish";
}

std::string putBackNotice(const fs::path& named) {
  return "A save of '" + named.string() + "' did not finish: the file is put back as it was before it.";
}

// The places the sign's journal may lie in, each once: where the sign says,
// beside the file, in the home.
std::vector<fs::path> signPlaces(const Sign& sign, const fs::path& folder, const fs::path& aside) {
  std::vector<fs::path> places;
  for (const fs::path& in : {sign.journalFolder, folder, aside}) {
    if (in.empty()) continue;
    const fs::path place = (in / sign.journalName).lexically_normal();
    if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
  }
  return places;
}

// What the file carries of a save that did not finish.
struct Marks {
  struct stat info {};
  FileIdentity identity;
  uint64_t nameCheck = 0;
  SignSeen sign;
  // The sign read is this file's own, not one copied with its bytes.
  bool ownSign = false;
  bool marker = false;
};

int marksOf(int fd, const fs::path& file, Marks& marks) {
  if (::fstat(fd, &marks.info) != 0) return errno;
  if (const int error = identityOf(fd, marks.identity)) return error;
  marks.nameCheck = nameCheckOf(file);
  marks.sign = signOf(fd);
  marks.ownSign = marks.sign.state == SignState::found && marks.sign.reads && signOfFile(marks.sign.sign, marks.identity);
  marks.marker = markerOn(marks.info);
  return 0;
}

bool unreadableSign(const Marks& marks) { return marks.sign.state == SignState::found && !marks.sign.reads; }

// The journal of the save that did not finish, looked for wherever it may lie.
struct Lookup {
  // A journal to put back, and where it lies.
  JournalFound found;
  fs::path path;
  // None to put back: what the user is told, and whether no journal is
  // found at all.
  std::string notice;
  bool unsettled = false;
  bool nowhere = false;
};

Lookup putBackFrom(JournalFound found, const fs::path& place) {
  Lookup lookup;
  lookup.found = std::move(found);
  lookup.path = place;
  return lookup;
}

Lookup unsettledBy(std::string notice, bool nowhere) {
  Lookup lookup;
  lookup.notice = std::move(notice);
  lookup.unsettled = true;
  lookup.nowhere = nowhere;
  return lookup;
}

Lookup bySign(const Marks& marks, const fs::path& named, const fs::path& folder, const fs::path& aside) {
  const Sign& sign = marks.sign.sign;
  const std::vector<fs::path> places = signPlaces(sign, folder, aside);
  Lookup lookup;
  lookup.unsettled = true;
  std::optional<size_t> refused;
  std::vector<JournalFound> looked;
  for (const fs::path& place : places) {
    JournalFound found = journalToPutBack(place, {sign.token, marks.identity, 0, true}, Matching::byToken);
    if (found.journal.fd() >= 0) return putBackFrom(std::move(found), place);
    if (!refused && found.refusal != "is gone") refused = looked.size();
    looked.push_back(std::move(found));
  }
  if (refused) {
    lookup.notice = saveOf(named, sign.user) + ", and this user cannot put its earlier bytes back: the journal " +
                    quotedPath(places[*refused]) + " " + looked[*refused].refusal + ".";
    return lookup;
  }
  std::string where;
  for (const fs::path& place : places) where += (where.empty() ? "" : ", ") + quotedPath(place.parent_path());
  lookup.notice = saveOf(named, sign.user) + ", and its earlier bytes are found nowhere: its journal " +
                  quotedWord(sign.journalName, kQuotedPathBytes) + " is in none of " + where + ".";
  lookup.nowhere = true;
  return lookup;
}

// Without a sign of its own: a journal that records the file, put back where
// the marker says its save did not finish, or where its save could mark
// nothing.
Lookup byFile(const Marks& marks, const fs::path& named, const fs::path& folder, const fs::path& aside) {
  for (const fs::path& place : journalPlaces(folder, marks.info, aside)) {
    JournalFound found = journalToPutBack(place, {{}, marks.identity, marks.nameCheck, true}, Matching::byFile);
    if (found.journal.fd() >= 0 && (marks.marker || !found.tag.marked)) return putBackFrom(std::move(found), place);
  }
  if (!marks.marker) return Lookup();
  return unsettledBy(saveOf(named, marks.info.st_uid) + ", and its earlier bytes are not found here: they may be in " +
                         quotedWord(journalIn({}, marks.info).string(), kQuotedPathBytes) +
                         " beside the name it was saved under, or in the home of the user who saved it.",
                     true);
}

Lookup lookedFor(const Marks& marks, const fs::path& named, const fs::path& file, const SaveOptions& options) {
  const fs::path folder = folderOf(file);
  if (unreadableSign(marks))
    return unsettledBy("A save of '" + named.string() +
                           "' did not finish: the file carries a sign of an unfinished save that does not read as one, "
                           "so its earlier bytes cannot be found.",
                       true);
  if (marks.ownSign) return bySign(marks, named, folder, options.asideFolder);
  if (marks.sign.state == SignState::unknown) return Lookup();
  return byFile(marks, named, folder, options.asideFolder);
}

// The journal's bytes back in target, its mark taken off, the journal gone.
SaveAnswer journalPutBack(int target, const Marks& marks, Descriptor& journal, const fs::path& path,
                          const fs::path& named, const SaveOptions& options) {
  int error = putBack(journal.fd(), target, options.durability);
  if (!error && marks.ownSign) error = signTakenOff(target);
  if (!error && marks.marker) error = markerSet(target, marks.info, false);
  if (!error && durable(options)) error = flushed(target);
  if (error)
    return {kIOErr, "a save of '" + named.string() + "' did not finish, and its earlier bytes could not be put back (" +
                        std::strerror(error) + "): they are in " + quotedPath(path)};
  SaveAnswer answer;
  answer.putBack = putBackNotice(named);
  if (const int left = journalDiscarded(journal, path))
    answer.warning = "the journal " + quotedPath(path) + " could not be removed (" + std::strerror(left) +
                     "); it is no longer needed";
  return answer;
}

}  // namespace

Settling settled(int target, const fs::path& named, const fs::path& file, const SaveOptions& options,
                 Locking& locking) {
  Settling settling;
  Marks marks;
  if (const int unknown = marksOf(target, file, marks)) {
    settling.answer = failed(unknown);
    return settling;
  }
  const fs::path folder = folderOf(file);
  static_cast<void>(leftoverRemoved(newFileOf(folder, file.filename().string()), locking, false));
  Lookup lookup = lookedFor(marks, named, file, options);
  std::optional<fs::path> trusted;
  if (lookup.found.journal.fd() >= 0) {
    settling.answer = journalPutBack(target, marks, lookup.found.journal, lookup.path, named, options);
    if (settling.answer.err) return settling;
    trusted = lookup.path;
  } else if (lookup.unsettled) {
    settling.unsettled = true;
    settling.journalNotFound = lookup.nowhere;
    settling.answer.putBack = std::move(lookup.notice);
    return settling;
  }
  // The file carries no mark of an unfinished save: a journal of this user's
  // that records it is stale.
  if (!trusted && (marks.ownSign || marks.marker || marks.sign.state == SignState::unknown)) return settling;
  for (const fs::path& path : journalPlaces(folder, marks.info, options.asideFolder))
    if (path.lexically_normal() != trusted) staleJournalDiscarded(path, marks.identity, marks.nameCheck);
  return settling;
}

ReaderSettling readerSettled(int fd, const fs::path& named, const fs::path& file, const SaveOptions& options,
                             int unwritable) {
  Marks marks;
  ReaderSettling reader;
  if ((reader.error = marksOf(fd, file, marks))) return reader;
  Lookup lookup = lookedFor(marks, named, file, options);
  if (lookup.found.journal.fd() >= 0) {
    reader.notice = "a save of it did not finish, and this user may not write it to put its earlier bytes back (" +
                    std::string(std::strerror(unwritable)) + "): they are in " + quotedPath(lookup.path);
    reader.refused = true;
    return reader;
  }
  reader.notice = std::move(lookup.notice);
  reader.unsettled = lookup.unsettled;
  reader.journalNotFound = lookup.nowhere;
  return reader;
}

}  // namespace kxhost::filesave
