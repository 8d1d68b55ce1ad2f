// Whether a context's changes cancel out, so that it leaves no undo step: every
// object it touched is as it was, and every container whose children it
// changed holds, in order, the same art or equal copies of it (art replaced by
// an equal copy, a value written back, art moved there and back).
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "ArtEquality.h"
#include "UndoLog.h"

namespace kxhost::doc {

bool UndoLog::changesNothing(const Step& step) const {
  // The content each object had before the step: its first snapshot of each
  // aspect, or what it holds now.
  struct Before {
    const CopyOnWrite<ArtProps>* props = nullptr;
    const CopyOnWrite<PathGeometry>* geometry = nullptr;
    const CopyOnWrite<SegmentSelection>* selection = nullptr;
    const std::pair<Dictionary, bool>* dictionary = nullptr;
  };
  std::unordered_map<ArtId, Before> before;
  bool added = false, removed = false, moved = false;
  for (const Record& r : step) {
    switch (r.kind) {
      case Kind::resource:
        return false;
      case Kind::created:
        added = added || store_.state(r.art) == ArtState::live;
        break;
      case Kind::disposed:
        removed = removed || !isNew(store_.node(r.art));
        break;
      case Kind::moved:
        moved = true;
        break;
      case Kind::props:
        before[r.art].props = &std::get<CopyOnWrite<ArtProps>>(*r.snapshot);
        break;
      case Kind::geometry:
        before[r.art].geometry = &std::get<CopyOnWrite<PathGeometry>>(*r.snapshot);
        break;
      case Kind::selection:
        before[r.art].selection = &std::get<CopyOnWrite<SegmentSelection>>(*r.snapshot);
        break;
      case Kind::dictionary:
        before[r.art].dictionary = &std::get<std::pair<Dictionary, bool>>(*r.snapshot);
        break;
    }
  }
  // Art only added or only removed is a change, whatever else happened.
  if (!moved && added != removed) return false;

  const auto sameContent = [&](ArtId was, ArtId is) {
    const auto found = before.find(was);
    const Before none;
    const Before& b = found == before.end() ? none : found->second;
    const ArtNode& old = store_.node(was);
    const ArtNode& now = store_.node(is);
    const CopyOnWrite<ArtProps>& props = b.props ? *b.props : old.props;
    const CopyOnWrite<PathGeometry>& geometry = b.geometry ? *b.geometry : old.geometry;
    const CopyOnWrite<SegmentSelection>& selection = b.selection ? *b.selection : old.segmentSelection;
    const bool hadDictionary = b.dictionary ? b.dictionary->second : old.hasDictionary;
    const Dictionary& dictionary = b.dictionary ? b.dictionary->first : *old.dictionary;
    return (props.sharesWith(now.props) || sameProps(*props, *now.props)) &&
           (geometry.sharesWith(now.geometry) || sameGeometry(*geometry, *now.geometry)) &&
           (selection.sharesWith(now.segmentSelection) || *selection == *now.segmentSelection) &&
           hadDictionary == now.hasDictionary && sameDictionary(dictionary, now.dictionary);
  };
  // Objects still in the document: removed ones count where they were.
  for (const auto& [id, b] : before)
    if (store_.state(id) == ArtState::live && !sameContent(id, id)) return false;
  if (!added && !removed && !moved) return true;

  // The child lists of the containers the step changed, as they were: today's
  // lists with the step's structure changes taken back, last first.
  struct Links {
    ArtId parent = kNoArt, above = kNoArt, below = kNoArt;
  };
  std::unordered_map<ArtId, Links> links;
  std::unordered_map<ArtId, std::pair<ArtId, ArtId>> ends;  // a container's top and bottom child
  const auto track = [&](ArtId parent) {
    if (parent == kNoArt || ends.count(parent)) return;
    const ArtNode& p = store_.node(parent);
    ends[parent] = {p.first, p.last};
    for (ArtId c = p.first; c != kNoArt; c = store_.node(c).next)
      links[c] = {parent, store_.node(c).prev, store_.node(c).next};
  };
  for (const Record& r : step) {
    if (r.kind != Kind::created && r.kind != Kind::disposed && r.kind != Kind::moved) continue;
    track(r.parent);
    if (r.kind != Kind::disposed && store_.state(r.art) == ArtState::live) track(store_.node(r.art).parent);
  }
  const auto take = [&](ArtId id) {
    const auto found = links.find(id);
    if (found == links.end()) return;
    const Links l = found->second;
    auto& [top, bottom] = ends[l.parent];
    (l.above == kNoArt ? top : links[l.above].below) = l.below;
    (l.below == kNoArt ? bottom : links[l.below].above) = l.above;
    links.erase(found);
  };
  const auto put = [&](ArtId id, ArtId parent, ArtId below) {
    const auto at = ends.find(parent);
    if (at == ends.end()) return false;
    auto& [top, bottom] = at->second;
    const auto next = links.find(below);
    if (below != kNoArt && (next == links.end() || next->second.parent != parent)) return false;
    const ArtId above = below == kNoArt ? bottom : next->second.above;
    links[id] = {parent, above, below};
    (above == kNoArt ? top : links[above].below) = id;
    (below == kNoArt ? bottom : links[below].above) = id;
    return true;
  };
  for (auto it = step.rbegin(); it != step.rend(); ++it) {
    const Record& r = *it;
    if (r.kind == Kind::created) {
      take(r.art);
    } else if (r.kind == Kind::disposed || r.kind == Kind::moved) {
      take(r.art);
      if (!put(r.art, r.parent, r.before)) return false;
    }
  }

  const auto children = [&](ArtId id, bool old) {
    std::vector<ArtId> out;
    const auto listed = ends.find(id);
    if (old && listed != ends.end()) {
      for (ArtId c = listed->second.first; c != kNoArt; c = links.at(c).below) out.push_back(c);
    } else {
      for (ArtId c = store_.node(id).first; c != kNoArt; c = store_.node(c).next) out.push_back(c);
    }
    return out;
  };
  // An object as it was against one as it is: the same one (its own changes
  // are judged on their own), or an equal copy.
  const std::function<bool(ArtId, ArtId)> sameArt = [&](ArtId was, ArtId is) {
    if (was == is) return true;
    if (was == kNoArt || is == kNoArt) return false;
    const ArtNode& old = store_.node(was);
    const ArtNode& now = store_.node(is);
    if (old.kind != now.kind || old.layerGroup != now.layerGroup || !sameContent(was, is)) return false;
    if (!sameArt(old.edit, now.edit) || !sameArt(old.result, now.result)) return false;
    const std::vector<ArtId> a = children(was, true), b = children(is, false);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameArt);
  };
  for (const auto& [parent, unused] : ends) {
    // A container made or removed by the step is judged in its own container.
    if (store_.state(parent) != ArtState::live || isNew(store_.node(parent))) continue;
    const std::vector<ArtId> a = children(parent, true), b = children(parent, false);
    if (!std::equal(a.begin(), a.end(), b.begin(), b.end(), sameArt)) return false;
  }
  return true;
}

}  // namespace kxhost::doc
