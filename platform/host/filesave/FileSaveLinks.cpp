#include "FileSaveLinks.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FileSaveDescriptor.h"
#include "UserName.h"
#include "system/WriteAccess.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

// Whether what owner made at file is one the system's rule on shared folders
// trusts for this user: not in a sticky folder anyone may write, unless this
// user or the folder's owner made it. error says why where the folder cannot
// be looked at.
bool ruleTrusts(const fs::path& file, uid_t owner, int& error) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  struct stat shared {};
  if (::stat(folder.c_str(), &shared) != 0) {
    error = errno;
    return false;
  }
  constexpr mode_t kAnyoneMayWriteOnlyTheirOwn = S_ISVTX | S_IWOTH;
  return (shared.st_mode & kAnyoneMayWriteOnlyTheirOwn) != kAnyoneMayWriteOnlyTheirOwn || owner == ::geteuid() ||
         owner == shared.st_uid;
}

}  // namespace

int throughLinks(fs::path& file, std::string& refusal) {
  for (int links = 0;; ++links) {
    const Descriptor at(::open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (at.fd() < 0) return 0;
    struct stat info {};
    if (::fstat(at.fd(), &info) != 0) return errno;
    if (!S_ISLNK(info.st_mode)) return 0;
    if (links == kMaxLinks) return ELOOP;
    int folderError = 0;
    if (!ruleTrusts(file, info.st_uid, folderError)) {
      if (folderError) return folderError;
      const std::string name = "'" + file.string() + "'";
      refusal = name + " is a link in a folder anyone may write, made by another user: it is not followed";
      return EACCES;
    }
    // The link judged is the one read, whatever is put at its name since.
    char target[PATH_MAX];
    const ssize_t got = ::readlinkat(at.fd(), "", target, sizeof target);
    if (got < 0) return errno;
    if (size_t(got) == sizeof target) return ENAMETOOLONG;
    const fs::path named(std::string(target, size_t(got)));
    file = named.is_absolute() ? named : file.parent_path() / named;
  }
}

int trustedOpened(int fd, const fs::path& file, std::string& refusal) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) return 0;
  int folderError = 0;
  if (ruleTrusts(file, info.st_uid, folderError) || folderError) return folderError;
  if (!kxsystem::mayWrite(fd)) return 0;
  const std::string name = "'" + file.string() + "'";
  refusal = name + (S_ISFIFO(info.st_mode) ? " is a pipe" : " is a file") +
            " in a folder anyone may write, made by another user, " + userName(info.st_uid) +
            ": it is neither written nor read";
  return EACCES;
}

}  // namespace kxhost::filesave
