#include "FileSaveLinks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "UserName.h"

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

// Whether what stands at file (as lstat gives it) is one the system's rule on
// shared folders trusts for this user: not in a sticky folder anyone may
// write, unless this user or the folder's owner made it. error says why where
// the folder cannot be looked at.
bool ruleTrusts(const fs::path& file, const struct stat& info, int& error) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  struct stat shared {};
  if (::stat(folder.c_str(), &shared) != 0) {
    error = errno;
    return false;
  }
  constexpr mode_t kAnyoneMayWriteOnlyTheirOwn = S_ISVTX | S_IWOTH;
  return (shared.st_mode & kAnyoneMayWriteOnlyTheirOwn) != kAnyoneMayWriteOnlyTheirOwn || info.st_uid == ::geteuid() ||
         info.st_uid == shared.st_uid;
}

// A file or a pipe this user could write, where another user may have laid
// it for the user's document to land in.
bool writableFileOrPipe(const fs::path& file, const struct stat& info) {
  return (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode)) &&
         ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

int throughLinks(fs::path& file, std::string& refusal) {
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) return 0;
    const bool link = S_ISLNK(info.st_mode);
    if (link && links == kMaxLinks) return ELOOP;
    int folderError = 0;
    if ((link || writableFileOrPipe(file, info)) && !ruleTrusts(file, info, folderError)) {
      if (folderError) return folderError;
      const std::string name = "'" + file.string() + "'";
      refusal = link ? name + " is a link in a folder anyone may write, made by another user: it is not followed"
                     : name + (S_ISFIFO(info.st_mode) ? " is a pipe" : " is a file") +
                           " in a folder anyone may write, made by another user, " + userName(info.st_uid) +
                           ": it is neither written nor read";
      return EACCES;
    }
    if (!link) return 0;
    std::error_code error;
    const fs::path target = fs::read_symlink(file, error);
    if (error) return error.value();
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

}  // namespace kxhost::filesave
