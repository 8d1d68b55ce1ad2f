#include "FileSaveSettling.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "FileSaveAnswers.h"
#include "FileSaveDisk.h"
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

// When a journal's save wrote it, as a notice says it.
std::string timeOf(const struct timespec& written) {
  struct tm utc {};
  char text[64] = "an unknown time";
  if (::gmtime_r(&written.tv_sec, &utc)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// What the file carries of a save that did not finish.
struct Carried {
  int fd = -1;
  struct stat info {};
  FileIdentity identity;
  uint64_t nameCheck = 0;
  SignSeen sign;
  // The sign read is this file's own, not one copied with its bytes.
  bool ownSign = false;
  // Whether it reads whole by its kind's rule, asked once it matters.
  std::function<bool(int fd)> rule;
  std::optional<bool> whole;

  bool readsWhole() {
    if (!whole) whole = !rule || rule(fd);
    return *whole;
  }
};

int carriedBy(int fd, const fs::path& file, const SaveOptions& options, Carried& carried) {
  carried.fd = fd;
  carried.rule = options.readsWhole;
  if (::fstat(fd, &carried.info) != 0) return errno;
  if (const int error = identityOf(fd, carried.identity)) return error;
  carried.nameCheck = nameCheckOf(file);
  carried.sign = signOf(fd);
  carried.ownSign = carried.sign.state == SignState::found && carried.sign.reads &&
                    signOfFile(carried.sign.sign, carried.identity);
  return 0;
}

// The sign, not a journal, tells whether a save of the file is unfinished:
// its own, one that does not read as one, or one this user may not read.
bool signTells(const Carried& file) {
  return file.ownSign || (file.sign.state == SignState::found && !file.sign.reads) ||
         file.sign.state == SignState::unknown;
}

// kept: stays, and is said once; told: stays, said before.
enum class Fate { putBack, stays, kept, told, goes };

// Whether a journal goes back into the file, stays or goes, from what the
// file carries, whether it reads whole and what the journal records: the one
// rule. Under a sign, only the sign's own journal goes back, and nothing
// goes: another whole journal of the file stays until the file is whole
// without a sign, so that its user hears of it first. Without one (none
// kept, or its save's gone since, whoever's it was), a whole journal of the
// file goes back only into a file that does not read whole (a save cuts the
// file before it writes, so only a cut file needs its earlier bytes); over a
// file that reads whole it is kept and said once, and its user's next save
// that finishes removes it. So is a journal of the file the name held before
// (one saved under the name, or kept under the name's own names), which is
// never put back into another file. A journal of another file stays, and
// one that is not whole goes. ofTheName: the journal is of the name, not of
// the file.
Fate fateOf(Carried& file, const JournalSeen& journal, bool atNamePlace, bool& ofTheName) {
  ofTheName = false;
  if (journal.kind == JournalSeen::Kind::none || journal.kind == JournalSeen::Kind::foreign) return Fate::stays;
  const bool whole = journal.kind == JournalSeen::Kind::whole;
  if (signTells(file))
    return whole && file.ownSign && journal.tag.token == file.sign.sign.token &&
                   sameFile(journal.tag.file, file.identity)
               ? Fate::putBack
               : Fate::stays;
  if (!whole) return Fate::goes;
  ofTheName = !recordsFile(journal.tag, file.identity, file.nameCheck) &&
              (atNamePlace || (journal.tag.nameCheck != 0 && journal.tag.nameCheck == file.nameCheck));
  if (!ofTheName && !recordsFile(journal.tag, file.identity, file.nameCheck)) return Fate::stays;
  if (journal.tag.told) return Fate::told;
  return ofTheName || file.readsWhole() ? Fate::kept : Fate::putBack;
}

bool later(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Why a journal that stays is not put back, as a person reads it after "the
// journal '...' ".
std::string refusalOf(const Carried& file, const JournalSeen& journal) {
  switch (journal.kind) {
    case JournalSeen::Kind::none:
      return "is gone";
    case JournalSeen::Kind::foreign:
      return "is not a file this user made for itself";
    case JournalSeen::Kind::partial:
      return "is not whole";
    case JournalSeen::Kind::whole:
      break;
  }
  if (!sameFile(journal.tag.file, file.identity)) return "is another file's, and is kept";
  if (signTells(file)) return "is this user's journal of another save of it, and is kept";
  if (journal.tag.file.device != file.identity.device) return "is another file's, and is kept";
  return "was taken from a file of this number under another name, and is kept";
}

// The places a journal of the file may lie in, each once: first where the
// sign says (signPlaces of them), then beside the file and in the home by
// the names its device and number give, then by those of its name (from
// namePlaces on).
struct Places {
  std::vector<fs::path> paths;
  size_t signPlaces = 0;
  size_t namePlaces = 0;
};

Places placesOf(const Carried& file, const fs::path& folder, const fs::path& aside) {
  Places places;
  const auto add = [&places](const fs::path& place) {
    const fs::path normal = place.lexically_normal();
    if (std::find(places.paths.begin(), places.paths.end(), normal) == places.paths.end())
      places.paths.push_back(normal);
  };
  if (file.ownSign)
    for (const fs::path& in : {file.sign.sign.journalFolder, folder, aside})
      if (!in.empty()) add(in / file.sign.sign.journalName);
  places.signPlaces = places.paths.size();
  for (const fs::path& place : journalPlaces(folder, file.info, aside)) add(place);
  places.namePlaces = places.paths.size();
  for (const fs::path& place : namePlaces(folder, file.nameCheck, aside)) add(place);
  return places;
}

// A journal looked at, and where it lies; kept, whether it is of the file
// the name held before, and whether it lies under a name of the name.
struct Looked {
  fs::path path;
  JournalSeen seen;
  bool ofTheName = false;
  bool atNamePlace = false;
};

// The journals of the file, looked at wherever they may lie.
struct Lookup {
  // A journal to put back: the sign's, or, without one, the one its save
  // wrote last.
  std::optional<Looked> found;
  // What the user is told where none goes back; whether the file may hold
  // what an unfinished save left, and whether its journal is found nowhere.
  std::string notice;
  bool unsettled = false;
  bool nowhere = false;
  // This user's journals that are not whole.
  std::vector<Looked> stale;
  // This user's whole journals kept over the file, said now or before.
  std::vector<Looked> saidNow;
  std::vector<Looked> toldBefore;
};

void told(std::string& notice, const std::string& more) {
  if (!more.empty()) notice += (notice.empty() ? "" : " ") + more;
}

// The notice of a sign whose journal does not go back: the first refusal
// among the sign's places, or where it was looked for; then this user's own
// journals of the file that stay.
std::string signNotice(const Carried& file, const fs::path& named, const Places& places,
                       const std::vector<JournalSeen>& seen, bool& nowhere) {
  const Sign& sign = file.sign.sign;
  std::optional<size_t> refused;
  for (size_t k = 0; k < places.signPlaces && !refused; ++k)
    if (seen[k].kind != JournalSeen::Kind::none) refused = k;
  std::string notice;
  if (refused) {
    notice = saveOf(named, sign.user) + ", and this user cannot put its earlier bytes back: the journal " +
             quotedPath(places.paths[*refused]) + " " + refusalOf(file, seen[*refused]) + ".";
  } else {
    std::string where;
    for (size_t k = 0; k < places.signPlaces; ++k)
      where += (where.empty() ? "" : ", ") + quotedPath(places.paths[k].parent_path());
    notice = saveOf(named, sign.user) + ", and its earlier bytes are found nowhere: its journal " +
             quotedWord(sign.journalName, kQuotedPathBytes) + " is in none of " + where + ".";
    nowhere = true;
  }
  for (size_t k = 0; k < seen.size(); ++k)
    if (k != refused && seen[k].kind == JournalSeen::Kind::whole && sameFile(seen[k].tag.file, file.identity))
      told(notice, "This user's own journal of another save of it is kept in " + quotedPath(places.paths[k]) + ".");
  return notice;
}

std::string keptNotice(const fs::path& named, const Looked& kept) {
  return "This user's journal " + quotedPath(kept.path) + ", found for '" + named.string() +
         "', holds the file as it was at " + timeOf(kept.seen.written) + ", before a save that did not finish, and is " +
         (kept.ofTheName ? "kept: it was taken from the file this name held before, so it is not put back."
                         : "kept: the file reads whole without it, so it is not put back.");
}

// putBack: the journals already put back, never judged again (one that could
// not be removed nor emptied).
Lookup lookedFor(Carried& file, const fs::path& named, const fs::path& folder, const SaveOptions& options,
                 const std::vector<fs::path>& putBack = {}) {
  Lookup lookup;
  const Places places = placesOf(file, folder, options.asideFolder);
  std::vector<JournalSeen> seen;
  std::vector<Looked> back;
  for (size_t k = 0; k < places.paths.size(); ++k) {
    const fs::path& place = places.paths[k];
    const bool atNamePlace = k >= places.namePlaces;
    seen.push_back(std::find(putBack.begin(), putBack.end(), place) == putBack.end() ? journalSeen(place)
                                                                                      : JournalSeen());
    bool ofTheName = false;
    switch (fateOf(file, seen.back(), atNamePlace, ofTheName)) {
      case Fate::putBack:
        back.push_back({place, std::move(seen.back())});
        break;
      case Fate::goes:
        lookup.stale.push_back({place, std::move(seen.back())});
        break;
      case Fate::kept:
        lookup.saidNow.push_back({place, std::move(seen.back()), ofTheName, atNamePlace});
        break;
      case Fate::told:
        lookup.toldBefore.push_back({place, std::move(seen.back()), ofTheName, atNamePlace});
        break;
      case Fate::stays:
        if (!signTells(file) && seen.back().kind == JournalSeen::Kind::whole)
          told(lookup.notice, "This user's journal " + quotedPath(place) + ", found for '" + named.string() + "', " +
                                  refusalOf(file, seen.back()) + ".");
        break;
    }
  }
  if (!back.empty()) {
    // The one its save wrote last holds the bytes the file had before it was
    // cut; what the others hold is judged again once it is back.
    const auto last = std::max_element(back.begin(), back.end(), [](const Looked& a, const Looked& b) {
      return later(b.seen.written, a.seen.written);
    });
    lookup.found = std::move(*last);
    return lookup;
  }
  if (file.sign.state == SignState::found && !file.sign.reads) {
    lookup.notice = "A save of '" + named.string() +
                    "' did not finish: the file carries a sign of an unfinished save that does not read as one, "
                    "so its earlier bytes cannot be found.";
    lookup.unsettled = lookup.nowhere = true;
  } else if (file.ownSign) {
    lookup.notice = signNotice(file, named, places, seen, lookup.nowhere);
    lookup.unsettled = true;
  }
  return lookup;
}

// The journal's bytes back in target, the sign taken off, the journal gone.
SaveAnswer journalPutBack(int target, const Carried& file, Descriptor& journal, const fs::path& path,
                          const fs::path& named, const SaveOptions& options) {
  int error = putBack(journal.fd(), target, options.durability);
  if (!error && file.ownSign) error = signTakenOff(target);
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

std::vector<KeptJournal> keptOf(std::vector<Looked>& looked) {
  std::vector<KeptJournal> kept;
  for (Looked& journal : looked) kept.push_back({journal.path, std::move(journal.seen.journal)});
  return kept;
}

// The kept journals said now: in the notice, and to be marked told once it
// is shown.
void keptSaid(const fs::path& named, const std::vector<Looked>& saidNow, std::string& notice,
              std::vector<JournalSaid>& said) {
  for (const Looked& kept : saidNow) {
    told(notice, keptNotice(named, kept));
    said.push_back({kept.path, kept.seen.tag.token});
  }
}

// Each kept journal that lies under a name of the file's number moved to a
// free name of the file's name in its folder, where a later save of the name
// finds it whatever number the file has then; one that cannot be stays.
void keptUnderTheName(std::vector<Looked>& kept, uint64_t nameCheck) {
  for (Looked& journal : kept) {
    if (journal.atNamePlace) continue;
    for (int number = 0; number < kNameJournals; ++number) {
      const fs::path place = journalOfNameIn(journal.path.parent_path(), nameCheck, number);
      if (journalMoved(journal.path, place) != 0) continue;
      journal.path = place;
      journal.atNamePlace = true;
      break;
    }
  }
}

}  // namespace

Settling settled(int target, const fs::path& named, const fs::path& file, const SaveOptions& options,
                 Locking& locking) {
  Settling settling;
  Carried carried;
  if (const int unknown = carriedBy(target, file, options, carried)) {
    settling.answer = failed(unknown);
    return settling;
  }
  const fs::path folder = folderOf(file);
  static_cast<void>(leftoverRemoved(newFileOf(folder, file.filename().string()), locking, false));
  Lookup lookup = lookedFor(carried, named, folder, options);
  std::vector<fs::path> putBack;
  while (lookup.found) {
    SaveAnswer back = journalPutBack(target, carried, lookup.found->seen.journal, lookup.found->path, named, options);
    if (back.err) {
      settling.answer = std::move(back);
      return settling;
    }
    if (putBack.empty()) settling.answer.putBack = std::move(back.putBack);
    if (!back.warning.empty()) addWarning(settling.answer, back.warning);
    putBack.push_back(lookup.found->path);
    // The file is without a sign now and holds other bytes: what was kept
    // for its sign, or for what it held, is judged again.
    if (carried.sign.state == SignState::found) carried.sign = {};
    carried.ownSign = false;
    carried.whole.reset();
    lookup = lookedFor(carried, named, folder, options, putBack);
  }
  keptUnderTheName(lookup.saidNow, carried.nameCheck);
  keptUnderTheName(lookup.toldBefore, carried.nameCheck);
  keptSaid(named, lookup.saidNow, lookup.notice, settling.answer.said);
  told(settling.answer.putBack, lookup.notice);
  settling.unsettled = lookup.unsettled;
  settling.journalNotFound = lookup.nowhere;
  settling.toldBefore = keptOf(lookup.toldBefore);
  for (Looked& stale : lookup.stale) static_cast<void>(journalDiscarded(stale.seen.journal, stale.path));
  return settling;
}

void toldJournalsRemoved(Settling& settling, bool saveFinished) {
  if (saveFinished)
    for (KeptJournal& kept : settling.toldBefore) static_cast<void>(journalDiscarded(kept.journal, kept.path));
  settling.toldBefore.clear();
}

void journalsMarkedTold(const std::vector<JournalSaid>& said) {
  for (const JournalSaid& kept : said) {
    const JournalSeen seen = journalSeen(kept.path);
    if (seen.kind == JournalSeen::Kind::whole && seen.tag.token == kept.token && !seen.tag.told)
      static_cast<void>(journalTold(seen.journal.fd()));
  }
}

ReaderSettling readerSettled(int fd, const fs::path& named, const fs::path& file, const SaveOptions& options,
                             int unwritable) {
  Carried carried;
  ReaderSettling reader;
  if ((reader.error = carriedBy(fd, file, options, carried))) return reader;
  Lookup lookup = lookedFor(carried, named, folderOf(file), options);
  if (lookup.found) {
    reader.notice = "a save of it did not finish, and this user may not write it to put its earlier bytes back (" +
                    std::string(std::strerror(unwritable)) + "): they are in " + quotedPath(lookup.found->path);
    reader.refused = true;
    return reader;
  }
  keptSaid(named, lookup.saidNow, lookup.notice, reader.said);
  reader.notice = std::move(lookup.notice);
  reader.unsettled = lookup.unsettled;
  reader.journalNotFound = lookup.nowhere;
  return reader;
}

}  // namespace kxhost::filesave
