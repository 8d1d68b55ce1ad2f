/*
 * Writes one line for each gradient in the order the document stores them, with its stops.
 */
#include "ResourceCommands.h"

#include <ostream>

#include "ResultArt.h"

namespace kxscript {

void printResources(const kxhost::doc::Document& document, std::ostream& out) {
  const auto& gradients = document.resources().gradients;
  for (size_t i = 0; i < gradients.size(); ++i) {
    const kxhost::doc::Gradient& g = gradients.nthValue(i);
    // Any type but radial is written as linear.
    out << "gradient \"" << g.name << "\" " << (g.type == kRadialGradient ? "radial" : "linear");
    for (const AIGradientStop& stop : g.stops) {
      // The ramp point uses the stream's own number format, not paintOf's three decimals.
      out << " " << stop.rampPoint << ":" << paintOf(document, stop.color);
      if (stop.opacity != 1) out << "@" << stop.opacity;
    }
    out << "\n";
  }
}

}  // namespace kxscript
