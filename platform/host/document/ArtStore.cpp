#include "ArtStore.h"

namespace kxhost::doc {
namespace {

// Enough for a drag over many paths; memory just taken back, so never more
// than the document held a moment before.
constexpr size_t kSpareGeometryBytes = size_t(64) << 20;

size_t spareBytes(const CopyOnWrite<PathGeometry>& geometry) {
  return geometry->segments.capacity() * sizeof(AIPathSegment);
}

}  // namespace

void ArtStore::keepSpareGeometry(CopyOnWrite<PathGeometry>&& geometry) {
  if (geometry.holders() != 1 || geometry->segments.capacity() == 0) return;
  const size_t bytes = spareBytes(geometry);
  if (spareGeometryBytes_ + bytes > kSpareGeometryBytes) return;
  spareGeometryBytes_ += bytes;
  spareGeometry_.push_back(std::move(geometry));
}

CopyOnWrite<PathGeometry> ArtStore::takeSpareGeometry() {
  if (spareGeometry_.empty()) return {};
  CopyOnWrite<PathGeometry> spare = std::move(spareGeometry_.back());
  spareGeometry_.pop_back();
  spareGeometryBytes_ -= spareBytes(spare);
  return spare;
}

ArtId ArtStore::allocate(int16_t kind) {
  ArtId id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<ArtId>(slots_.size());
    slots_.emplace_back();
  }
  // A free slot holds an empty node already.
  Slot& slot = slots_[id];
  slot.state = ArtState::live;
  slot.node.kind = kind;
  ++liveCount_;
  return id;
}

void ArtStore::freeSubtree(ArtId id) {
  for (ArtId each : subtree(id)) {
    Slot& slot = slots_[each];
    if (slot.state == ArtState::live) --liveCount_;
    slot.state = ArtState::free;
    // A slot listed among the change marks stays listed once, however often it is reused.
    const bool listed = slot.node.changed;
    slot.node = ArtNode{};
    slot.node.changed = listed;
    forgetEditOwner(each);
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    free_.push_back(each);
  }
}

void ArtStore::setSubtreeState(ArtId id, ArtState state) {
  for (ArtId each : subtree(id)) {
    markChanged(each);
    Slot& slot = slots_[each];
    if (slot.state == ArtState::live && state != ArtState::live) --liveCount_;
    if (slot.state != ArtState::live && state == ArtState::live) ++liveCount_;
    slot.state = state;
    if (state == ArtState::live && (slot.node.props->attributes & kArtSelected)) noteMaybeSelected(each);
  }
}

size_t ArtStore::slotBytes() { return sizeof(Slot); }

AIArtHandle ArtStore::handle(ArtId id) const {
  if (id == kNoArt) return nullptr;
  uint64_t value = (uint64_t(slots_[id].generation) << 32) | (uint64_t(id) + 1);
  return reinterpret_cast<AIArtHandle>(static_cast<uintptr_t>(value));
}

ArtId ArtStore::resolve(AIArtHandle handle) const {
  uint64_t value = reinterpret_cast<uintptr_t>(handle);
  uint64_t index = value & 0xFFFFFFFFu;
  if (index == 0 || index > slots_.size()) return kNoArt;
  const Slot& slot = slots_[index - 1];
  if (slot.state != ArtState::live || slot.generation != uint32_t(value >> 32)) return kNoArt;
  return static_cast<ArtId>(index - 1);
}

void ArtStore::markChanged(ArtId id) {
  ArtNode& n = node(id);
  if (!n.changed) {
    n.changed = true;
    marked_.push_back(id);
  }
  // The art may have been marked in another place: its containers here are marked too.
  for (ArtId a = n.parent; a != kNoArt && !node(a).changed; a = node(a).parent) {
    node(a).changed = true;
    marked_.push_back(a);
  }
}

void ArtStore::noteMaybeSelected(ArtId id) const {
  if (listedMaybeSelected_.size() <= id) listedMaybeSelected_.resize(slots_.size());
  if (listedMaybeSelected_[id]) return;
  listedMaybeSelected_[id] = true;
  maybeSelected_.push_back(id);
}

void ArtStore::noteSelectedIn(ArtId id) const {
  for (ArtId each : subtree(id))
    if (node(each).props->attributes & kArtSelected) noteMaybeSelected(each);
}

