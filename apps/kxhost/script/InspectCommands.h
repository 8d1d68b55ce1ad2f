// What a script prints of a drawing pass and of the selection:
//   annotations        every drawer call of the last drawing pass, one a line
//   bounds selection   the union of the selected art's visible bounds, layer
//                      groups left out ("none" without a selection)
#pragma once
#include <iosfwd>

#include "Host.h"

namespace kxscript {

void printAnnotations(const kxhost::Host& host, std::ostream& out);
void printSelectionBounds(const kxhost::doc::Document& document, std::ostream& out);

}  // namespace kxscript
