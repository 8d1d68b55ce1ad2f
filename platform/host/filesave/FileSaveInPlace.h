// The save that writes the file in place (FileSave.h): its journal made and
// written, the sign put, the file cut and written, then the sign taken off
// and the journal gone; the earlier bytes put back where the write fails.
// Used by FileSave.cpp alone.
#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "FileSave.h"

namespace kxhost::filesave {

// The file written in place, its earlier bytes whole on the disk in its
// journal first, and the sign that trusts the journal on the file, before the
// file is cut; put back when the write fails. signKept: whether the file
// system keeps the sign.
SaveAnswer writtenOverEarlier(int target, const struct stat& earlier, const std::filesystem::path& folder,
                              bool signKept, const std::function<void(TextOut&)>& write, const SaveOptions& options);

}  // namespace kxhost::filesave
