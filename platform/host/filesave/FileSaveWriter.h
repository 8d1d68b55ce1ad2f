// The text a save makes, written to a file as it is made, within the save's
// bound. Used by the save's own files alone.
#pragma once
#include <functional>

#include "FileSaveKinds.h"
#include "TextOut.h"

namespace kxhost::filesave {

// The text write makes, written to fd from where it stands, within the bound.
SaveAnswer written(int fd, const std::function<void(TextOut&)>& write, const SaveOptions& options);

}  // namespace kxhost::filesave
