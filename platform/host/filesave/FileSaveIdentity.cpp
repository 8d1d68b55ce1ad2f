/*
 * Reads from the system what identifies a file, and compares it with what was recorded earlier. A
 * reused inode number is told apart by birth time and generation, so far as the file system keeps
 * them.
 */
#include "FileSaveIdentity.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "FileSaveKinds.h"

namespace kxhost::filesave {
namespace {

bool sameBirth(const FileIdentity& one, const FileIdentity& other) {
  // A birth known on one side only counts as different; unknown on both, it decides nothing.
  return one.born == other.born &&
         (!one.born || (one.bornSeconds == other.bornSeconds && one.bornNanoseconds == other.bornNanoseconds));
}

}  // namespace

bool ownPrivateFile(const struct stat& info) {
  // 077 covers the group's and others' bits: 0600 passes, 0640 does not.
  return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

bool ownLeftover(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid();
}

int identityOf(int fd, FileIdentity& identity) {
  struct statx info {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &info) != 0) return errno;
  identity.device = (uint64_t(info.stx_dev_major) << 32) | info.stx_dev_minor;
  identity.number = info.stx_ino;
  // The mask says whether the file system gave a birth time; without one the fields are zeroed, so
  // that identities still compare equal.
  identity.born = (info.stx_mask & STATX_BTIME) != 0 && !fileSystemWithout.birthTimes;
  identity.bornSeconds = identity.born ? info.stx_btime.tv_sec : 0;
  identity.bornNanoseconds = identity.born ? info.stx_btime.tv_nsec : 0;
  long generation = 0;
  identity.generationKept = !fileSystemWithout.generations && ::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0;
  identity.generation = identity.generationKept ? uint32_t(generation) : 0;
  return 0;
}

bool sameFile(const FileIdentity& recorded, const FileIdentity& file) {
  if (recorded.number != file.number || !sameBirth(recorded, file)) return false;
  // Unlike the birth, a generation missing on either side is no difference.
  return !recorded.generationKept || !file.generationKept || recorded.generation == file.generation;
}

}  // namespace kxhost::filesave
