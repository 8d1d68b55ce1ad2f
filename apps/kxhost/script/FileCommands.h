// What a script does with files outside the host, as a person would in the
// file manager.
#pragma once
#include <string>
#include <vector>

#include "Host.h"

namespace kxscript {

// copy FILE FOLDER: copies a file of the host's user support folder (FILE is
// its path below that folder) into FOLDER, which is made when missing; a file
// of that name there is replaced. A source past 256 MiB (a device that never
// ends) is refused.
void copyFromUserSupport(kxhost::Host& host, const std::vector<std::string>& w);

}  // namespace kxscript
