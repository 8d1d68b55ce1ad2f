#include <algorithm>
#include <unordered_map>

#include "AIPath.h"
#include "ArtEquality.h"
#include "Document.h"

namespace kxhost::doc {
namespace {

// Art's place in the order the live effects run: its layer's place from the
// top, then the art's depth in the layer, then, from the layer down, the place
// among its container's parts (edit art, result art, then the members from
// the top) of each container around it.
struct RunPlace {
  ArtId art;
  size_t layer;
  std::vector<ArtId> down;  // the art's containers from its layer, the art last
};

}  // namespace

ArtId Document::detachedCopy(ArtId source) {
  const ArtId copy = copyTree(source, false);
  // Made in this context, so that the effects' changes to it record nothing.
  // Unselected, so that no drawing depends on the selection, whose changes
  // run no effect again.
  for (ArtId each : store_.subtree(copy)) {
    ArtNode& n = store_.node(each);
    n.createdEpoch = undo_.epoch();
    if (!n.props->liveEffects.empty()) n.props.edit().liveEffects.clear();
    if (n.props->attributes & kArtSelected) n.props.edit().attributes &= ~kArtSelected;
    const SegmentSelection& segments = *n.segmentSelection;
    if (std::any_of(segments.begin(), segments.end(), [](int16_t s) { return s != kSegmentNotSelected; }))
      n.segmentSelection = CopyOnWrite<SegmentSelection>(SegmentSelection(segments.size(), kSegmentNotSelected));
    n.liveEffectResult = kNoArt;
  }
  return copy;
}

void Document::setLiveEffectResult(ArtId art, ArtId result) {
  ArtNode& n = store_.node(art);
  if (n.liveEffectResult != kNoArt && n.liveEffectResult != result) store_.freeSubtree(n.liveEffectResult);
  n.liveEffectResult = result;
}

void Document::setInstanceInfo(ArtId art, size_t instance, const Dictionary& info) {
  CopyOnWrite<ArtProps>& props = store_.node(art).props;
  if (instance >= props->liveEffects.size() || sameDictionary(props->liveEffects[instance].instanceInfo, info)) return;
  // Recorded as the art's other properties are, into the context whose change
  // ran the effect, so that undoing it takes back what the run kept; marked so
  // that the next run reads it.
  undo_.touchProps(art);
  props.edit().liveEffects[instance].instanceInfo = info;
}

bool Document::carriesLiveEffects(ArtId id) const {
  return isLive(id) && !store_.node(id).props->liveEffects.empty();
}

std::vector<ArtId> Document::changedLiveEffectArt() {
  const ArtStore::ChangeMarks marks = store_.takeChangeMarks();
  std::vector<ArtId> out;
  for (ArtId id : marks.marked) {
    if (carriesLiveEffects(id)) {
      out.push_back(id);
      continue;
    }
    // A disposed owner may come back with undo: it is then marked and run again.
    ArtNode& n = store_.node(id);
    if (n.liveEffectResult != kNoArt) store_.freeSubtree(n.liveEffectResult);
    n.liveEffectResult = kNoArt;
  }
  if (marks.everything) return liveEffectArt();
  return inRunOrder(out);
}

std::vector<ArtId> Document::liveEffectArt() const {
  std::vector<ArtId> out;
  for (ArtId layer : layers())
    for (ArtId each : store_.subtree(layer))
      if (carriesLiveEffects(each)) out.push_back(each);
  return out;
}

// The order of liveEffectArt (each layer's subtree, level by level), found
// from the art's containers: what a change touched, not the document.
std::vector<ArtId> Document::inRunOrder(const std::vector<ArtId>& art) const {
  const std::vector<ArtId> layerList = layers();
  std::vector<RunPlace> places;
  for (ArtId id : art) {
    RunPlace place{id, 0, {}};
    ArtId a = id;
    for (; a != kNoArt && store_.node(a).parent != root_; a = store_.node(a).parent) place.down.push_back(a);
    // Art outside the layers (a symbol's definition, a result) is not run.
    if (a == kNoArt) continue;
    place.down.push_back(a);
    std::reverse(place.down.begin(), place.down.end());
    place.layer = size_t(std::find(layerList.begin(), layerList.end(), a) - layerList.begin());
    places.push_back(std::move(place));
  }
  // Which of two parts of one container comes first.
  auto before = [this](ArtId a, ArtId b) {
    const ArtNode& container = store_.node(store_.node(a).parent);
    for (ArtId part : {container.edit, container.result})
      if (a == part || b == part) return a == part;
    // Members: looked for from a both ways at once, so the cost is their distance.
    for (ArtId up = a, down = a; up != kNoArt || down != kNoArt;) {
      if (up != kNoArt) up = store_.node(up).prev;
      if (down != kNoArt) down = store_.node(down).next;
      if (down == b) return true;
      if (up == b) return false;
    }
    return false;
  };
  std::sort(places.begin(), places.end(), [&](const RunPlace& x, const RunPlace& y) {
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.down.size() != y.down.size()) return x.down.size() < y.down.size();
    const auto split = std::mismatch(x.down.begin(), x.down.end(), y.down.begin());
    return split.first != x.down.end() && before(*split.first, *split.second);
  });
  std::vector<ArtId> out;
  for (const RunPlace& place : places) out.push_back(place.art);
  return out;
}

std::vector<ArtId> Document::liveEffectTargets() const {
  std::vector<ArtId> out;
  for (ArtId layer : layers()) {
    const std::vector<ArtId> art = store_.subtree(layer);
    // Found bottom up in one pass: asked of each art on its own, the question
    // walks the art below again at every level of nesting.
    std::unordered_map<ArtId, bool> fully;
    fully.reserve(art.size());
    for (auto it = art.rbegin(); it != art.rend(); ++it) {
      const ArtNode& n = store_.node(*it);
      bool all = !isContainerKind(n.kind) ? fullySelected(*it) : n.first != kNoArt;
      if (isContainerKind(n.kind))
        for (ArtId member = n.first; all && member != kNoArt; member = store_.node(member).next) {
          const auto known = fully.find(member);
          all = known != fully.end() ? known->second : fullySelected(member);
        }
      fully.emplace(*it, all);
    }
    for (ArtId each : art) {
      if (each == layer || !isLive(each) || isPluginPart(each) || !fully[each]) continue;
      const ArtId parent = store_.node(each).parent;
      if (parent != layer && !store_.node(parent).layerGroup && fully[parent]) continue;
      if (inUnselectedResult(each)) continue;
      out.push_back(each);
    }
  }
  return out;
}

}  // namespace kxhost::doc
