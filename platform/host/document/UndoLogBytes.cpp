/*
 * Walks the current context and every kept step, adding fixed sizes as it goes and passing
 * copy-on-write values to a tally. The tally is summed only after the last step, because
 * references to one value may be spread over several records and disposed art.
 */
#include <unordered_map>

#include "UndoLog.h"
#include "ValueBytes.h"

namespace kxhost::doc {
namespace {

// The shared values undo refers to, each counted once, and only when undo
// holds it alone (the pool of shared properties aside): a value the document
// shares costs undo nothing.
class HeldValues {
 public:
  explicit HeldValues(const PropsPool& pool) : pool_(pool) {}
  template <typename T>
  void add(const CopyOnWrite<T>& holder) {
    if (!holder.identity()) return;
    Tally& tally = tallies_[holder.identity()];
    // The holder count is read once, at the first reference, less the pool's own. A value in two
    // snapshots and the pool has 3 holders, so 2 are expected: both found, its bytes count once.
    // Held by live art too, it expects 3, finds 2 and adds nothing.
    if (tally.references++ == 0) {
      tally.holders = holder.holders() - poolHolds(holder);
      tally.bytes = heldValueBytes(holder);
    }
  }
  size_t bytesHeldHereAlone() const {
    size_t bytes = 0;
    for (const auto& [value, tally] : tallies_)
      if (tally.references == tally.holders) bytes += tally.bytes;
    return bytes;
  }

 private:
  struct Tally {
    long references = 0;
    long holders = 0;
    size_t bytes = 0;
  };
  template <typename T>
  long poolHolds(const CopyOnWrite<T>&) const {
    return 0;
  }
  long poolHolds(const CopyOnWrite<ArtProps>& props) const { return pool_.holds(props) ? 1 : 0; }

  const PropsPool& pool_;
  std::unordered_map<const void*, Tally> tallies_;
};

}  // namespace

size_t UndoLog::heldBytes() const {
  HeldValues values(store_.propsPool());
  size_t bytes = 0;
  const auto addNode = [&](const ArtNode& n) {
    bytes += ArtStore::slotBytes();
    values.add(n.dictionary.shared());
    values.add(n.props);
    values.add(n.geometry);
    values.add(n.segmentSelection);
  };
  const auto addStep = [&](const Step& step) {
    // Capacity, not size: room for 8 records costs 8 even when 5 are filled.
    bytes += step.capacity() * sizeof(Record);
    for (const Record& r : step) {
      if (r.snapshot) bytes += sizeof(Snapshot);
      switch (r.kind) {
        case Kind::disposed:
          // Art that is not in the disposed state now adds no slots or values.
          if (store_.state(r.art) == ArtState::disposed)
            for (ArtId each : store_.subtree(r.art)) addNode(store_.node(each));
          break;
        case Kind::props:
          values.add(std::get<CopyOnWrite<ArtProps>>(*r.snapshot));
          break;
        case Kind::geometry:
          values.add(std::get<CopyOnWrite<PathGeometry>>(*r.snapshot));
          break;
        case Kind::selection:
          values.add(std::get<CopyOnWrite<SegmentSelection>>(*r.snapshot));
          break;
        case Kind::dictionary:
          // The pair itself lies inside the Snapshot counted above, so only the dictionary's heap
          // is added.
          bytes += heapBytes(std::get<std::pair<Dictionary, bool>>(*r.snapshot).first);
          break;
        case Kind::created:
        case Kind::moved:
        case Kind::resource:
          break;
      }
    }
  };
  addStep(current_);
  for (const Step& step : steps_) addStep(step);
  return bytes + values.bytesHeldHereAlone();
}

}  // namespace kxhost::doc
