#include "FileCommands.h"

#include <filesystem>
#include <system_error>

#include "AIFolders.h"
#include "ScriptError.h"

namespace kxscript {

void copyFromUserSupport(kxhost::Host& host, const std::vector<std::string>& w) {
  if (w.size() != 3) throw ScriptError("usage: copy FILE FOLDER");
  const std::filesystem::path from = host.folder(kAIUserSupportFolderType) / w[1];
  const std::filesystem::path folder = w[2];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error)
    std::filesystem::copy_file(from, folder / from.filename(), std::filesystem::copy_options::overwrite_existing,
                               error);
  if (error) throw ScriptError("cannot copy '" + w[1] + "' into '" + w[2] + "': " + error.message());
}

}  // namespace kxscript
