/*
 * Records how to take back each change to the document, and groups the records into steps. Changes
 * gather in current_ until commit moves them to steps_, undoChanges reverts them or acceptChanges
 * makes them final. A record ends either in revert, which restores the saved state, or in drop,
 * which frees what only undo was keeping. The epoch, raised at each of these boundaries, lets a
 * value be saved once per step however often it changes.
 */
#include "UndoLog.h"

#include "ArtEquality.h"

namespace kxhost::doc {

// Dropping frees art in the store and runs discard closures, so both the store and whatever those
// closures refer to must still exist here.
UndoLog::~UndoLog() {
  drop(current_);
  for (Step& step : steps_) drop(step);
}

void UndoLog::recordCreated(ArtId id) {
  // The whole subtree is stamped as made in this epoch: taking back the creation frees it, so
  // later changes to it need no snapshots.
  for (ArtId each : store_.subtree(id)) store_.node(each).createdEpoch = epoch_;
  current_.push_back({Kind::created, id, kNoArt, kNoArt, nullptr});
}

void UndoLog::recordDisposed(ArtId id, ArtId parent, ArtId before) {
  current_.push_back({Kind::disposed, id, parent, before, nullptr});
}

void UndoLog::recordMoved(ArtId id, ArtId parent, ArtId before) {
  current_.push_back({Kind::moved, id, parent, before, nullptr});
}

// Like the other touch functions, this must be called before the change, as the snapshot is taken
// from the present value. The art is marked changed on each call, even when no new record is
// needed.
void UndoLog::touchProps(ArtId id) {
  store_.markChanged(id);
  touchPropsForSelection(id);
}

void UndoLog::touchPropsForSelection(ArtId id) {
  ArtNode& n = store_.node(id);
  if (isNew(n) || n.propsEpoch == epoch_) return;
  n.propsEpoch = epoch_;
  current_.push_back({Kind::props, id, kNoArt, kNoArt, std::make_unique<Snapshot>(n.props)});
}

void UndoLog::touchGeometry(ArtId id) {
  store_.markChanged(id);
  ArtNode& n = store_.node(id);
  if (isNew(n) || n.geometryEpoch == epoch_) return;
  n.geometryEpoch = epoch_;
  current_.push_back({Kind::geometry, id, kNoArt, kNoArt, std::make_unique<Snapshot>(n.geometry)});
}

void UndoLog::touchSelection(ArtId id) {
  ArtNode& n = store_.node(id);
  if (isNew(n) || n.selectionEpoch == epoch_) return;
  n.selectionEpoch = epoch_;
  current_.push_back({Kind::selection, id, kNoArt, kNoArt, std::make_unique<Snapshot>(n.segmentSelection)});
}

void UndoLog::touchDictionary(ArtId id) {
  store_.markChanged(id);
  ArtNode& n = store_.node(id);
  if (isNew(n) || n.dictionaryEpoch == epoch_) return;
  n.dictionaryEpoch = epoch_;
  // The flag is saved with the entries, so that having no dictionary and having an empty one are
  // told apart on revert.
  current_.push_back({Kind::dictionary, id, kNoArt, kNoArt,
                      std::make_unique<Snapshot>(std::pair<Dictionary, bool>(n.dictionary, n.hasDictionary))});
}

void UndoLog::recordResource(std::function<void()> revert, std::function<void()> discard) {
  current_.push_back({Kind::resource, kNoArt, kNoArt, kNoArt,
                      std::make_unique<Snapshot>(ResourceChange{std::move(revert), std::move(discard)})});
}

// What a step takes back of the selection alone changes no drawing.
bool UndoLog::marksOnRevert(const Record& r, const ArtNode& n) {
  switch (r.kind) {
    case Kind::created:
    case Kind::selection:
      return false;
    case Kind::props: {
      const auto& saved = std::get<CopyOnWrite<ArtProps>>(*r.snapshot);
      // Sharing one value is the cheap test; only separate values are compared field by field.
      return !saved.sharesWith(n.props) && !samePropsApartFromSelection(*saved, *n.props);
    }
    default:
      return true;
  }
}

void UndoLog::revert(Step& step) {
  reverting_ = true;
  // Newest first, since each record holds the state just before its own change. Art moved from A
  // to B to C has records for A and then B, and only the backward walk ends at A.
  for (auto it = step.rbegin(); it != step.rend(); ++it) {
    Record& r = *it;
    if (r.kind == Kind::resource) {
      std::get<ResourceChange>(*r.snapshot).revert();
      // A resource record names no art, so there is no single node to mark.
      store_.markEverythingChanged();
      continue;
    }
    ArtNode& n = store_.node(r.art);
    // Asked before the restore, while both the saved and the present properties can be compared.
    if (marksOnRevert(r, n)) store_.markChanged(r.art);
    switch (r.kind) {
      case Kind::created:
        store_.unlink(r.art);
        store_.freeSubtree(r.art);
        break;
      case Kind::disposed:
        store_.setSubtreeState(r.art, ArtState::live);
        store_.link(r.art, r.parent, r.before);
        break;
      case Kind::moved:
        store_.unlink(r.art);
        store_.link(r.art, r.parent, r.before);
        break;
      case Kind::props:
        n.props = std::move(std::get<CopyOnWrite<ArtProps>>(*r.snapshot));
        if (n.props->attributes & kArtSelected) store_.noteMaybeSelected(r.art);
        break;
      case Kind::geometry:
        // The replaced geometry is handed to the store as a spare, held until commit or
        // undoLastStep drops it.
        store_.keepSpareGeometry(std::move(n.geometry));
        n.geometry = std::move(std::get<CopyOnWrite<PathGeometry>>(*r.snapshot));
        break;
      case Kind::selection:
        n.segmentSelection = std::move(std::get<CopyOnWrite<SegmentSelection>>(*r.snapshot));
        break;
      case Kind::dictionary: {
        auto& saved = std::get<std::pair<Dictionary, bool>>(*r.snapshot);
        n.dictionary = std::move(saved.first);
        n.hasDictionary = saved.second;
        break;
      }
      // Dealt with before the switch.
      case Kind::resource:
        break;
    }
  }
  reverting_ = false;
  step.clear();
}

// Art disposed in a step that can no longer be undone is freed for good.
void UndoLog::drop(Step& step) {
  for (const Record& r : step) {
    // Art no longer in the disposed state when its record is dropped is passed over.
    if (r.kind == Kind::disposed && store_.state(r.art) == ArtState::disposed) store_.freeSubtree(r.art);
    if (r.kind == Kind::resource)
      if (const auto& discard = std::get<ResourceChange>(*r.snapshot).discard) discard();
  }
  step.clear();
}

void UndoLog::undoChanges() {
  revert(current_);
  // A new epoch makes the nodes' stamps stale, so the next change to the same art is saved again.
  ++epoch_;
}

bool UndoLog::commit() {
  store_.dropSpareGeometry();
  // Dropped and not merely cleared, so that disposed art is freed and discard closures run.
  if (!current_.empty() && changesNothing(current_)) drop(current_);
  bool stored = !current_.empty();
  if (stored) {
    steps_.push_back(std::move(current_));
    // A moved-from container is not guaranteed to be empty.
    current_.clear();
    while (steps_.size() > stepLimit_) {
      drop(steps_.front());
      steps_.pop_front();
    }
  }
  ++epoch_;
  return stored;
}

// The changes stay in the document but can no longer be undone; earlier steps are kept.
void UndoLog::acceptChanges() {
  drop(current_);
  ++epoch_;
}

void UndoLog::forget() {
  // Uncommitted changes become a step first, so that the loop drops them with the rest.
  commit();
  for (Step& step : steps_) drop(step);
  steps_.clear();
}

bool UndoLog::undoLastStep() {
  // Uncommitted changes that amount to something become the last step, and so are what gets
  // undone.
  commit();
  if (steps_.empty()) return false;
  revert(steps_.back());
  store_.dropSpareGeometry();
  steps_.pop_back();
  ++epoch_;
  return true;
}

}  // namespace kxhost::doc
