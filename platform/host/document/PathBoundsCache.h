// The bounds of path geometry as it stands, kept by the value's identity and
// stamp (CopyOnWrite.h): a path asked again, or a copy sharing its segments (a
// live effect's detached copy), is answered without walking its curves, and
// any change gives the value a new stamp. The document is used from one thread.
#pragma once
#include <cstdint>
#include <unordered_map>

#include "ArtNode.h"
#include "Bezier.h"

namespace kxhost::doc {

class PathBoundsCache {
 public:
  // The box of geometry, worked out by compute when it is not kept.
  template <typename Compute>
  Box boundsOf(const CopyOnWrite<PathGeometry>& geometry, Compute&& compute) {
    const void* identity = geometry.identity();
    if (!identity) return compute();
    Entry& entry = entries_[identity];
    const size_t count = geometry->segments.size();
    if (entry.known && entry.stamp == geometry.stamp() && entry.count == count) return entry.box;
    // Entries of values long gone are let go all at once.
    if (entries_.size() > kMostEntries) {
      entries_.clear();
      return boundsOf(geometry, compute);
    }
    entry = {true, geometry.stamp(), count, compute()};
    return entry.box;
  }

 private:
  static constexpr size_t kMostEntries = size_t(1) << 16;
  struct Entry {
    bool known = false;
    uint32_t stamp = 0;
    size_t count = 0;
    Box box;
  };
  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace kxhost::doc
