// Whether a context's changes cancel out, so that it leaves no undo step: every
// object it touched is as it was, and every container whose children it
// changed holds, in order, the same art or equal copies of it (art replaced by
// an equal copy, a value written back, art moved there and back).
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ArtEquality.h"
#include "UndoLog.h"

namespace kxhost::doc {

// One step judged in three named parts: what each object held before it, each
// object's content, and the child lists of the containers it changed.
class UndoLog::NetChange {
 public:
  NetChange(const UndoLog& log, const Step& step) : log_(log), store_(log.store_), step_(step) {}

  // The content each object had before the step: its first snapshot of each
  // aspect. False when the step surely changes something: a resource, or art
  // only added or only removed.
  bool gatherContentBefore() {
    for (const Record& r : step_) {
      switch (r.kind) {
        case Kind::resource:
          return false;
        case Kind::created:
          added_ = added_ || store_.state(r.art) == ArtState::live;
          break;
        case Kind::disposed:
          removed_ = removed_ || !log_.isNew(store_.node(r.art));
          break;
        case Kind::moved:
          moved_ = true;
          break;
        case Kind::props:
          before_[r.art].props = &std::get<CopyOnWrite<ArtProps>>(*r.snapshot);
          break;
        case Kind::geometry:
          before_[r.art].geometry = &std::get<CopyOnWrite<PathGeometry>>(*r.snapshot);
          break;
        case Kind::selection:
          before_[r.art].selection = &std::get<CopyOnWrite<SegmentSelection>>(*r.snapshot);
          break;
        case Kind::dictionary:
          before_[r.art].dictionary = &std::get<std::pair<Dictionary, bool>>(*r.snapshot);
          break;
      }
    }
    return moved_ || added_ == removed_;
  }

  // Objects still in the document hold what they held: removed ones count
  // where they were.
  bool objectsUnchanged() const {
    for (const auto& [id, b] : before_)
      if (store_.state(id) == ArtState::live && !sameContent(id, id)) return false;
    return true;
  }

  bool changesStructure() const { return added_ || removed_ || moved_; }

  // Every container whose children the step changed holds, in order, the
  // same art or equal copies of it.
  bool containersHoldTheSameArt() {
    if (!relinkAsBefore()) return false;
    for (const auto& [parent, unused] : ends_) {
      // A container made or removed by the step is judged in its own container.
      if (store_.state(parent) != ArtState::live || log_.isNew(store_.node(parent))) continue;
      const std::vector<ArtId> a = children(parent, true), b = children(parent, false);
      if (!std::equal(a.begin(), a.end(), b.begin(), b.end(), [this](ArtId x, ArtId y) { return sameArt(x, y); }))
        return false;
    }
    return true;
  }

 private:
  struct Before {
    const CopyOnWrite<ArtProps>* props = nullptr;
    const CopyOnWrite<PathGeometry>* geometry = nullptr;
    const CopyOnWrite<SegmentSelection>* selection = nullptr;
    const std::pair<Dictionary, bool>* dictionary = nullptr;
  };
  struct Links {
    ArtId parent = kNoArt, above = kNoArt, below = kNoArt;
  };

  bool sameContent(ArtId was, ArtId is) const {
    const auto found = before_.find(was);
    const Before none;
    const Before& b = found == before_.end() ? none : found->second;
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
  }

  void track(ArtId parent) {
    if (parent == kNoArt || ends_.count(parent)) return;
    const ArtNode& p = store_.node(parent);
    ends_[parent] = {p.first, p.last};
    for (ArtId c = p.first; c != kNoArt; c = store_.node(c).next)
      links_[c] = {parent, store_.node(c).prev, store_.node(c).next};
  }

  void take(ArtId id) {
    const auto found = links_.find(id);
    if (found == links_.end()) return;
    const Links l = found->second;
    auto& [top, bottom] = ends_[l.parent];
    (l.above == kNoArt ? top : links_[l.above].below) = l.below;
    (l.below == kNoArt ? bottom : links_[l.below].above) = l.above;
    links_.erase(found);
  }

  bool put(ArtId id, ArtId parent, ArtId below) {
    const auto at = ends_.find(parent);
    if (at == ends_.end()) return false;
    auto& [top, bottom] = at->second;
    const auto next = links_.find(below);
    if (below != kNoArt && (next == links_.end() || next->second.parent != parent)) return false;
    const ArtId above = below == kNoArt ? bottom : next->second.above;
    links_[id] = {parent, above, below};
    (above == kNoArt ? top : links_[above].below) = id;
    (below == kNoArt ? bottom : links_[below].above) = id;
    return true;
  }

  // The child lists of the containers the step changed, as they were: today's
  // lists with the step's structure changes taken back, last first.
  bool relinkAsBefore() {
    for (const Record& r : step_) {
      if (r.kind != Kind::created && r.kind != Kind::disposed && r.kind != Kind::moved) continue;
      track(r.parent);
      if (r.kind != Kind::disposed && store_.state(r.art) == ArtState::live) track(store_.node(r.art).parent);
    }
    for (auto it = step_.rbegin(); it != step_.rend(); ++it) {
      const Record& r = *it;
      if (r.kind == Kind::created) {
        take(r.art);
      } else if (r.kind == Kind::disposed || r.kind == Kind::moved) {
        take(r.art);
        if (!put(r.art, r.parent, r.before)) return false;
      }
    }
    return true;
  }

  std::vector<ArtId> children(ArtId id, bool old) const {
    std::vector<ArtId> out;
    const auto listed = ends_.find(id);
    if (old && listed != ends_.end()) {
      for (ArtId c = listed->second.first; c != kNoArt; c = links_.at(c).below) out.push_back(c);
    } else {
      for (ArtId c = store_.node(id).first; c != kNoArt; c = store_.node(c).next) out.push_back(c);
    }
    return out;
  }

  // An object as it was against one as it is: the same one (its own changes
  // are judged on their own), or an equal copy. The pairs left to compare
  // are kept on a stack of their own: a deep tree costs no C++ stack.
  bool sameArt(ArtId was, ArtId is) const {
    if (was == is) return true;
    std::vector<std::pair<ArtId, ArtId>> left{{was, is}};
    while (!left.empty()) {
      const auto [a, b] = left.back();
      left.pop_back();
      if (a == b) continue;
      if (a == kNoArt || b == kNoArt) return false;
      const ArtNode& old = store_.node(a);
      const ArtNode& now = store_.node(b);
      if (old.kind != now.kind || old.layerGroup != now.layerGroup || !sameContent(a, b)) return false;
      const std::vector<ArtId> x = children(a, true), y = children(b, false);
      if (x.size() != y.size()) return false;
      left.emplace_back(old.edit, now.edit);
      left.emplace_back(old.result, now.result);
      for (size_t i = 0; i < x.size(); ++i) left.emplace_back(x[i], y[i]);
    }
    return true;
  }

  const UndoLog& log_;
  const ArtStore& store_;
  const Step& step_;
  std::unordered_map<ArtId, Before> before_;
  bool added_ = false, removed_ = false, moved_ = false;
  std::unordered_map<ArtId, Links> links_;
  std::unordered_map<ArtId, std::pair<ArtId, ArtId>> ends_;  // a container's top and bottom child
};

bool UndoLog::changesNothing(const Step& step) const {
  NetChange change(*this, step);
  return change.gatherContentBefore() && change.objectsUnchanged() &&
         (!change.changesStructure() || change.containersHoldTheSameArt());
}

}  // namespace kxhost::doc
