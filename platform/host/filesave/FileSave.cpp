#include "FileSave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "FileSaveJournal.h"
#include "FileSaveParts.h"
#include "FileText.h"

namespace kxhost {

void (*saveStepReached)(SaveStep) = [](SaveStep) {};

namespace {

namespace fs = std::filesystem;
using filesave::Descriptor;

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;
// After the file's name, in the name of the new file a save writes.
constexpr std::string_view kNewFileMark = ".kxhost-new";
// Between a name cut short and the check of the whole name.
constexpr char kCutMark = '~';

SaveAnswer failed(int error) {
  const bool notFound = error == ENOENT || error == ENOTDIR || error == EISDIR;
  return {notFound ? kFileNotFoundErr : kIOErr, std::strerror(error)};
}

std::string busyReason(const SaveOptions& options) {
  return "another save of the file is in progress (waited " + std::to_string(options.lockWait.count()) + " ms for it)";
}

SaveAnswer failedOrBusy(int error, const SaveOptions& options) {
  return error == EWOULDBLOCK ? SaveAnswer{kIOErr, busyReason(options) + "; nothing is written"} : failed(error);
}

filesave::Deadline deadlineOf(const SaveOptions& options) {
  return std::chrono::steady_clock::now() + options.lockWait;
}

// The file a save writes: the one named, or the one its links name in the
// end; 0, or the reason it cannot be found.
int throughLinks(fs::path& file) {
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    if (links == kMaxLinks) return ELOOP;
    std::error_code error;
    const fs::path target = fs::read_symlink(file, error);
    if (error) return error.value();
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

SaveAnswer written(int fd, const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  int error = 0;
  off_t offset = 0;
  TextOut out(
      [fd, &error, &offset](std::string_view chunk) {
        if ((error = filesave::writtenAll(fd, chunk.data(), chunk.size()))) return false;
        // The disk starts on each chunk as it is written, so that the flush at
        // the end has little left to wait for; where it cannot, the flush does
        // it all and answers any failure.
        ::sync_file_range(fd, offset, off_t(chunk.size()), SYNC_FILE_RANGE_WRITE);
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

// The new file of a save of the file named name in folder: ".NAME" and
// kNewFileMark, NAME cut at a character's start and followed by its check
// where the whole would pass the folder's bound on a name.
fs::path newFileOf(const fs::path& folder, const std::string& name) {
  long bound = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (bound <= 0) bound = NAME_MAX;
  std::string made;
  made += '.';
  if (1 + name.size() + kNewFileMark.size() <= size_t(bound)) {
    made += name;
  } else {
    const std::string check = nameCheck(name);
    const size_t added = 1 + 1 + check.size() + kNewFileMark.size();
    size_t kept = std::min(name.size(), size_t(bound) > added ? size_t(bound) - added : 0);
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
    made.append(name, 0, kept);
    made += kCutMark;
    made += check;
  }
  made += kNewFileMark;
  return folder / made;
}

// Where the journal of the file may lie: beside it, and in the aside folder.
std::vector<fs::path> journalPlaces(const fs::path& folder, const struct stat& file, const SaveOptions& options) {
  std::vector<fs::path> places{filesave::journalIn(folder, file)};
  if (!options.asideFolder.empty()) places.push_back(filesave::journalIn(options.asideFolder, file));
  return places;
}

// A file a killed save made under its own exact name, removed once no running
// save holds it.
void removeLeftover(const fs::path& made) {
  const Descriptor left(::open(made.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (left.fd() >= 0 && filesave::lockedNow(left.fd()) && filesave::stillNamed(left.fd(), made) &&
      ::fstat(left.fd(), &info) == 0 && S_ISREG(info.st_mode))
    ::unlink(made.c_str());
}

// Under the file's exclusive lock: what a save of it that did not finish left
// is put right, its earlier document put back from a whole journal.
SaveAnswer settled(int target, const fs::path& named, const fs::path& file, const SaveOptions& options) {
  struct stat identity {};
  if (::fstat(target, &identity) != 0) return failed(errno);
  const fs::path folder = folderOf(file);
  removeLeftover(newFileOf(folder, file.filename().string()));
  const filesave::Recovery recovery =
      filesave::recovered(target, journalPlaces(folder, identity, options), options.durability);
  if (recovery.error)
    return {kIOErr, "a save of '" + named.string() + "' did not finish, and its earlier bytes could not be put back (" +
                        std::strerror(recovery.error) + "): they are in '" + recovery.journal.string() + "'"};
  SaveAnswer answer;
  if (recovery.putBack)
    answer.putBack = "A save of '" + named.string() + "' did not finish: the file is put back as it was before it.";
  return answer;
}

// The new file of a save, made or taken over from a killed save, emptied and
// held locked. A name of the save's that another user's file or something
// other than a file holds is the save's to remove, once.
Descriptor newFileLocked(const fs::path& made, filesave::Deadline deadline, int& error) {
  for (bool removed = false;; removed = true) {
    Descriptor out =
        filesave::lockedFile(made, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0600, LOCK_EX, deadline, error);
    struct stat info {};
    if (out.fd() >= 0 && ::fstat(out.fd(), &info) == 0 && S_ISREG(info.st_mode)) {
      if (::ftruncate(out.fd(), 0) == 0) return out;
      error = errno;
      return Descriptor();
    }
    if (out.fd() >= 0) error = EEXIST;
    // Where the folder cannot be written the answer stays EACCES.
    const bool takenOver = error == EACCES || error == ELOOP || error == EEXIST;
    if (removed || !takenOver || ::unlink(made.c_str()) != 0) return Descriptor();
  }
}

// The new file given the earlier one's owner and group where it was made
// with others; false where the system refuses it.
bool givenOwner(int fd, const struct stat& earlier) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  return (made.st_uid == earlier.st_uid && made.st_gid == earlier.st_gid) ||
         ::fchown(fd, earlier.st_uid, earlier.st_gid) == 0;
}

// A device or a pipe, written as it is.
SaveAnswer writtenAsItIs(const fs::path& file, const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  Descriptor out(::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (out.fd() < 0) return failed(errno);
  SaveAnswer answer = written(out.fd(), write, options);
  if (const int error = out.close(); error && !answer.err) return failed(error);
  return answer;
}

// The journal of a save in place, made beside the file or, where its folder
// cannot be written, in the aside folder; path made its name.
Descriptor journalMade(const fs::path& folder, const struct stat& earlier, const SaveOptions& options, fs::path& path,
                       int& error) {
  for (const fs::path& place : journalPlaces(folder, earlier, options)) {
    if (place.parent_path() == options.asideFolder) {
      std::error_code made;
      fs::create_directories(options.asideFolder, made);
    }
    path = place;
    Descriptor journal(::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    error = errno;
    if (journal.fd() >= 0 && filesave::lockedNow(journal.fd())) return journal;
    if (journal.fd() >= 0) error = EWOULDBLOCK;
    if (error != EACCES) return Descriptor();
  }
  return Descriptor();
}

// The file written in place, its earlier bytes whole on the disk in its
// journal first and put back when the write fails.
SaveAnswer writtenOverEarlier(int target, const struct stat& earlier, const fs::path& folder,
                              const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  const bool durable = options.durability == Durability::flushed;
  fs::path journalPath;
  int error = 0;
  const Descriptor journal = journalMade(folder, earlier, options, journalPath, error);
  if (journal.fd() < 0) return failed(error);
  saveStepReached(SaveStep::journalMade);
  error = filesave::journalWritten(target, journal.fd(), options.durability);
  // A folder that cannot be opened keeps the journal's name as the system does.
  if (!error && durable) static_cast<void>(filesave::folderFlushed(journalPath.parent_path()));
  if (error) {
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
  if (!answer.err && durable)
    if (const int flushError = filesave::flushed(target)) answer = failed(flushError);
  if (!answer.err) {
    saveStepReached(SaveStep::fileWritten);
    ::unlink(journalPath.c_str());
    if (durable)
      if (const int flushError = filesave::folderFlushed(journalPath.parent_path()))
        answer.warning = "the file is saved, but the removal of its journal '" + journalPath.string() +
                         "' could not be flushed to the disk: " + std::strerror(flushError);
    saveStepReached(SaveStep::journalRemoved);
    return answer;
  }
  if (const int backError = filesave::putBack(journal.fd(), target, options.durability)) {
    answer.reason += "; the earlier file could not be put back (" + std::string(std::strerror(backError)) +
                     "): its bytes are in '" + journalPath.string() + "', which the next open or save of it puts back";
    return answer;
  }
  ::unlink(journalPath.c_str());
  answer.reason += "; the earlier file is put back";
  return answer;
}

// The new file, locked and given its mode, written whole and renamed over
// the file.
SaveAnswer replaced(Descriptor& out, const fs::path& made, const fs::path& named, const fs::path& file,
                    const fs::path& folder, mode_t mode, const std::function<void(TextOut&)>& write,
                    const SaveOptions& options) {
  saveStepReached(SaveStep::newFileMade);
  // The lock lives while a descriptor of the file does: until the save is done.
  const Descriptor lock(::dup(out.fd()));
  SaveAnswer answer = written(out.fd(), write, options);
  if (!answer.err && ::fchmod(out.fd(), mode) != 0) answer = failed(errno);
  if (!answer.err && options.durability == Durability::flushed)
    if (const int error = filesave::flushed(out.fd())) answer = failed(error);
  if (!answer.err)
    if (const int error = out.close()) answer = failed(error);
  if (!answer.err) saveStepReached(SaveStep::newFileWritten);
  if (!answer.err && ::rename(made.c_str(), file.c_str()) != 0) answer = failed(errno);
  if (answer.err) {
    ::unlink(made.c_str());
    return answer;
  }
  saveStepReached(SaveStep::renamed);
  if (options.durability == Durability::unflushed) return answer;
  if (const int error = filesave::folderFlushed(folder))
    answer.warning =
        "'" + named.string() + "' is saved, but its folder could not be flushed to the disk: " + std::strerror(error);
  return answer;
}

// A save over the earlier file, held under its exclusive lock.
SaveAnswer savedOver(int target, const fs::path& named, const fs::path& file, const fs::path& folder,
                     const std::function<void(TextOut&)>& write, const SaveOptions& options,
                     filesave::Deadline deadline) {
  struct stat earlier {};
  if (::fstat(target, &earlier) != 0) return failed(errno);
  if (earlier.st_nlink > 1) return writtenOverEarlier(target, earlier, folder, write, options);
  const fs::path made = newFileOf(folder, file.filename().string());
  int error = 0;
  Descriptor out = newFileLocked(made, deadline, error);
  if (out.fd() < 0)
    return error == EACCES ? writtenOverEarlier(target, earlier, folder, write, options) : failedOrBusy(error, options);
  if (!givenOwner(out.fd(), earlier)) {
    ::unlink(made.c_str());
    return writtenOverEarlier(target, earlier, folder, write, options);
  }
  return replaced(out, made, named, file, folder, earlier.st_mode & 07777, write, options);
}

}  // namespace

SaveAnswer saveFile(const fs::path& named, const std::function<void(TextOut&)>& write, const SaveOptions& options) {
  fs::path file = named;
  if (const int error = throughLinks(file)) return failed(error);
  const fs::path folder = folderOf(file);
  const filesave::Deadline deadline = deadlineOf(options);
  for (;;) {
    struct stat earlier {};
    if (::stat(file.c_str(), &earlier) == 0) {
      if (S_ISDIR(earlier.st_mode)) return failed(EISDIR);
      if (!S_ISREG(earlier.st_mode)) return writtenAsItIs(file, write, options);
      int error = 0;
      const Descriptor target = filesave::lockedFile(file, O_RDWR, 0, LOCK_EX, deadline, error);
      // Removed since it was looked at: saved as a new file.
      if (target.fd() < 0 && error == ENOENT) continue;
      if (target.fd() < 0) return failedOrBusy(error, options);
      SaveAnswer settling = settled(target.fd(), named, file, options);
      if (settling.err) return settling;
      SaveAnswer answer = savedOver(target.fd(), named, file, folder, write, options, deadline);
      answer.putBack = std::move(settling.putBack);
      return answer;
    }
    if (errno != ENOENT) return failed(errno);
    // A new file: the saves of it meet at the lock of its new file.
    const fs::path made = newFileOf(folder, file.filename().string());
    int error = 0;
    Descriptor out = newFileLocked(made, deadline, error);
    if (out.fd() < 0) return failedOrBusy(error, options);
    struct stat since {};
    // Made by another save while this one waited: saved over.
    if (::lstat(file.c_str(), &since) == 0) continue;
    return replaced(out, made, named, file, folder, newFileMode(), write, options);
  }
}

SavedFileOpened openSavedFile(const fs::path& named, const SaveOptions& options) {
  fs::path file = named;
  const auto refuse = [](int error) { throw FileReadError(std::strerror(error)); };
  if (const int error = throughLinks(file)) refuse(error);
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) refuse(errno);
  if (!S_ISREG(info.st_mode)) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) refuse(errno);
    return {fd, {}};
  }
  const filesave::Deadline deadline = deadlineOf(options);
  const fs::path folder = folderOf(file);
  int error = 0;
  Descriptor in = filesave::lockedFile(file, O_RDONLY, 0, LOCK_SH, deadline, error);
  if (in.fd() < 0 && error == EWOULDBLOCK) throw FileReadError(busyReason(options));
  if (in.fd() < 0) refuse(error);
  if (::fstat(in.fd(), &info) != 0) refuse(errno);
  struct stat found {};
  const auto there = [&found](const fs::path& p) { return ::lstat(p.c_str(), &found) == 0; };
  const std::vector<fs::path> journals = journalPlaces(folder, info, options);
  const bool journal = std::any_of(journals.begin(), journals.end(), there);
  if (!journal && !there(newFileOf(folder, file.filename().string()))) return {in.release(), {}};
  // What a save that did not finish left is put right under the file's
  // exclusive lock, which the read then keeps; only a journal writes the file.
  in = Descriptor();
  Descriptor settling = filesave::lockedFile(file, journal ? O_RDWR : O_RDONLY, 0, LOCK_EX, deadline, error);
  if (settling.fd() < 0 && error == EWOULDBLOCK) throw FileReadError(busyReason(options));
  if (settling.fd() < 0 && error == EACCES && journal)
    throw FileReadError("a save of it did not finish, and this user may not write it to put its earlier bytes back (" +
                        std::string(std::strerror(error)) + ")");
  if (settling.fd() < 0) refuse(error);
  SaveAnswer answer = settled(settling.fd(), named, file, options);
  if (answer.err) throw FileReadError(answer.reason);
  if (::lseek(settling.fd(), 0, SEEK_SET) < 0) refuse(errno);
  return {settling.release(), std::move(answer.putBack)};
}

}  // namespace kxhost
