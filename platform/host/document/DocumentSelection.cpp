// User attributes, the selection and matching art.
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AIPath.h"
#include "Document.h"

namespace kxhost::doc {
namespace {

constexpr int32_t kSelectionBits = kArtSelected | kArtFullySelected;
// Art a person cannot select: it is never selected, nor listed as selected.
constexpr int32_t kUnselectableBits = kArtLocked | kArtHidden;

bool isContainer(const ArtNode& n) { return isContainerKind(n.kind); }

}  // namespace

// The walks below keep the next member of each container open on a stack of
// their own, so that a deep tree costs no C++ stack; a leaf costs no stack.

// The next art of a walk: the next member of the innermost container open.
ArtId Document::nextOpenMember(std::vector<ArtId>& open) const {
  if (open.empty()) return kNoArt;
  const ArtId id = open.back();
  if ((open.back() = store_.node(id).next) == kNoArt) open.pop_back();
  return id;
}

bool Document::selected(ArtId id) const {
  std::vector<ArtId> open;
  for (; id != kNoArt; id = nextOpenMember(open)) {
    const ArtNode& n = store_.node(id);
    if (isContainer(n)) {
      if (n.first != kNoArt) open.push_back(n.first);
    } else if (n.props->attributes & kArtSelected) {
      return true;
    } else if (n.kind == kPluginArt) {
      open.push_back(n.edit);
    }
  }
  return false;
}

bool Document::fullySelected(ArtId id) const {
  std::vector<ArtId> open;
  for (; id != kNoArt; id = nextOpenMember(open)) {
    const ArtNode& n = store_.node(id);
    if (isContainer(n)) {
      if (n.first == kNoArt) return false;
      open.push_back(n.first);
    } else if (n.kind == kPluginArt) {
      if (!selected(id)) return false;
    } else if (!(n.props->attributes & kArtSelected) ||
               !std::all_of(n.segmentSelection->begin(), n.segmentSelection->end(),
                            [](int16_t s) { return s == kSegmentPointSelected; })) {
      return false;
    }
  }
  return true;
}

int32_t Document::userAttr(ArtId id) const { return userAttr(id, unselectableAround(id, kUnselectableBits, true)); }

int32_t Document::userAttr(ArtId id, bool unselectable) const {
  int32_t attr = store_.node(id).props->attributes & ~kSelectionBits;
  if (unselectable) return attr;
  if (selected(id)) attr |= kArtSelected;
  if (fullySelected(id)) attr |= kArtFullySelected;
  return attr;
}

bool Document::lockedOrHidden(ArtId id) const { return unselectableAround(id, kUnselectableBits, false); }

bool Document::inUnselectedResult(ArtId id) const { return unselectableAround(id, 0, true); }

bool Document::unselectableAround(ArtId id, int32_t bits, bool results) const {
  for (ArtId a = id; a != kNoArt;) {
    const ArtNode& n = store_.node(a);
    if (n.props->attributes & bits) return true;
    if (results && n.parent != kNoArt && store_.node(n.parent).result == a && !selected(n.parent)) return true;
    a = n.parent;
  }
  return false;
}

// Leaves in order; a plug-in object's own bits after its edit art's.
void Document::setSelected(ArtId id, bool on) {
  struct Next {
    ArtId id;
    bool own;
  };
  std::vector<Next> left;
  for (Next here{id, false};; here = left.back(), left.pop_back()) {
    const ArtNode& n = store_.node(here.id);
    if (here.own) {
      setOwnSelected(here.id, on);
    } else if (!on || !(n.props->attributes & kUnselectableBits)) {
      // Plug-in art is selected as a whole: its edit art's contents with it.
      if (isContainer(n)) {
        for (ArtId c = n.last; c != kNoArt; c = store_.node(c).prev) left.push_back({c, false});
      } else if (n.kind == kPluginArt && n.edit != kNoArt) {
        left.push_back({here.id, true});
        left.push_back({n.edit, false});
      } else {
        setOwnSelected(here.id, on);
      }
    }
    if (left.empty()) return;
  }
}

void Document::setOwnSelected(ArtId id, bool on) {
  const ArtNode& n = store_.node(id);
  if (bool(n.props->attributes & kArtSelected) != on) {
    ArtProps& p = selectionProps(id);
    p.attributes = on ? (p.attributes | kArtSelected) : (p.attributes & ~kArtSelected);
    pending_.selectionChanged = true;
  }
  if (hasPathGeometry(n.kind)) {
    int16_t want = on ? kSegmentPointSelected : kSegmentNotSelected;
    const SegmentSelection& now = *store_.node(id).segmentSelection;
    if (std::any_of(now.begin(), now.end(), [&](int16_t s) { return s != want; })) {
      SegmentSelection& sel = editSelection(id);
      std::fill(sel.begin(), sel.end(), want);
      pending_.selectionChanged = true;
    }
  }
}

void Document::setUserAttr(ArtId id, int32_t mask, int32_t value) {
  int32_t own = mask & ~kSelectionBits;
  const ArtProps& now = *store_.node(id).props;
  if (own && (now.attributes & own) != (value & own)) {
    ArtProps& p = editProps(id);
    p.attributes = (p.attributes & ~own) | (value & own);
  }
  if (own & value & kUnselectableBits) lockedOrHiddenSince_.push_back(id);
  if (mask & kSelectionBits) setSelected(id, (value & kSelectionBits) && !lockedOrHidden(id));
}

void Document::deselectAll() {
  // Copied: deselecting may note art in the list it is read from.
  const std::vector<ArtId> withBit = store_.withSelectedBit();
  for (ArtId id : withBit)
    if (listedFor(id) != kNoArt) setOwnSelected(id, false);
}

void Document::deselectLockedAndHidden() {
  for (ArtId id : std::exchange(lockedOrHiddenSince_, {}))
    if (isLive(id) && lockedOrHidden(id)) setSelected(id, false);
}

void Document::setSegmentSelected(ArtId path, size_t index, int16_t selection) {
  if ((*store_.node(path).segmentSelection)[index] != selection) {
    editSelection(path)[index] = selection;
    pending_.selectionChanged = true;
  }
  const SegmentSelection& sel = *store_.node(path).segmentSelection;
  bool any = std::any_of(sel.begin(), sel.end(), [](int16_t s) { return s != kSegmentNotSelected; });
  if (any != bool(store_.node(path).props->attributes & kArtSelected)) {
    ArtProps& p = selectionProps(path);
    p.attributes = any ? (p.attributes | kArtSelected) : (p.attributes & ~kArtSelected);
  }
}

void Document::resizeSegmentSelection(ArtId path) {
  const ArtNode& n = store_.node(path);
  if (n.segmentSelection->size() != n.geometry->segments.size())
    editSelection(path).resize(store_.node(path).geometry->segments.size(), kSegmentNotSelected);
}

namespace {

bool matches(const AIMatchingArtSpec* specs, size_t count, int16_t kind, int32_t attrs) {
  for (size_t s = 0; s < count; ++s) {
    const AIMatchingArtSpec& spec = specs[s];
    if ((spec.type == kAnyArt || spec.type == kind) && (attrs & spec.whichAttr) == (spec.attr & spec.whichAttr))
      return true;
  }
  return false;
}

// Every spec asks for selected art (fully selected art is selected too).
bool asksForSelected(const AIMatchingArtSpec* specs, size_t count) {
  return count > 0 && std::all_of(specs, specs + count, [](const AIMatchingArtSpec& spec) {
           return (spec.whichAttr & spec.attr & kSelectionBits) != 0;
         });
}

}  // namespace

// The art the walk of matching lists in place of art with its selected bit
// set: the art itself, or the outermost plug-in art whose edit art holds it;
// kNoArt where that walk's selection never looks (outside the layers, in
// result art, a container's own bit).
ArtId Document::listedFor(ArtId id) const {
  if (store_.state(id) != ArtState::live || isContainer(store_.node(id))) return kNoArt;
  ArtId listed = id;
  for (ArtId a = id;;) {
    const ArtId parent = store_.node(a).parent;
    if (parent == kNoArt) return kNoArt;
    if (parent == root_) return listed;
    const ArtNode& p = store_.node(parent);
    if (p.result == a) return kNoArt;
    if (p.edit == a) listed = parent;
    a = parent;
  }
}

// What matching answers when only selected art can match, found from the
// art with its selected bit: that art and the containers around it, in the
// walk's order (each container before its members) with the walk's
// selection. A container's members are looked through only to order more
// than one of them, and to find one not fully selected.
std::vector<ArtId> Document::matchingSelected(const AIMatchingArtSpec* specs, size_t count) const {
  struct Held {
    ArtId id;
    ArtId member = kNoArt;  // one held member
    size_t members = 0;
    bool anySelected = false;  // a member is
    int32_t attrs = 0;
  };
  std::vector<Held> held;
  std::unordered_map<ArtId, size_t> at;
  const auto hold = [&](ArtId id) {
    const auto [it, added] = at.try_emplace(id, held.size());
    if (added) held.push_back({id});
    return added;
  };
  hold(root_);
  for (ArtId bit : store_.withSelectedBit())
    if (const ArtId listed = listedFor(bit); listed != kNoArt)
      for (ArtId a = listed; hold(a);) a = store_.node(a).parent;
  const auto containerOf = [&](ArtId id) -> Held& { return held[at.at(store_.node(id).parent)]; };
  for (size_t k = 1; k < held.size(); ++k) {
    Held& container = containerOf(held[k].id);
    container.member = held[k].id;
    ++container.members;
  }
  // In the walk's order: a container's held members in its list's order.
  std::vector<ArtId> ordered;
  std::vector<ArtId> open{root_};
  while (!open.empty()) {
    const ArtId id = open.back();
    open.pop_back();
    if (id != root_) ordered.push_back(id);
    const Held& h = held[at.at(id)];
    if (h.members == 1) {
      open.push_back(h.member);
    } else if (h.members > 1) {
      const size_t from = open.size();
      size_t found = 0;
      for (ArtId c = store_.node(id).first; c != kNoArt && found < h.members; c = store_.node(c).next)
        if (at.count(c)) {
          open.push_back(c);
          ++found;
        }
      std::reverse(open.begin() + std::ptrdiff_t(from), open.end());
    }
  }
  // The selection from the leaves up, as the walk works it out.
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    const ArtNode& n = store_.node(*it);
    Held& h = held[at.at(*it)];
    if (isContainer(n)) {
      bool all = n.first != kNoArt;
      for (ArtId c = n.first; c != kNoArt && all; c = store_.node(c).next) {
        const auto member = at.find(c);
        all = member != at.end() && (held[member->second].attrs & kArtFullySelected);
      }
      h.attrs =
          (n.props->attributes & ~kSelectionBits) | (h.anySelected ? kArtSelected : 0) | (all ? kArtFullySelected : 0);
    } else {
      h.attrs = userAttr(*it);
    }
    if (h.attrs & kArtSelected) containerOf(*it).anySelected = true;
  }
  std::vector<ArtId> out;
  for (ArtId id : ordered)
    if (matches(specs, count, store_.node(id).kind, held[at.at(id)].attrs)) out.push_back(id);
  return out;
}

