// The numbers of the SVG drawing: three decimals, as C's "%.3f" rounds them,
// without trailing zeros or a trailing point, and "0" for anything that would
// show as zero.
#pragma once
#include <string>

namespace kxhost {

void appendSvgNumber(std::string& out, double v);

}  // namespace kxhost
