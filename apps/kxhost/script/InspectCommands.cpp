#include "InspectCommands.h"

#include <ostream>

#include "AIMatchingArt.h"
#include "document/ArtGeometry.h"

namespace kxscript {

void printAnnotations(const kxhost::Host& host, std::ostream& out) {
  out << "annotations:";
  if (host.annotationDrawing().empty()) out << " none";
  out << "\n";
  for (const std::string& call : host.annotationDrawing()) out << "  " << call << "\n";
}

void printSelectionBounds(const kxhost::doc::Document& document, std::ostream& out) {
  const AIMatchingArtSpec selected{kAnyArt, kArtSelected, kArtSelected};
  kxhost::doc::Box box;
  for (kxhost::doc::ArtId id : document.matching(&selected, 1))
    if (!document.node(id).layerGroup) box.add(kxhost::doc::artBounds(document, id, nullptr, kVisibleBounds));
  out << "bounds selection:";
  if (box.empty()) {
    out << " none\n";
    return;
  }
  const AIRealRect b = box.rect();
  out << " left " << b.left << " bottom " << b.bottom << " right " << b.right << " top " << b.top << "\n";
}

}  // namespace kxscript
