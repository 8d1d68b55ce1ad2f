// The "resources" command: the document's gradients, one line each:
//   gradient "NAME" linear|radial RAMP:PAINT[@OPACITY]...
// stops in ramp order, paints as "result" writes them, the opacity only when
// it is not 1.
#pragma once
#include <iosfwd>

#include "document/Document.h"

namespace kxscript {

void printResources(const kxhost::doc::Document& document, std::ostream& out);

}  // namespace kxscript
