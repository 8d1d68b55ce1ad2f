#include "FileCommands.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "AIFolders.h"
#include "filesave/FileSave.h"
#include "filesave/FileText.h"
#include "ScriptError.h"

namespace kxscript {

namespace {

// Far past any file the plug-in keeps there; a device that never ends meets
// it before it fills the memory.
constexpr uint64_t kMaxCopyBytes = uint64_t(256) << 20;

}  // namespace

// A copy over a file already there replaces it whole or not at all, as a save does.
void copyFromUserSupport(kxhost::Host& host, const std::vector<std::string>& w) {
  if (w.size() != 3) throw ScriptError("usage: copy FILE FOLDER");
  const std::filesystem::path from = host.folder(kAIUserSupportFolderType) / w[1];
  const std::filesystem::path folder = w[2];
  const auto refuse = [&w](const std::string& reason) {
    return ScriptError("cannot copy '" + w[1] + "' into '" + w[2] + "': " + reason);
  };
  std::string text;
  try {
    text = kxhost::readFileText(from, kMaxCopyBytes, "the file is larger than 256 MiB", host.saveOptions().lockWait);
  } catch (const kxhost::FileReadError& e) {
    throw refuse(e.what());
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw refuse(error.message());
  const kxhost::SaveAnswer answer = kxhost::saveFile(
      folder / from.filename(), [&text](kxhost::TextOut& out) { out << text; }, host.saveOptions());
  if (answer.err) throw refuse(answer.reason);
  host.tellOfSave(answer);
}

}  // namespace kxscript
