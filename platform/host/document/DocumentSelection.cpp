// User attributes, the selection and matching art.
#include <algorithm>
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

int32_t Document::userAttr(ArtId id) const { return userAttr(id, lockedOrHidden(id)); }

int32_t Document::userAttr(ArtId id, bool unselectable) const {
  int32_t attr = store_.node(id).props->attributes & ~kSelectionBits;
  if (unselectable) return attr;
  if (selected(id)) attr |= kArtSelected;
  if (fullySelected(id)) attr |= kArtFullySelected;
  return attr;
}

bool Document::lockedOrHidden(ArtId id) const {
  for (ArtId a = id; a != kNoArt; a = store_.node(a).parent)
    if (store_.node(a).props->attributes & kUnselectableBits) return true;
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

std::vector<ArtId> Document::matching(const AIMatchingArtSpec* specs, size_t count) const {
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
  for (const auto& [id, unused] : listed) {
    const int16_t kind = store_.node(id).kind;
    for (size_t s = 0; s < count; ++s) {
      const AIMatchingArtSpec& spec = specs[s];
      if ((spec.type == kAnyArt || spec.type == kind) && (attrs[id] & spec.whichAttr) == (spec.attr & spec.whichAttr)) {
        out.push_back(id);
        break;
      }
    }
  }
  return out;
}

}  // namespace kxhost::doc