std::vector<ArtId> Document::matching(const AIMatchingArtSpec* specs, size_t count) const {
  if (asksForSelected(specs, count)) return matchingSelected(specs, count);
  // Every node in the order listed, each container before its members, with
  // whether it or art around it is locked or hidden.
  std::vector<std::pair<ArtId, bool>> listed;
  for (ArtId layer : layers()) {
    std::vector<std::pair<ArtId, bool>> left{{layer, false}};
    while (!left.empty()) {
      const auto [id, around] = left.back();
      left.pop_back();
      const ArtNode& n = store_.node(id);
      const bool unselectable = around || (n.props->attributes & kUnselectableBits);
      listed.emplace_back(id, unselectable);
      if (isContainer(n))
        for (ArtId c = n.last; c != kNoArt; c = store_.node(c).prev) left.emplace_back(c, unselectable);
    }
  }
  // The selection of every node, worked out once from the leaves up.
  std::vector<int32_t> attrs(store_.slotCount(), 0);
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    const auto [id, unselectable] = *it;
    const ArtNode& n = store_.node(id);
    int32_t own = n.props->attributes & ~kSelectionBits;
    if (isContainer(n)) {
      bool any = false, all = n.first != kNoArt;
      for (ArtId c = n.first; c != kNoArt; c = store_.node(c).next) {
        any = any || (attrs[c] & kArtSelected);
        all = all && (attrs[c] & kArtFullySelected);
      }
      attrs[id] = own | (any ? kArtSelected : 0) | (all ? kArtFullySelected : 0);
    } else {
      attrs[id] = userAttr(id, unselectable);
    }
  }
  std::vector<ArtId> out;
  for (const auto& [id, unused] : listed)
    if (matches(specs, count, store_.node(id).kind, attrs[id])) out.push_back(id);
  return out;
}

}  // namespace kxhost::doc
