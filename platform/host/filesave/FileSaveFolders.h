// Folders the host makes for its files, a save's journals among them: its
// user's alone.
#pragma once
#include <filesystem>
#include <system_error>

namespace kxhost {

// The folder made, with every folder missing above it, its user's alone; a
// folder already there is left as it is. The reason where one could not be
// made, or the name is held by something other than a folder.
std::error_code privateFoldersMade(const std::filesystem::path& folder);

}  // namespace kxhost
