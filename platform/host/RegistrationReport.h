// What the loaded plug-in registered, as lines of text for a person to read
// (kxhost --list).
#pragma once
#include <string>
#include <vector>

#include "Host.h"

namespace kxhost {

std::vector<std::string> describeRegistrations(const Host& host);

}  // namespace kxhost
