// The "layers" command: the document's layers from the top down, one line
// each with the count of art objects directly in it:
//   layer "TITLE": N art [current]
#pragma once
#include <iosfwd>

#include "document/Document.h"

namespace kxscript {

void printLayers(const kxhost::doc::Document& document, std::ostream& out);

}  // namespace kxscript
