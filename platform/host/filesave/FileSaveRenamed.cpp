/*
 * Saves by writing a new file in the same folder and renaming it over the old one, so the name
 * gives either the earlier file or the whole new one. newFileMade creates and locks the new file,
 * clearing a leftover by leftoverRemoved or taking a fresh name; replaced then writes it, sets its
 * mode and renames it. The lock is held from the making until after the rename, which keeps other
 * saves from removing the file as a leftover.
 */
#include "FileSaveRenamed.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

#include "FileSaveAnswers.h"
#include "FileSaveDigits.h"
#include "FileSaveDisk.h"
#include "FileSaveIdentity.h"
#include "FileSaveKinds.h"
#include "FileSaveWriter.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// After the file's name, in the name of the new file a save writes.
constexpr std::string_view kNewFileMark = ".kxhost-new";
// Between a name cut short and the check of the whole name.
constexpr char kCutMark = '~';

// A check of the whole name, for one cut short: two long names with one
// start keep apart.
std::string cutNameCheck(const std::string& name) {
  BytesCheck check;
  check.add(name.data(), name.size());
  std::string hex;
  appendHex(hex, check.value());
  return hex;
}

// The mode given as far as the system lets: a file system that refuses the
// setuid, setgid or sticky bit still takes the permissions.
int modeGiven(int fd, mode_t mode) {
  constexpr mode_t kSpecialBits = S_ISUID | S_ISGID | S_ISVTX;
  // Where the special bits are known to be refused, the first try is skipped; otherwise EPERM
  // leads to a second try without them, so 04755 becomes 0755.
  const bool refused = fileSystemWithout.specialModeBits && (mode & kSpecialBits) != 0;
  if (!refused && ::fchmod(fd, mode) == 0) return 0;
  if (!refused && errno != EPERM) return errno;
  return ::fchmod(fd, mode & ~kSpecialBits) == 0 ? 0 : errno;
}

}  // namespace

fs::path newFileOf(const fs::path& folder, const std::string& name, const std::string& fresh) {
  long bound = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (bound <= 0) bound = NAME_MAX;
  const std::string ending = fresh + std::string(kNewFileMark);
  std::string made;
  made += '.';
  if (1 + name.size() + ending.size() <= size_t(bound)) {
    made += name;
  } else {
    const std::string check = cutNameCheck(name);
    const size_t added = 1 + 1 + check.size() + ending.size();
    // With a bound of 255, a name of 250 bytes and no fresh part, added is 1 + 1 + 16 + 11 = 29,
    // so 226 bytes are kept and the whole is 255. The loop then steps back over UTF-8 continuation
    // bytes, so no character is split.
    size_t kept = std::min(name.size(), size_t(bound) > added ? size_t(bound) - added : 0);
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
    made.append(name, 0, kept);
    made += kCutMark;
    made += check;
  }
  made += ending;
  return folder / made;
}

int leftoverRemoved(const fs::path& made, Locking& locking, bool wait) {
  if (!ownLeftover(made)) return 0;
  int error = 0;
  // Without wait the deadline is the present moment, which leaves a single try at the lock.
  Locking now{wait ? locking.deadline : std::chrono::steady_clock::now()};
  const Descriptor left = lockedFile(made, O_WRONLY | O_NONBLOCK, LOCK_EX, now, error);
  locking.withoutLocks = locking.withoutLocks || now.withoutLocks;
  if (left.fd() < 0) return error == EWOULDBLOCK ? EWOULDBLOCK : error == ENOENT ? 0 : EEXIST;
  struct stat info {};
  // Checked again on the opened file, since the name may have changed hands after ownLeftover
  // looked; the unlink happens under the lock.
  if (::fstat(left.fd(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
      ::unlink(made.c_str()) != 0)
    return EEXIST;
  return 0;
}

Descriptor newFileMade(const fs::path& folder, const std::string& name, Locking& locking, fs::path& made,
                       int& error) {
  made = newFileOf(folder, name);
  // fresh counts only names given up, so retries of one name do not use up the kFreshNames tries.
  for (int fresh = 0;;) {
    Descriptor out(::open(made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.fd() >= 0) {
      saveStepReached(SaveStep::newFileOpened);
      // Another save may take it for a leftover before this one holds it.
      if (lockedNow(out.fd(), locking) && stillNamed(out.fd(), made)) return out;
      // The file was lost to another save between open and lock, so the same name is made again
      // while time remains.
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
    made = newFileOf(folder, name, std::string("-").append(randomHex(kFreshBytes)));
  }
}

mode_t newFileMode() {
  // umask can be read only by setting it, so it is put back at once; a mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool givenOwner(int fd, const struct stat& earlier) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  // A change of owner can clear the setuid and setgid bits, so it belongs before replaced sets the
  // mode.
  return (made.st_uid == earlier.st_uid && made.st_gid == earlier.st_gid) ||
         ::fchown(fd, earlier.st_uid, earlier.st_gid) == 0;
}

SaveAnswer replaced(Descriptor& out, const fs::path& made, const fs::path& named, const fs::path& file,
                    const fs::path& folder, mode_t mode, const std::function<void(TextOut&)>& write,
                    const SaveOptions& options) {
  saveStepReached(SaveStep::newFileMade);
  SaveAnswer answer = written(out.fd(), write, options);
  // The mode comes after the bytes: the file stays private until written, and a write can clear
  // setuid and setgid.
  if (!answer.err)
    if (const int error = modeGiven(out.fd(), mode)) answer = failed(error);
  // Flushed before the rename, or a crash could leave the name on a file whose bytes never reached
  // the disk.
  if (!answer.err && durable(options))
    if (const int error = flushed(out.fd())) answer = failed(error);
  if (!answer.err) saveStepReached(SaveStep::newFileWritten);
  if (!answer.err && ::rename(made.c_str(), file.c_str()) != 0) answer = failed(errno);
  if (answer.err) {
    ::unlink(made.c_str());
    return answer;
  }
  saveStepReached(SaveStep::renamed);
  // The earlier file is gone once renamed, so errors from here on are warnings, not a failed save.
  if (const int error = out.close())
    addWarning(answer, std::string("'").append(named.string()) +
                           "' is saved, but its last write may not be whole: " + std::strerror(error));
  if (!durable(options)) return answer;
  if (const int error = folderFlushed(folder))
    addWarning(answer,
               "'" + named.string() + "' is saved, but its folder could not be flushed to the disk: " + std::strerror(error));
  return answer;
}

}  // namespace kxhost::filesave
