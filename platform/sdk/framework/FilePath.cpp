/*
 * Asks the file system about a path; a lookup that fails answers false instead of throwing.
 */
#include "FilePath.h"

#include <system_error>

namespace ai {

bool FilePath::Exists() const {
  std::error_code ec;
  return !path_.empty() && std::filesystem::exists(path_, ec);
}

bool FilePath::IsDirectory() const {
  std::error_code ec;
  return !path_.empty() && std::filesystem::is_directory(path_, ec);
}

}  // namespace ai
