// The table of art objects behind the handles. A handle carries its slot and
// the slot's generation, so a handle of freed art is recognised whatever has
// taken the slot since. Disposed art that an undo may bring back keeps its
// slot, in the disposed state, until the undo step is dropped.
#pragma once
#include <utility>
#include <vector>

#include "ArtNode.h"
#include "PropsPool.h"

namespace kxhost::doc {

enum class ArtState : uint8_t { free, live, disposed };

class ArtStore {
 public:
  ArtId allocate(int16_t kind);
  // Frees the node and everything inside it (its children and, for plug-in
  // art, its edit and result groups).
  void freeSubtree(ArtId id);
  void setSubtreeState(ArtId id, ArtState state);

  AIArtHandle handle(ArtId id) const;
  // The live art of a handle, or kNoArt.
  ArtId resolve(AIArtHandle handle) const;
  ArtState state(ArtId id) const { return slots_[id].state; }
  size_t liveCount() const { return liveCount_; }
  size_t slotCount() const { return slots_.size(); }
  // The bytes one slot of the table takes, the node's own record included.
  static size_t slotBytes();

  ArtNode& node(ArtId id) { return slots_[id].node; }
  const ArtNode& node(ArtId id) const { return slots_[id].node; }
  // New properties, shared with an identical value already held (PropsPool.h).
  void giveProps(ArtId id, ArtProps&& props) { propsPool_.give(slots_[id].node.props, std::move(props)); }
  const PropsPool& propsPool() const { return propsPool_; }

  // Geometry an undo took back, its storage kept for the paths written next
  // (a drag writes the paths its previous step wrote): only a value no one
  // else holds is kept, up to a bound in bytes. Dropped when the undo context
  // ends and after the user's Undo.
  void keepSpareGeometry(CopyOnWrite<PathGeometry>&& geometry);
  // A value of this holder's own, empty or with a spare's storage.
  CopyOnWrite<PathGeometry> takeSpareGeometry();
  void dropSpareGeometry() {
    spareGeometry_.clear();
    spareGeometryBytes_ = 0;
  }

  // Change marks, so that the live effects rerun only where something
  // changed: a change marks its art and every container around it, the walk
  // up stopping at a container marked already. Linking and unlinking art
  // and setting a subtree's state mark what they change themselves.
  void markChanged(ArtId id);
  // A change outside the art tree (a document setting, a symbol's
  // definition, a colour resource) that any art's effects may read.
  void markEverythingChanged() { everythingChanged_ = true; }
  struct ChangeMarks {
    // Each marked art once, and slots freed since; the marks are cleared.
    std::vector<ArtId> marked;
    bool everything = false;
  };
  ChangeMarks takeChangeMarks();

  // Art whose own selected bit may be set, so that the selection is found
  // from what is selected, not from a walk of the document: every change of
  // properties that may set the bit notes its art, and the list answered
  // holds each live art with the bit once; art that lost it, or was disposed
  // or freed, is dropped from it there. Art brought back to life is noted
  // again. Copies into a plug-in object's result, which no selection walk
  // looks at, need not be noted, until they are moved out of it.
  void noteMaybeSelected(ArtId id) const;
  // Notes the subtree's art with the bit.
  void noteSelectedIn(ArtId id) const;
  const std::vector<ArtId>& withSelectedBit() const;

  // Links child into parent's list just above before (kNoArt: at the bottom).
  void link(ArtId child, ArtId parent, ArtId before);
  void unlink(ArtId child);
  // The nearest plug-in art whose edit art holds the art (kNoArt: none). Art
  // under root keeps its answer until it or art around it is unlinked (art
  // holding others: all art forgets), so the walk up ends at the first node
  // still knowing it: art made inside art already asked about costs a step.
  ArtId editOwner(ArtId id, ArtId root);
  // The nodes of the subtree, the root first, each container before its
  // contents.
  std::vector<ArtId> subtree(ArtId id) const;
  bool isInside(ArtId id, ArtId ancestor) const;

 private:
  struct Slot {
    uint32_t generation = 1;
    ArtState state = ArtState::free;
    ArtNode node;
  };
  std::vector<Slot> slots_;
  PropsPool propsPool_;
  std::vector<CopyOnWrite<PathGeometry>> spareGeometry_;
  size_t spareGeometryBytes_ = 0;
  // Art taken out of the tree, which may hold art whose owner is known.
  void forgetEditOwners(ArtId moved);
  void forgetEditOwner(ArtId id) {
    if (id < knownOwners_.size()) knownOwners_[id].stamp = 0;
  }

  std::vector<ArtId> free_;
  size_t liveCount_ = 0;
  std::vector<ArtId> marked_;
  bool everythingChanged_ = false;
  // Kept apart from the nodes, so that a const look at the selection may
  // drop what it finds stale.
  mutable std::vector<ArtId> maybeSelected_;
  mutable std::vector<bool> listedMaybeSelected_;
  // Each slot's edit owner, known while its stamp is the current one; past
  // the end none is known. Kept beside the slots, so that the nodes, which
  // every walk reads, stay as small.
  struct KnownOwner {
    ArtId owner = kNoArt;
    uint32_t stamp = 0;
  };
  std::vector<KnownOwner> knownOwners_;
  uint32_t ownerStamp_ = 1;
  std::vector<ArtId> ownerWalk_;
};

}  // namespace kxhost::doc
