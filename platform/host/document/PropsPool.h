// Properties that objects restyled alike share. A live effect's copies are
// made anew at each regeneration while undo keeps the copies before; each copy
// gets its own style, mostly one an earlier copy had. Looked up here, an
// identical value already held takes the place of the new one, so that all of
// them keep one value. The pool is a holder of each value it keeps, so a
// pooled value is never changed in place (changing it copies it first); the
// values only the pool still holds are let go as it grows.
#pragma once
#include <cstddef>
#include <vector>

#include "ArtNode.h"

namespace kxhost::doc {

class PropsPool {
 public:
  // Gives the holder the value: an identical pooled one if there is one,
  // else this one, pooled. Values with tags, plug-in data or live effects
  // are given as they are, and not pooled.
  void give(CopyOnWrite<ArtProps>& holder, ArtProps&& value);
  // Whether one of the value's holders is the pool (memory accounting).
  bool holds(const CopyOnWrite<ArtProps>& props) const;
  size_t size() const { return count_; }

 private:
  // An open-addressed table, at most half full: a lookup reads one entry or a
  // few neighbours, and then the value.
  struct Entry {
    size_t hash = 0;
    CopyOnWrite<ArtProps> value;
  };
  size_t slotOf(size_t hash) const { return hash & (entries_.size() - 1); }
  size_t next(size_t slot) const { return (slot + 1) & (entries_.size() - 1); }
  // Lays the values still used by others into a table with room to grow.
  void letGoOfUnused();

  std::vector<Entry> entries_;
  size_t count_ = 0;
};

}  // namespace kxhost::doc
