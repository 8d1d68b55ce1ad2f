// Why the host did not choose a menu item or select a tool, as a person reads
// it: an unknown name, a text several items show (with their names), an item
// that cannot be chosen now. Empty when the host found what was asked for, so
// that err is the plug-in's own answer.
#pragma once
#include <string>

#include "Host.h"

namespace kxscript {

std::string menuItemRefusal(const kxhost::Host& host, const std::string& key, AIErr err);
std::string toolRefusal(const kxhost::Host& host, const std::string& name);

}  // namespace kxscript
