// User attributes, the selection and matching art.
#include <algorithm>
#include <utility>

#include "AIPath.h"
#include "Document.h"

namespace kxhost::doc {
namespace {

constexpr int32_t kSelectionBits = kArtSelected | kArtFullySelected;
// Art a person cannot select: it is never selected, nor listed as selected.
constexpr int32_t kUnselectableBits = kArtLocked | kArtHidden;

bool isContainer(const ArtNode& n) { return isContainerKind(n.kind); }

}  // namespace

bool Document::selected(ArtId id) const {
  const ArtNode& n = store_.node(id);
  if (isContainer(n)) {
    for (ArtId c = n.first; c != kNoArt; c = store_.node(c).next)
      if (selected(c)) return true;
    return false;
  }
  if (n.kind == kPluginArt) return (n.props->attributes & kArtSelected) || selected(n.edit);
  return n.props->attributes & kArtSelected;
}

bool Document::fullySelected(ArtId id) const {
  const ArtNode& n = store_.node(id);
  if (isContainer(n)) {
    if (n.first == kNoArt) return false;
    for (ArtId c = n.first; c != kNoArt; c = store_.node(c).next)
      if (!fullySelected(c)) return false;
    return true;
  }
  if (n.kind == kPluginArt) return selected(id);
  if (!(n.props->attributes & kArtSelected)) return false;
  return std::all_of(n.segmentSelection->begin(), n.segmentSelection->end(),
                     [](int16_t s) { return s == kSegmentPointSelected; });
}

int32_t Document::userAttr(ArtId id) const {
  int32_t attr = store_.node(id).props->attributes & ~kSelectionBits;
  if (lockedOrHidden(id)) return attr;
  if (selected(id)) attr |= kArtSelected;
  if (fullySelected(id)) attr |= kArtFullySelected;
  return attr;
}

bool Document::lockedOrHidden(ArtId id) const {
  for (ArtId a = id; a != kNoArt; a = store_.node(a).parent)
    if (store_.node(a).props->attributes & kUnselectableBits) return true;
  return false;
}

void Document::setSelected(ArtId id, bool on) {
  const ArtNode& n = store_.node(id);
  if (on && (n.props->attributes & kUnselectableBits)) return;
  if (isContainer(n)) {
    for (ArtId c = n.first; c != kNoArt; c = store_.node(c).next) setSelected(c, on);
    return;
  }
  // Plug-in art is selected as a whole: its edit art's contents with it.
  if (n.kind == kPluginArt && n.edit != kNoArt) setSelected(n.edit, on);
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
  // The selection of every node, worked out once from the leaves up.
  std::vector<int32_t> attrs(store_.slotCount(), 0);
  auto work = [&](auto&& self, ArtId id, bool unselectable) -> void {
    const ArtNode& n = store_.node(id);
    int32_t own = n.props->attributes & ~kSelectionBits;
    unselectable = unselectable || (own & kUnselectableBits);
    if (isContainer(n)) {
      bool any = false, all = n.first != kNoArt;
      for (ArtId c = n.first; c != kNoArt; c = store_.node(c).next) {
        self(self, c, unselectable);
        any = any || (attrs[c] & kArtSelected);
        all = all && (attrs[c] & kArtFullySelected);
      }
      attrs[id] = own | (any ? kArtSelected : 0) | (all ? kArtFullySelected : 0);
    } else {
      attrs[id] = unselectable ? own : userAttr(id);
    }
  };
  std::vector<ArtId> out;
  auto list = [&](auto&& self, ArtId id) -> void {
    const ArtNode& n = store_.node(id);
    for (size_t s = 0; s < count; ++s) {
      const AIMatchingArtSpec& spec = specs[s];
      bool kind = spec.type == kAnyArt || spec.type == n.kind;
      if (kind && (attrs[id] & spec.whichAttr) == (spec.attr & spec.whichAttr)) {
        out.push_back(id);
        break;
      }
    }
    if (isContainer(n))
      for (ArtId c = n.first; c != kNoArt; c = store_.node(c).next) self(self, c);
  };
  for (ArtId layer : layers()) {
    work(work, layer, false);
    list(list, layer);
  }
  return out;
}

}  // namespace kxhost::doc
