// A walk down the art at and below one object, each before what it holds: a
// container's members in order, a plug-in object's edit art before its result.
// What is left to visit is kept on a stack of the walk's own, so a deep tree
// costs no C++ stack. A container's members are listed when it is entered, so
// art a visit puts beside the one it visits is not visited.
#pragma once
#include <algorithm>
#include <vector>

#include "Document.h"

namespace kxhost::doc {

// What a visit answers: go into the art's members, pass them over, or end the walk.
enum class WalkOn { into, past, stop };

// Visits root and what it holds with visit(id) -> WalkOn; answers false when a
// visit ended the walk.
template <class Visit>
bool walkArt(const Document& doc, ArtId root, Visit visit) {
  // Art that holds no other is walked without the stack.
  std::vector<ArtId> left;
  for (ArtId id = root;; id = left.back(), left.pop_back()) {
    const WalkOn on = visit(id);
    if (on == WalkOn::stop) return false;
    if (on == WalkOn::into) {
      const ArtNode& n = doc.node(id);
      if (n.kind == kPluginArt) {
        left.push_back(n.result);
        left.push_back(n.edit);
      } else if (isContainerKind(n.kind)) {
        const size_t first = left.size();
        for (ArtId c = n.first; c != kNoArt; c = doc.node(c).next) left.push_back(c);
        std::reverse(left.begin() + first, left.end());
      }
    }
    if (left.empty()) return true;
  }
}

}  // namespace kxhost::doc
