#include "FileSave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "FileSaveAnswers.h"
#include "FileSaveIdentity.h"
#include "FileSaveInPlace.h"
#include "FileSaveJournal.h"
#include "FileSaveLinks.h"
#include "FileSaveLock.h"
#include "FileSaveRenamed.h"
#include "FileSaveSettling.h"
#include "FileSaveSign.h"
#include "FileSaveSpecialFiles.h"
#include "FileSaveWriter.h"
#include "FileText.h"

namespace kxhost {

FileSystemWithout fileSystemWithout;
void (*saveStepReached)(SaveStep) = [](SaveStep) {};

namespace {

namespace fs = std::filesystem;
using filesave::addWarning;
using filesave::Descriptor;
using filesave::failed;
using filesave::failedOrBusy;
using filesave::folderOf;
using filesave::Locking;
using filesave::lockedReason;
using filesave::written;

// A save over the earlier file, held under its exclusive lock.
SaveAnswer savedOver(int target, const fs::path& named, const fs::path& file, const fs::path& folder,
                     const std::function<void(TextOut&)>& write, const SaveOptions& options, Locking& locking) {
  struct stat earlier {};
  if (::fstat(target, &earlier) != 0) return failed(errno);
  if (earlier.st_nlink > 1) return filesave::writtenOverEarlier(target, earlier, file, folder, write, options);
  fs::path made;
  int error = 0;
  Descriptor out = filesave::newFileMade(folder, file.filename().string(), locking, made, error);
  if (out.fd() < 0)
    return error == EACCES ? filesave::writtenOverEarlier(target, earlier, file, folder, write, options)
                           : failedOrBusy(error, options);
  if (!filesave::givenOwner(out.fd(), earlier)) {
    ::unlink(made.c_str());
    return filesave::writtenOverEarlier(target, earlier, file, folder, write, options);
  }
  return filesave::replaced(out, made, named, file, folder, earlier.st_mode & 07777, write, options);
}

// The file held for a save: open for writing, and for reading where the user
// may read it, under its exclusive lock.
Descriptor heldForSave(const fs::path& file, Locking& locking, int& error) {
  Descriptor target = filesave::lockedFile(file, O_RDWR, LOCK_EX, locking, error);
  if (target.fd() < 0 && error == EACCES && locking.refused.empty())
    target = filesave::lockedFile(file, O_WRONLY, LOCK_EX, locking, error);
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
    saveStepReached(SaveStep::nameFollowed);
    const fs::path folder = folderOf(file);
    struct stat earlier {};
    // Never through a link: one put at the name since is judged as a link.
    if (::lstat(file.c_str(), &earlier) == 0) {
      if (S_ISLNK(earlier.st_mode) && roundAgain(ELOOP, locking)) continue;
      if (S_ISLNK(earlier.st_mode)) return failed(ELOOP);
      if (S_ISDIR(earlier.st_mode)) return failed(EISDIR);
      if (!S_ISREG(earlier.st_mode)) {
        const filesave::Bound bound{locking.deadline, options.lockWait};
        return filesave::writtenAsItIs(file, bound, [&](int fd) { return written(fd, write, options, bound.end); });
      }
      int error = 0;
      const Descriptor target = heldForSave(file, locking, error);
      if (target.fd() < 0 && roundAgain(error, locking)) continue;
      if (target.fd() < 0 && !locking.refused.empty()) return {kIOErr, locking.refused};
      if (target.fd() < 0) return failedOrBusy(error, options);
      filesave::Settling settling = filesave::settled(target.fd(), named, file, options, locking);
      if (settling.answer.err) return settling.answer;
      SaveAnswer answer = savedOver(target.fd(), named, file, folder, write, options, locking);
      // Told once the caller shows the answer; removed once a later save finished.
      filesave::toldJournalsRemoved(settling, answer.err == kNoErr);
      answer.putBack = std::move(settling.answer.putBack);
      answer.said = std::move(settling.answer.said);
      if (!settling.answer.warning.empty()) addWarning(answer, settling.answer.warning);
      return answer;
    }
    if (errno != ENOENT) return failed(errno);
    // A new file: the saves of it meet at the lock of its new file.
    fs::path made;
    int error = 0;
    Descriptor out = filesave::newFileMade(folder, file.filename().string(), locking, made, error);
    if (out.fd() < 0) return failedOrBusy(error, options);
    struct stat since {};
    // Made by another save while this one waited: saved over.
    if (::lstat(file.c_str(), &since) == 0) {
      ::unlink(made.c_str());
      continue;
    }
    return filesave::replaced(out, made, named, file, folder, filesave::newFileMode(), write, options);
  }
}

}  // namespace

