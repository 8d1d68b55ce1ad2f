// The "cursor" command: the cursor the person sees now, one line:
//   cursor ID                           shown by the host from the plug-in's number
//   cursor image NAME WxH hot spot X Y  a toolkit cursor (the build that makes its
//                                       own); NAME is the plug-in resource with
//                                       the same bytes (TYPE/ID), or "unknown"
//   cursor none                         nothing set yet
#pragma once
#include <iosfwd>

#include "Host.h"

namespace kxscript {

void printCursor(const kxhost::Host& host, std::ostream& out);

}  // namespace kxscript