const std::vector<ArtId>& ArtStore::withSelectedBit() const {
  std::erase_if(maybeSelected_, [this](ArtId id) {
    const Slot& slot = slots_[id];
    const bool kept = slot.state == ArtState::live && (slot.node.props->attributes & kArtSelected);
    if (!kept) listedMaybeSelected_[id] = false;
    return !kept;
  });
  return maybeSelected_;
}

ArtStore::ChangeMarks ArtStore::takeChangeMarks() {
  ChangeMarks marks{{}, std::exchange(everythingChanged_, false)};
  for (ArtId id : std::exchange(marked_, {}))
    if (node(id).changed) {
      node(id).changed = false;
      marks.marked.push_back(id);
    }
  return marks;
}

void ArtStore::link(ArtId child, ArtId parent, ArtId before) {
  ArtNode& c = node(child);
  ArtNode& p = node(parent);
  c.parent = parent;
  c.next = before;
  if (before == kNoArt) {
    c.prev = p.last;
    if (p.last != kNoArt) node(p.last).next = child;
    p.last = child;
    if (p.first == kNoArt) p.first = child;
  } else {
    ArtNode& b = node(before);
    c.prev = b.prev;
    if (b.prev != kNoArt)
      node(b.prev).next = child;
    else
      p.first = child;
    b.prev = child;
  }
  markChanged(child);
}

void ArtStore::unlink(ArtId child) {
  ArtNode& c = node(child);
  if (c.parent == kNoArt) return;
  markChanged(child);
  forgetEditOwners(child);
  ArtNode& p = node(c.parent);
  bool listed = c.prev != kNoArt || p.first == child;  // edit and result groups are not
  if (!listed) {
    c.parent = kNoArt;
    return;
  }
  if (c.prev != kNoArt)
    node(c.prev).next = c.next;
  else
    p.first = c.next;
  if (c.next != kNoArt)
    node(c.next).prev = c.prev;
  else
    p.last = c.prev;
  c.parent = c.prev = c.next = kNoArt;
}

// Art taken out of the tree that holds none (a path, an empty group, new
// plug-in art with its empty edit and result groups) forgets its own owner;
// art that holds some may hold art that knows its owner anywhere below, so
// every node forgets.
void ArtStore::forgetEditOwners(ArtId moved) {
  const ArtNode& n = node(moved);
  const auto holdsNone = [this](ArtId part) { return part == kNoArt || node(part).first == kNoArt; };
  if (n.first == kNoArt && holdsNone(n.edit) && holdsNone(n.result)) {
    forgetEditOwner(moved);
    if (n.edit != kNoArt) forgetEditOwner(n.edit);
    if (n.result != kNoArt) forgetEditOwner(n.result);
    return;
  }
  if (++ownerStamp_ != 0) return;
  for (KnownOwner& known : knownOwners_) known.stamp = 0;
  ownerStamp_ = 1;
}

// The nodes up to the first whose owner is known are walked once, then told
// theirs from the top down. Only art under root is told: art taken out of it
// forgets its owner, and art put back may be asked about only there.
ArtId ArtStore::editOwner(ArtId id, ArtId root) {
  if (knownOwners_.size() < slots_.size()) knownOwners_.resize(slots_.size());
  ownerWalk_.clear();
  ArtId above = id;
  for (; above != kNoArt && knownOwners_[above].stamp != ownerStamp_; above = node(above).parent)
    ownerWalk_.push_back(above);
  ArtId owner = above == kNoArt ? kNoArt : knownOwners_[above].owner;
  const bool kept = above != kNoArt || ownerWalk_.back() == root;
  for (auto it = ownerWalk_.rbegin(); it != ownerWalk_.rend(); ++it) {
    const ArtNode& n = node(*it);
    if (n.parent != kNoArt && node(n.parent).kind == kPluginArt && node(n.parent).edit == *it) owner = n.parent;
    if (kept) knownOwners_[*it] = {owner, ownerStamp_};
  }
  return owner;
}

std::vector<ArtId> ArtStore::subtree(ArtId id) const {
  std::vector<ArtId> out{id};
  for (size_t i = 0; i < out.size(); ++i) {
    const ArtNode& n = node(out[i]);
    if (n.edit != kNoArt) out.push_back(n.edit);
    if (n.result != kNoArt) out.push_back(n.result);
    for (ArtId c = n.first; c != kNoArt; c = node(c).next) out.push_back(c);
  }
  return out;
}

bool ArtStore::isInside(ArtId id, ArtId ancestor) const {
  for (ArtId a = id; a != kNoArt; a = node(a).parent)
    if (a == ancestor) return true;
  return false;
}

}  // namespace kxhost::doc
