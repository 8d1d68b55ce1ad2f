// The text a save makes, written to a file as it is made, within the save's
// bound. Used by the save's own files alone.
#pragma once
#include <functional>

#include "FileSaveKinds.h"
#include "FileSaveLock.h"
#include "TextOut.h"

namespace kxhost::filesave {

// The text write makes, written to fd from where it stands, within the bound
// of its size, and, where fd never waits (a pipe, a device), by end.
SaveAnswer written(int fd, const std::function<void(TextOut&)>& write, const SaveOptions& options,
                   Deadline end = Deadline::max());

}  // namespace kxhost::filesave
