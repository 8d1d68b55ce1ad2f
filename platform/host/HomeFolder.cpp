#include "HomeFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "filesave/FileText.h"

namespace kxhost {
namespace {

// The names the write check takes past its own, where something else holds it.
constexpr int kOtherCheckNames = 7;

std::filesystem::path writeCheckName(const std::filesystem::path& folder, int other) {
  std::string name = kWriteCheckName;
  if (other > 0) name += "-" + std::to_string(other);
  return folder / name;
}

// A file of this user's at path that a check made: regular, of one link.
bool ownLeftover(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 &&
         info.st_uid == ::geteuid();
}

}  // namespace

std::error_code privateFoldersMade(const std::filesystem::path& folder) {
  int error = ::mkdir(folder.c_str(), 0700) == 0 ? 0 : errno;
  if (error == ENOENT && folder.has_parent_path() && folder.parent_path() != folder) {
    if (const std::error_code above = privateFoldersMade(folder.parent_path())) return above;
    error = ::mkdir(folder.c_str(), 0700) == 0 ? 0 : errno;
  }
  if (error == EEXIST) {
    struct stat info {};
    error = ::stat(folder.c_str(), &info) != 0 ? errno : S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  }
  return {error, std::generic_category()};
}

void keptPrivate(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & 077) == 0) return;
  const bool privateKind = S_ISREG(info.st_mode) || (S_ISDIR(info.st_mode) && !(info.st_mode & S_ISVTX));
  // Never through a link put at the name since.
  if (privateKind) static_cast<void>(::fchmodat(AT_FDCWD, path.c_str(), info.st_mode & 07700, AT_SYMLINK_NOFOLLOW));
}

// Another start's check under the same name may be taken for a leftover and
// removed: each only makes and removes an empty file, so both still end well.
void checkCanWriteIn(const std::filesystem::path& folder) {
  for (int other = 0; other <= kOtherCheckNames; ++other) {
    const std::filesystem::path check = writeCheckName(folder, other);
    for (bool leftoverRemoved = false;;) {
      const int fd = ::open(check.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd >= 0) {
        ::close(fd);
        ::unlink(check.c_str());
        return;
      }
      if (errno != EEXIST) throw FileWriteError(std::strerror(errno));
      if (leftoverRemoved || !ownLeftover(check) || (::unlink(check.c_str()) != 0 && errno != ENOENT)) break;
      leftoverRemoved = true;
    }
  }
  throw FileWriteError(std::strerror(EEXIST));
}

}  // namespace kxhost
