#include "FileSave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "FileSaveJournal.h"
#include "FileSaveLinks.h"
#include "FileSaveParts.h"
#include "FileSaveSign.h"
#include "FileSaveSpecialFiles.h"
#include "FileText.h"

namespace kxhost {

void (*saveStepReached)(SaveStep) = [](SaveStep) {};

namespace {

namespace fs = std::filesystem;
using filesave::Descriptor;
using filesave::Locking;

// After the file's name, in the name of the new file a save writes.
constexpr std::string_view kNewFileMark = ".kxhost-new";
// Between a name cut short and the check of the whole name.
constexpr char kCutMark = '~';
// Fresh names a save tries where something else holds its own.
constexpr int kFreshNames = 8;
// The random bytes of a fresh name.
constexpr size_t kFreshBytes = 8;

SaveAnswer failed(int error) {
  const bool notFound = error == ENOENT || error == ENOTDIR || error == EISDIR;
  return {notFound ? kFileNotFoundErr : kIOErr, std::strerror(error)};
}

std::string lockedReason(const SaveOptions& options) {
  return "the file is locked by another save or program (waited " + std::to_string(options.lockWait.count()) +
         " ms for it)";
}

SaveAnswer failedOrBusy(int error, const SaveOptions& options) {
  return error == EWOULDBLOCK ? SaveAnswer{kIOErr, lockedReason(options) + "; nothing is written"} : failed(error);
}

Locking lockingOf(const SaveOptions& options) { return {std::chrono::steady_clock::now() + options.lockWait}; }

bool durable(const SaveOptions& options) { return options.durability == Durability::flushed; }

void addWarning(SaveAnswer& answer, const std::string& warning) {
  answer.warning += (answer.warning.empty() ? "" : "; ") + warning;
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

SaveAnswer written(int fd, const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  int error = 0;
  off_t offset = 0;
  const bool startsTheDisk = durable(options);
  TextOut out(
      [fd, &error, &offset, startsTheDisk](std::string_view chunk) {
        if ((error = filesave::writtenAll(fd, chunk.data(), chunk.size()))) return false;
        // The disk starts on each chunk as it is written, so that the flush at
        // the end has little left to wait for; where it cannot, the flush does
        // it all and answers any failure.
        if (startsTheDisk) ::sync_file_range(fd, offset, off_t(chunk.size()), SYNC_FILE_RANGE_WRITE);
        offset += off_t(chunk.size());
        return true;
      },
      options.maxBytes);
  write(out);
  if (out.finish()) return {};
  if (!out.refusal().empty()) return {kIOErr, out.refusal()};
  if (error) return failed(error);
  return {kIOErr, std::string(options.tooLarge) + " (it reached " + std::to_string(out.bytesPastBound()) +
                      " bytes, past the bound of " + std::to_string(options.maxBytes) + ")"};
}

// What a file made by a plain open gets.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A check of the whole name, for one cut short: two long names with one
// start keep apart.
std::string nameCheck(const std::string& name) {
  filesave::BytesCheck check;
  check.add(name.data(), name.size());
  std::string hex;
  filesave::appendHex(hex, check.value());
  return hex;
}

// The new file of a save of the file named name in folder: ".NAME", then
// fresh (a fresh name's random digits, or nothing) and kNewFileMark, NAME cut
// at a character's start and followed by its check where the whole would
// pass the folder's bound on a name.
fs::path newFileOf(const fs::path& folder, const std::string& name, const std::string& fresh = {}) {
  long bound = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (bound <= 0) bound = NAME_MAX;
  const std::string ending = fresh + std::string(kNewFileMark);
  std::string made;
  made += '.';
  if (1 + name.size() + ending.size() <= size_t(bound)) {
    made += name;
  } else {
    const std::string check = nameCheck(name);
    const size_t added = 1 + 1 + check.size() + ending.size();
    size_t kept = std::min(name.size(), size_t(bound) > added ? size_t(bound) - added : 0);
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
    made.append(name, 0, kept);
    made += kCutMark;
    made += check;
  }
  made += ending;
  return folder / made;
}

// Where the journal of the file may lie by its own name: beside it, and in
// the aside folder.
std::vector<fs::path> journalPlaces(const fs::path& folder, const struct stat& file, const SaveOptions& options) {
  std::vector<fs::path> places{filesave::journalIn(folder, file)};
  if (!options.asideFolder.empty()) places.push_back(filesave::journalIn(options.asideFolder, file));
  return places;
}

// A file of this user's that a save made, at path: regular, of one link.
bool ownLeftover(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 &&
         info.st_uid == ::geteuid();
}

// The new file a killed save of this user's left under its exact name,
// removed once no running save holds it (waiting for one until the deadline
// where wait says so): 0 once it is gone, EWOULDBLOCK while a save holds it,
// EEXIST where it stays (one this user may not open for writing, to lock).
int leftoverRemoved(const fs::path& made, Locking& locking, bool wait) {
  if (!ownLeftover(made)) return 0;
  int error = 0;
  Locking now{wait ? locking.deadline : std::chrono::steady_clock::now()};
  const Descriptor left = filesave::lockedFile(made, O_WRONLY | O_NONBLOCK, LOCK_EX, now, error);
  locking.withoutLocks = locking.withoutLocks || now.withoutLocks;
  if (left.fd() < 0) return error == EWOULDBLOCK ? EWOULDBLOCK : error == ENOENT ? 0 : EEXIST;
  struct stat info {};
  if (::fstat(left.fd(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
      ::unlink(made.c_str()) != 0)
    return EEXIST;
  return 0;
}

// The new file of a save, made exclusively and private until it is whole,
// held locked; made its name. Where its name is held by this user's leftover
// that no running save holds, the leftover goes; by anything else, the save
// takes a fresh name.
Descriptor newFileMade(const fs::path& folder, const std::string& name, Locking& locking, fs::path& made,
                       int& error) {
  made = newFileOf(folder, name);
  for (int fresh = 0;;) {
    Descriptor out(::open(made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.fd() >= 0) {
      // Another save may take it for a leftover before this one holds it.
      if (filesave::lockedNow(out.fd(), locking) && filesave::stillNamed(out.fd(), made)) return out;
      if (std::chrono::steady_clock::now() < locking.deadline) continue;
      error = EWOULDBLOCK;
      return Descriptor();
    }
    error = errno;
    if (error != EEXIST) return Descriptor();
    if (ownLeftover(made)) {
      error = leftoverRemoved(made, locking, true);
      if (error == EWOULDBLOCK) return Descriptor();
      if (!error) continue;
    }
    if (++fresh > kFreshNames) return Descriptor();
    // Appended, not "-" + ...: at -O3 gcc 12 sees an overflow in the insert at the front.
    made = newFileOf(folder, name, std::string("-").append(filesave::randomHex(kFreshBytes)));
  }
}

// Under the file's exclusive lock: what a save of it that did not finish left
// is put right, its earlier document put back from a journal the sign trusts
// (or, where the file system keeps no sign, that records this file).
struct Settling {
  SaveAnswer answer;
  // Whether the file system keeps the sign.
  bool signKept = true;
  // A sign found whose journal this user cannot put back: the file may hold
  // what that save left.
  bool unsettled = false;
};

std::string putBackNotice(const fs::path& named) {
  return "A save of '" + named.string() + "' did not finish: the file is put back as it was before it.";
}

std::string unsettledNotice(const fs::path& named, const fs::path& journal, const std::string& refusal) {
  return "A save of '" + named.string() + "' did not finish, and this user cannot put its earlier bytes back: the journal '" +
         (journal.empty() ? std::string("(unnamed)") : journal.string()) + "' " + refusal + ".";
}

// The journal's bytes back in target, the sign taken off, the journal gone.
SaveAnswer journalPutBack(int target, filesave::Descriptor& journal, const fs::path& path, const fs::path& named,
                          const SaveOptions& options) {
  int error = filesave::putBack(journal.fd(), target, options.durability);
  if (!error) error = filesave::signTakenOff(target);
  if (!error && durable(options)) error = filesave::flushed(target);
  if (error)
    return {kIOErr, "a save of '" + named.string() + "' did not finish, and its earlier bytes could not be put back (" +
                        std::strerror(error) + "): they are in '" + path.string() + "'"};
  SaveAnswer answer;
  answer.putBack = putBackNotice(named);
  if (const int left = filesave::journalDiscarded(journal, path, options.durability))
    answer.warning = "the journal '" + path.string() + "' could not be removed (" + std::strerror(left) +
                     "); it is no longer needed";
  return answer;
}

Settling settled(int target, const fs::path& named, const fs::path& file, const SaveOptions& options,
                 Locking& locking) {
  Settling settling;
  struct stat info {};
  filesave::FileIdentity identity;
  const int unknown = ::fstat(target, &info) != 0 ? errno : filesave::identityOf(target, identity);
  if (unknown) {
    settling.answer = failed(unknown);
    return settling;
  }
  const fs::path folder = folderOf(file);
  static_cast<void>(leftoverRemoved(newFileOf(folder, file.filename().string()), locking, false));
  const filesave::SignSeen sign = filesave::signOf(target);
  settling.signKept = sign.state != filesave::SignState::unkept;
  const std::vector<fs::path> places = journalPlaces(folder, info, options);
  std::optional<fs::path> trusted;
  std::string refusal;
  if (sign.state == filesave::SignState::found) {
    const fs::path& path = sign.sign.journal;
    filesave::JournalFound found = filesave::journalToPutBack(path, {sign.sign.token, identity});
    if (found.journal.fd() >= 0) {
      settling.answer = journalPutBack(target, found.journal, path, named, options);
      if (settling.answer.err) return settling;
      trusted = path;
    } else {
      settling.unsettled = true;
      settling.answer.putBack = unsettledNotice(named, path, found.refusal);
    }
  } else if (sign.state == filesave::SignState::unkept) {
    for (const fs::path& path : places) {
      filesave::JournalFound found = filesave::journalToPutBack(path, {"", identity});
      if (found.journal.fd() < 0) continue;
      settling.answer = journalPutBack(target, found.journal, path, named, options);
      if (settling.answer.err) return settling;
      break;
    }
  }
  // Without the sign of an unfinished save, a journal of this user's under
  // the file's names is stale: the file is whole without it.
  if (sign.state == filesave::SignState::none || sign.state == filesave::SignState::unkept || trusted)
    for (const fs::path& path : places)
      if (path != trusted) filesave::staleJournalDiscarded(path, options.durability);
  return settling;
}

// The new file given the earlier one's owner and group where it was made
// with others; false where the system refuses it.
bool givenOwner(int fd, const struct stat& earlier) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  return (made.st_uid == earlier.st_uid && made.st_gid == earlier.st_gid) ||
         ::fchown(fd, earlier.st_uid, earlier.st_gid) == 0;
}

// The journal of a save in place, made exclusively beside the file or, where
// its folder cannot be written or the name is held, in the aside folder; where
// the file keeps the sign that names it, a fresh name beside the file where
// both are held. path is made its name.
Descriptor journalMade(const fs::path& folder, const struct stat& earlier, const SaveOptions& options, bool signKept,
                       fs::path& path, int& error) {
  std::vector<fs::path> places = journalPlaces(folder, earlier, options);
  if (signKept)
    for (int fresh = 0; fresh < kFreshNames; ++fresh)
      places.push_back(places.front().string() + "-" + filesave::randomHex(kFreshBytes));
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

// The file written in place, its earlier bytes whole on the disk in its
// journal first, and the sign that trusts the journal on the file, before the
// file is cut; put back when the write fails.
SaveAnswer writtenOverEarlier(int target, const struct stat& earlier, const fs::path& folder, bool signKept,
                              const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  const bool flushes = durable(options);
  if ((::fcntl(target, F_GETFL) & O_ACCMODE) != O_RDWR)
    return {kIOErr, "the file is written in place, which keeps its earlier bytes first, and this user may not read "
                    "them (" + std::string(std::strerror(EACCES)) + ")"};
  filesave::JournalTag tag{filesave::randomHex(filesave::kTokenBytes), {}};
  if (const int error = filesave::identityOf(target, tag.file)) return failed(error);
  fs::path journalPath;
  int error = 0;
  Descriptor journal = journalMade(folder, earlier, options, signKept, journalPath, error);
  if (journal.fd() < 0) return failed(error);
  saveStepReached(SaveStep::journalMade);
  error = filesave::journalWritten(target, journal.fd(), tag, options.durability);
  if (!error && flushes)
    if (const int unflushed = filesave::folderFlushed(journalPath.parent_path())) {
      ::unlink(journalPath.c_str());
      return {kIOErr, "the folder of its journal could not be flushed to the disk, so nothing is written: " +
                          std::string(std::strerror(unflushed))};
    }
  std::error_code unnamed;
  const fs::path journalNamed = fs::absolute(journalPath, unnamed);
  if (!error && unnamed) error = unnamed.value();
  if (!error) error = filesave::signPut(target, {tag.token, ::geteuid(), journalNamed});
  // Where the file system keeps no sign, the journal is found by its own name
  // alone, and its tag names the file.
  if (error == ENOTSUP) {
    const std::vector<fs::path> named = journalPlaces(folder, earlier, options);
    error = std::find(named.begin(), named.end(), journalPath) == named.end() ? EEXIST : 0;
  }
  if (!error && flushes) error = filesave::flushed(target);
  if (error) {
    static_cast<void>(filesave::signTakenOff(target));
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
    if (const int flushError = filesave::flushed(target)) answer = failed(flushError);
  if (!answer.err) {
    saveStepReached(SaveStep::fileWritten);
    int left = filesave::signTakenOff(target);
    if (!left && flushes) left = filesave::flushed(target);
    // Emptied even where the sign stays, so that nothing puts it back over this save.
    if (const int stays = filesave::journalDiscarded(journal, journalPath, options.durability); !left) left = stays;
    if (left)
      answer.warning = "the file is saved, but its journal '" + journalPath.string() +
                       "' could not be done away with: " + std::strerror(left);
    saveStepReached(SaveStep::journalRemoved);
    return answer;
  }
  int backError = filesave::putBack(journal.fd(), target, options.durability);
  if (!backError) backError = filesave::signTakenOff(target);
  if (!backError && flushes) backError = filesave::flushed(target);
  if (backError) {
    answer.reason += "; the earlier file could not be put back (" + std::string(std::strerror(backError)) +
                     "): its bytes are in '" + journalPath.string() + "', which the next open or save of it puts back";
    return answer;
  }
  static_cast<void>(filesave::journalDiscarded(journal, journalPath, options.durability));
  answer.reason += "; the earlier file is put back";
  return answer;
}

// The new file, made and locked, given its mode, written whole and renamed
// over the file; it stays open until then, so that its lock lasts on a file
// system whose locks a close of any descriptor of the file ends.
SaveAnswer replaced(Descriptor& out, const fs::path& made, const fs::path& named, const fs::path& file,
                    const fs::path& folder, mode_t mode, const std::function<void(TextOut&)>& write,
                    const SaveOptions& options) {
  saveStepReached(SaveStep::newFileMade);
  SaveAnswer answer = written(out.fd(), write, options);
  if (!answer.err && ::fchmod(out.fd(), mode) != 0) answer = failed(errno);
  if (!answer.err && durable(options))
    if (const int error = filesave::flushed(out.fd())) answer = failed(error);
  if (!answer.err) saveStepReached(SaveStep::newFileWritten);
  if (!answer.err && ::rename(made.c_str(), file.c_str()) != 0) answer = failed(errno);
  if (answer.err) {
    ::unlink(made.c_str());
    return answer;
  }
  saveStepReached(SaveStep::renamed);
  if (const int error = out.close())
    addWarning(answer, std::string("'").append(named.string()) +
                           "' is saved, but its last write may not be whole: " + std::strerror(error));
  if (!durable(options)) return answer;
  if (const int error = filesave::folderFlushed(folder))
    addWarning(answer,
               "'" + named.string() + "' is saved, but its folder could not be flushed to the disk: " + std::strerror(error));
  return answer;
}

// A save over the earlier file, held under its exclusive lock.
SaveAnswer savedOver(int target, const fs::path& named, const fs::path& file, const fs::path& folder, bool signKept,
                     const std::function<void(TextOut&)>& write, const SaveOptions& options, Locking& locking) {
  struct stat earlier {};
  if (::fstat(target, &earlier) != 0) return failed(errno);
  if (earlier.st_nlink > 1) return writtenOverEarlier(target, earlier, folder, signKept, write, options);
  fs::path made;
  int error = 0;
  Descriptor out = newFileMade(folder, file.filename().string(), locking, made, error);
  if (out.fd() < 0)
    return error == EACCES ? writtenOverEarlier(target, earlier, folder, signKept, write, options)
                           : failedOrBusy(error, options);
  if (!givenOwner(out.fd(), earlier)) {
    ::unlink(made.c_str());
    return writtenOverEarlier(target, earlier, folder, signKept, write, options);
  }
  return replaced(out, made, named, file, folder, earlier.st_mode & 07777, write, options);
}

// The file held for a save: open for writing, and for reading where the user
// may read it, under its exclusive lock.
Descriptor heldForSave(const fs::path& file, Locking& locking, int& error) {
  Descriptor target = filesave::lockedFile(file, O_RDWR, LOCK_EX, locking, error);
  if (target.fd() < 0 && error == EACCES) target = filesave::lockedFile(file, O_WRONLY, LOCK_EX, locking, error);
  return target;
}

// Whether a name that changed under the save (the file removed, or a link put
// at its name) sends it round again.
bool roundAgain(int error, const Locking& locking) {
  return (error == ENOENT || error == ELOOP) && std::chrono::steady_clock::now() < locking.deadline;
}

SaveAnswer savedAt(const fs::path& named, const std::function<void(TextOut&)>& write, const SaveOptions& options,
                   Locking& locking) {
  for (;;) {
    fs::path file = named;
    std::string refused;
    if (const int error = filesave::throughLinks(file, refused))
      return refused.empty() ? failed(error) : SaveAnswer{kIOErr, refused};
    const fs::path folder = folderOf(file);
    struct stat earlier {};
    if (::stat(file.c_str(), &earlier) == 0) {
      if (S_ISDIR(earlier.st_mode)) return failed(EISDIR);
      if (!S_ISREG(earlier.st_mode))
        return filesave::writtenAsItIs(file, [&](int fd) { return written(fd, write, options); });
      int error = 0;
      const Descriptor target = heldForSave(file, locking, error);
      if (target.fd() < 0 && roundAgain(error, locking)) continue;
      if (target.fd() < 0) return failedOrBusy(error, options);
      Settling settling = settled(target.fd(), named, file, options, locking);
      if (settling.answer.err) return settling.answer;
      SaveAnswer answer = savedOver(target.fd(), named, file, folder, settling.signKept, write, options, locking);
      answer.putBack = std::move(settling.answer.putBack);
      if (!settling.answer.warning.empty()) addWarning(answer, settling.answer.warning);
      return answer;
    }
    if (errno != ENOENT) return failed(errno);
    // A new file: the saves of it meet at the lock of its new file.
    fs::path made;
    int error = 0;
    Descriptor out = newFileMade(folder, file.filename().string(), locking, made, error);
    if (out.fd() < 0) return failedOrBusy(error, options);
    struct stat since {};
    // Made by another save while this one waited: saved over.
    if (::lstat(file.c_str(), &since) == 0) {
      ::unlink(made.c_str());
      continue;
    }
    return replaced(out, made, named, file, folder, newFileMode(), write, options);
  }
}

}  // namespace

SaveAnswer saveFile(const fs::path& named, const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  Locking locking = lockingOf(options);
  SaveAnswer answer = savedAt(named, write, options, locking);
  if (locking.withoutLocks)
    addWarning(answer, "the file system of '" + named.string() +
                           "' keeps no locks, so a save of it at the same time by another program is not kept apart");
  return answer;
}

SavedFileOpened openSavedFile(const fs::path& named, const SaveOptions& options) {
  const auto refuse = [](int error) { throw FileReadError(std::strerror(error)); };
  Locking locking = lockingOf(options);
  for (;;) {
    fs::path file = named;
    std::string refused;
    if (const int error = filesave::throughLinks(file, refused))
      throw FileReadError(refused.empty() ? std::strerror(error) : refused);
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) refuse(errno);
    if (!S_ISREG(info.st_mode)) return {filesave::openedAsItIs(file), {}};
    const fs::path folder = folderOf(file);
    int error = 0;
    Descriptor in = filesave::lockedFile(file, O_RDONLY, LOCK_SH, locking, error);
    if (in.fd() < 0 && roundAgain(error, locking)) continue;
    if (in.fd() < 0 && error == EWOULDBLOCK) throw FileReadError(lockedReason(options));
    if (in.fd() < 0) refuse(error);
    if (::fstat(in.fd(), &info) != 0) refuse(errno);
    const filesave::SignSeen sign = filesave::signOf(in.fd());
    const std::vector<fs::path> journals = journalPlaces(folder, info, options);
    const bool leftovers = std::any_of(journals.begin(), journals.end(), ownLeftover) ||
                           ownLeftover(newFileOf(folder, file.filename().string()));
    if (sign.state != filesave::SignState::found && !leftovers) return {in.release(), {}};
    // What a save that did not finish left is put right under the file's
    // exclusive lock, which the read then keeps.
    in = Descriptor();
    Descriptor settling = filesave::lockedFile(file, O_RDWR, LOCK_EX, locking, error);
    if (settling.fd() < 0 && roundAgain(error, locking)) continue;
    if (settling.fd() < 0 && error == EWOULDBLOCK) throw FileReadError(lockedReason(options));
    if (settling.fd() < 0 && error != EACCES && error != EROFS) refuse(error);
    if (settling.fd() < 0) {
      // A user who may not write the file reads it as it is, unless a journal
      // of this user's says it is not whole.
      in = filesave::lockedFile(file, O_RDONLY, LOCK_SH, locking, error);
      if (in.fd() < 0) refuse(error);
      filesave::FileIdentity identity;
      if (const int failure = filesave::identityOf(in.fd(), identity)) refuse(failure);
      const filesave::SignSeen seen = filesave::signOf(in.fd());
      if (seen.state != filesave::SignState::found) return {in.release(), {}};
      const filesave::JournalFound found = filesave::journalToPutBack(seen.sign.journal, {seen.sign.token, identity});
      if (found.journal.fd() >= 0)
        throw FileReadError("a save of it did not finish, and this user may not write it to put its earlier bytes back (" +
                            std::string(std::strerror(error)) + "): they are in '" + seen.sign.journal.string() + "'");
      return {in.release(), unsettledNotice(named, seen.sign.journal, found.refusal), true};
    }
    Settling outcome = settled(settling.fd(), named, file, options, locking);
    if (outcome.answer.err) throw FileReadError(outcome.answer.reason);
    if (::lseek(settling.fd(), 0, SEEK_SET) < 0) refuse(errno);
    return {settling.release(), std::move(outcome.answer.putBack), outcome.unsettled};
  }
}

}  // namespace kxhost
