/*
 * Prints the drawer calls recorded by the host and the bounds of the selection, read from the host
 * and the document without changing them.
 */
#include "InspectCommands.h"

#include <ostream>

#include "document/ArtGeometry.h"

namespace kxscript {

void printAnnotations(const kxhost::Host& host, std::ostream& out) {
  out << "annotations:";
  if (host.annotationDrawing().empty()) out << " none";
  out << "\n";
  for (const std::string& call : host.annotationDrawing()) out << "  " << call << "\n";
}

void printSelectionBounds(const kxhost::doc::Document& document, std::ostream& out) {
  const kxhost::doc::Box box = kxhost::doc::selectionBounds(document, kVisibleBounds);
  out << "bounds selection:";
  // Checked before the rectangle is taken, since an empty box has no edges to print.
  if (box.empty()) {
    out << " none\n";
    return;
  }
  const AIRealRect b = box.rect();
  out << " left " << b.left << " bottom " << b.bottom << " right " << b.right << " top " << b.top << "\n";
}

}  // namespace kxscript
