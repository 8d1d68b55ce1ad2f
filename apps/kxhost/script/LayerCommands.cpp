/*
 * Prints a line for each layer in the document's own order, marking the current one.
 */
#include "LayerCommands.h"

#include <ostream>

namespace kxscript {

void printLayers(const kxhost::doc::Document& document, std::ostream& out) {
  for (const kxhost::doc::ArtId layer : document.layers()) {
    const kxhost::doc::ArtNode& node = document.node(layer);
    int32_t count = 0;
    // Follows the sibling links of the layer's direct members, so a group counts as one whatever
    // it holds.
    for (kxhost::doc::ArtId child = node.first; child != kxhost::doc::kNoArt; child = document.node(child).next)
      ++count;
    out << "layer \"" << node.props->name << "\": " << count << " art"
        << (layer == document.currentLayer() ? " current" : "") << "\n";
  }
}

}  // namespace kxscript
