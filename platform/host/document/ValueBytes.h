// The bytes the document's values take on the heap, for its own memory
// accounting: each value's record and what its strings, vectors and maps
// hold beyond it (the allocator's own overhead left out).
#pragma once
#include <cstddef>
#include <string>

#include "ArtNode.h"

namespace kxhost::doc {

// What the value holds beyond its own record.
size_t heapBytes(const std::string& text);
size_t heapBytes(const Dictionary& dictionary);
size_t heapBytes(const ArtProps& props);
size_t heapBytes(const PathGeometry& geometry);
size_t heapBytes(const SegmentSelection& selection);

// A value kept in a copy-on-write holder: the holder's block and the heap
// the value holds.
template <typename T>
size_t heldValueBytes(const CopyOnWrite<T>& holder) {
  return CopyOnWrite<T>::holderBytes() + heapBytes(*holder);
}

}  // namespace kxhost::doc
