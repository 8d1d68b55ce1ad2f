// The save that writes the file in place (FileSave.h): its journal made and
// written, the sign put, the file cut and written, then the sign taken off
// and the journal gone; the earlier bytes put back where the write fails.
// Used by FileSave.cpp alone.
#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "FileSaveKinds.h"
#include "TextOut.h"

namespace kxhost::filesave {

// The file written in place, its earlier bytes whole on the disk in its
// journal first, and the sign that trusts the journal on the file, before the
// file is cut (where the file keeps no sign, the journal trusts itself); put
// back, and the sign the file carried with it, when the write fails. file is the name
// saved, after links, in folder.
SaveAnswer writtenOverEarlier(int target, const struct stat& earlier, const std::filesystem::path& file,
                              const std::filesystem::path& folder, const std::function<void(TextOut&)>& write,
                              const SaveOptions& options);

}  // namespace kxhost::filesave