SaveAnswer saveFile(const fs::path& named, const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  Locking locking = filesave::lockingOf(options);
  SaveAnswer answer = savedAt(named, write, options, locking);
  if (locking.withoutLocks)
    addWarning(answer, "the file system of '" + named.string() +
                           "' keeps no locks, so a save of it at the same time by another program is not kept apart");
  return answer;
}

SavedFileOpened openSavedFile(const fs::path& named, const SaveOptions& options) {
  Locking locking = filesave::lockingOf(options);
  // What was opened and refused by the rule on shared folders says why.
  const auto refuse = [&locking](int error) {
    throw FileReadError(locking.refused.empty() ? std::strerror(error) : locking.refused);
  };
  const filesave::Bound bound{locking.deadline, options.lockWait};
  const auto read = [&bound](SavedFileOpened opened) {
    opened.bound = bound;
    return opened;
  };
  for (;;) {
    fs::path file = named;
    std::string refused;
    if (const int error = filesave::throughLinks(file, refused))
      throw FileReadError(refused.empty() ? std::strerror(error) : refused);
    saveStepReached(SaveStep::nameFollowed);
    struct stat info {};
    // Never through a link: one put at the name since is judged as a link.
    if (::lstat(file.c_str(), &info) != 0) refuse(errno);
    if (S_ISLNK(info.st_mode) && roundAgain(ELOOP, locking)) continue;
    if (S_ISLNK(info.st_mode)) refuse(ELOOP);
    if (!S_ISREG(info.st_mode)) return read({filesave::openedAsItIs(file, bound), {}});
    const fs::path folder = folderOf(file);
    int error = 0;
    Descriptor in = filesave::lockedFile(file, O_RDONLY, LOCK_SH, locking, error);
    if (in.fd() < 0 && roundAgain(error, locking)) continue;
    if (in.fd() < 0 && error == EWOULDBLOCK) throw FileReadError(lockedReason(options));
    if (in.fd() < 0) refuse(error);
    if (::fstat(in.fd(), &info) != 0) refuse(errno);
    const filesave::SignSeen sign = filesave::signOf(in.fd());
    std::vector<fs::path> journals = filesave::journalPlaces(folder, info, options.asideFolder);
    for (const fs::path& place : filesave::namePlaces(folder, filesave::nameCheckOf(file), options.asideFolder))
      journals.push_back(place);
    const bool leftovers = std::any_of(journals.begin(), journals.end(), filesave::ownLeftover) ||
                           filesave::ownLeftover(filesave::newFileOf(folder, file.filename().string()));
    if (sign.state != filesave::SignState::found && !leftovers) return read({in.release(), {}});
    // What a save that did not finish left is put right under the file's
    // exclusive lock, which the read then keeps.
    in = Descriptor();
    Descriptor settling = filesave::lockedFile(file, O_RDWR, LOCK_EX, locking, error);
    if (settling.fd() < 0 && roundAgain(error, locking)) continue;
    if (settling.fd() < 0 && error == EWOULDBLOCK) throw FileReadError(lockedReason(options));
    if (settling.fd() < 0 && ((error != EACCES && error != EROFS) || !locking.refused.empty())) refuse(error);
    if (settling.fd() < 0) {
      // A user who may not write the file reads it as it is, told of a save
      // of it that did not finish, unless a journal of this user's says it
      // is not whole.
      const int unwritable = error;
      in = filesave::lockedFile(file, O_RDONLY, LOCK_SH, locking, error);
      if (in.fd() < 0) refuse(error);
      filesave::ReaderSettling reader = filesave::readerSettled(in.fd(), named, file, options, unwritable);
      if (reader.error) refuse(reader.error);
      if (reader.refused) throw FileReadError(reader.notice);
      SavedFileOpened opened{in.release(), std::move(reader.notice), reader.unsettled, reader.journalNotFound};
      opened.said = std::move(reader.said);
      return read(std::move(opened));
    }
    filesave::Settling outcome = filesave::settled(settling.fd(), named, file, options, locking);
    if (outcome.answer.err) throw FileReadError(outcome.answer.reason);
    if (::lseek(settling.fd(), 0, SEEK_SET) < 0) refuse(errno);
    SavedFileOpened opened{settling.release(), std::move(outcome.answer.putBack), outcome.unsettled,
                           outcome.journalNotFound};
    opened.said = std::move(outcome.answer.said);
    return read(std::move(opened));
  }
}

void noticeShown(const std::vector<JournalSaid>& said) { filesave::journalsMarkedTold(said); }

}  // namespace kxhost
