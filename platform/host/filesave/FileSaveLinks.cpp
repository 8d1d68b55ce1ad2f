#include "FileSaveLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kxhost::filesave {
namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

// Whether the system's rule on shared folders lets this user follow the link
// at file (as lstat gives it): not in a sticky folder anyone may write,
// unless this user or the folder's owner made it. error says why where the
// folder cannot be looked at.
bool ruleFollows(const fs::path& file, const struct stat& link, int& error) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  struct stat shared {};
  if (::stat(folder.c_str(), &shared) != 0) {
    error = errno;
    return false;
  }
  constexpr mode_t kAnyoneMayWriteOnlyTheirOwn = S_ISVTX | S_IWOTH;
  return (shared.st_mode & kAnyoneMayWriteOnlyTheirOwn) != kAnyoneMayWriteOnlyTheirOwn || link.st_uid == ::geteuid() ||
         link.st_uid == shared.st_uid;
}

}  // namespace

int throughLinks(fs::path& file, std::string& refusal) {
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    if (links == kMaxLinks) return ELOOP;
    int folderError = 0;
    if (!ruleFollows(file, info, folderError)) {
      if (folderError) return folderError;
      refusal =
          "'" + file.string() + "' is a link in a folder anyone may write, made by another user: it is not followed";
      return EACCES;
    }
    std::error_code error;
    const fs::path target = fs::read_symlink(file, error);
    if (error) return error.value();
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

}  // namespace kxhost::filesave
