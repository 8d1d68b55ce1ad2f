/*
 * Makes a folder and its missing parents by recursion, from the deepest one that exists downwards.
 */
#include "FileSaveFolders.h"

#include <sys/stat.h>

#include <cerrno>

namespace kxhost {

std::error_code privateFoldersMade(const std::filesystem::path& folder) {
  int error = ::mkdir(folder.c_str(), 0700) == 0 ? 0 : errno;
  if (error == ENOENT && folder.has_parent_path() && folder.parent_path() != folder) {
    if (const std::error_code above = privateFoldersMade(folder.parent_path())) return above;
    error = ::mkdir(folder.c_str(), 0700) == 0 ? 0 : errno;
  }
  // Another process may have made it meanwhile. stat follows links, so a link to a folder passes.
  if (error == EEXIST) {
    struct stat info {};
    error = ::stat(folder.c_str(), &info) != 0 ? errno : S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  }
  return {error, std::generic_category()};
}

}  // namespace kxhost
