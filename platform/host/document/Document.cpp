/*
 * Carries out the changes to a document's art tree, layers, path geometry, resources and settings,
 * and records how to take them back. Arguments are checked before the document is touched, so a
 * refused call leaves it as it was. An edit of art first marks the plug-in art around it and
 * records the old state in undo_, then alters the store. The marks gather in marked_ until
 * takeMarkedForUpdate hands them out; what is to be announced gathers in pending_. Undo ends in
 * afterUndo, which sees to it that the current layer is a live one.
 */
#include "Document.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "AIPath.h"
#include "DocumentLimits.h"

namespace kxhost::doc {

AIPathStyle defaultPathStyle() {
  AIPathStyle s{};
  s.fillPaint = true;
  // Gray counts ink: 0 is the white of the fill, 1 the black of the stroke.
  s.fill.color.kind = kGrayColor;
  s.fill.color.c.g.gray = 0;
  s.strokePaint = true;
  s.stroke.color.kind = kGrayColor;
  s.stroke.color.c.g.gray = 1;
  s.stroke.width = 1;
  s.stroke.miterLimit = 4;
  s.resolution = 800;
  return s;
}

// The class declares store_ before undo_, so the store is already built when the undo log receives
// it; keep that order.
Document::Document(const DocumentSettings& settings)
    : settings_(settings), undo_(store_, settings.undoStepLimit), currentStyle_(defaultPathStyle()) {
  // The root is art of the store like any other, which is why artCount takes one off the live
  // count. It has to exist before makeLayer links the first layer under it.
  root_ = store_.allocate(kGroupArt);
  // The first layer comes with the document: it is no undoable change.
  makeLayer(kNoArt, "Layer 1", &currentLayer_);
}

// The root's own handle resolves to kNoArt, so callers working through handles cannot move,
// dispose or draw beside it.
ArtId Document::resolve(AIArtHandle handle) const {
  ArtId id = store_.resolve(handle);
  return id == root_ ? kNoArt : id;
}

std::vector<ArtId> Document::layers() const {
  std::vector<ArtId> out;
  for (ArtId l = store_.node(root_).first; l != kNoArt; l = store_.node(l).next) out.push_back(l);
  return out;
}

AIErr Document::setCurrentLayer(ArtId layer) {
  if (!isLive(layer) || !store_.node(layer).layerGroup) return kBadParameterErr;
  // Choosing the current layer again leaves no undo record.
  if (layer == currentLayer_) return kNoErr;
  undo_.recordResource([this, was = currentLayer_] { currentLayer_ = was; });
  currentLayer_ = layer;
  return kNoErr;
}

// Leaves no undo record itself; insertLayer adds one. With before as kNoArt the layer goes to the
// bottom.
void Document::makeLayer(ArtId before, const char* title, ArtId* layer) {
  ArtId id = store_.allocate(kGroupArt);
  ArtNode& n = store_.node(id);
  n.layerGroup = true;
  n.props.edit().name = title;
  store_.link(id, root_, before);
  // deleteLayer does not lower this count, so titles are not reused: with Layer 1 and Layer 2 made
  // and the second deleted, the next is Layer 3.
  ++layersMade_;
  *layer = id;
}

AIErr Document::insertLayer(ArtId base, int16_t paintOrder, ArtId* layer) {
  if (!layer) return kBadParameterErr;
  ArtId before;
  if (base == kNoArt) {
    if (paintOrder != kPlaceAboveAll && paintOrder != kPlaceBelowAll) return kBadParameterErr;
    // Siblings run from the top down and a new one is linked in front of before: the first layer
    // for the top, kNoArt for the end of the list.
    before = paintOrder == kPlaceAboveAll ? store_.node(root_).first : kNoArt;
  } else {
    if (!isLive(base) || !store_.node(base).layerGroup) return kBadParameterErr;
    if (paintOrder == kPlaceAbove)
      before = base;
    else if (paintOrder == kPlaceBelow)
      before = store_.node(base).next;
    else
      return kBadParameterErr;
  }
  if (artCount() + 1 > settings_.maxArtCount) return kOutOfMemoryErr;
  makeLayer(before, ("Layer " + std::to_string(layersMade_ + 1)).c_str(), layer);
  undo_.recordCreated(*layer);
  return kNoErr;
}

AIErr Document::deleteLayer(ArtId layer) {
  if (!isLive(layer) || !store_.node(layer).layerGroup) return kBadParameterErr;
  // The last layer stays, because place puts art without a reference into the current layer and
  // needs one to exist.
  if (layers().size() < 2) return kCantPlaceArtErr;
  if (selected(layer)) pending_.selectionChanged = true;
  // The parent and next sibling are what undo needs to put the layer back, so they are read before
  // unlink. The layer is then marked disposed, not freed.
  undo_.recordDisposed(layer, root_, store_.node(layer).next);
  store_.unlink(layer);
  store_.setSubtreeState(layer, ArtState::disposed);
  if (currentLayer_ == layer) currentLayer_ = store_.node(root_).first;
  return kNoErr;
}

// True for the edit and result groups themselves, whose parent is the plug-in art. Art inside them
// has the group as its parent and is no part.
bool Document::isPluginPart(ArtId id) const {
  ArtId parent = store_.node(id).parent;
  return parent != kNoArt && store_.node(parent).kind == kPluginArt;
}

// Turns a paint order and a reference object into the parent and the sibling to link in front of,
// changing nothing. moving is the art being reordered, or kNoArt for new art and duplicates, which
// are in no list yet.
AIErr Document::place(int16_t paintOrder, ArtId prep, ArtId moving, int16_t kind, ArtId* parent, ArtId* before) const {
  if (paintOrder < kPlaceAbove || paintOrder > kPlaceBelowAll) return kBadParameterErr;
  bool onTop = paintOrder == kPlaceAbove || paintOrder == kPlaceInsideOnTop || paintOrder == kPlaceAboveAll;
  // These two orders ignore the reference and mean the current layer. The other orders mean it too
  // when no reference is given: kPlaceAbove alone puts art at the top of the current layer.
  if (paintOrder == kPlaceAboveAll || paintOrder == kPlaceBelowAll) prep = kNoArt;
  if (prep == kNoArt) {
    *parent = currentLayer_;
    *before = onTop ? store_.node(currentLayer_).first : kNoArt;
  } else if (!isLive(prep)) {
    return kInvalidArtErr;
  } else if (paintOrder == kPlaceInsideOnTop || paintOrder == kPlaceInsideOnBottom) {
    if (!isContainerKind(store_.node(prep).kind)) return kCantPlaceArtErr;
    *parent = prep;
    *before = onTop ? store_.node(prep).first : kNoArt;
  } else {
    const ArtNode& p = store_.node(prep);
    // Art beside a layer would lie directly under the root, and art beside an edit or result group
    // directly under the plug-in art.
    if (p.layerGroup || isPluginPart(prep)) return kCantPlaceArtErr;
    *parent = p.parent;
    *before = onTop ? prep : p.next;
  }
  if (store_.node(*parent).kind == kCompoundPathArt && kind != kPathArt) return kCantPlaceArtErr;
  if (moving != kNoArt) {
    // Moved into its own contents, the art would form a loop cut off from the layers.
    if (store_.isInside(*parent, moving)) return kCantPlaceArtErr;
    // The art cannot be linked in front of itself. With siblings A, B, C and B placed below A,
    // before comes out as B and becomes C, which reorderArt then sees as no move at all.
    if (*before == moving) *before = store_.node(moving).next;
  }
  return kNoErr;
}

AIErr Document::newArt(int16_t kind, int16_t paintOrder, ArtId prep, ArtId* made) {
  if (!made) return kBadParameterErr;
  *made = kNoArt;
  if (kind <= kUnknownArt || kind > kSymbolArt) return kBadParameterErr;
  ArtId parent, before;
  if (AIErr err = place(paintOrder, prep, kNoArt, kind, &parent, &before)) return err;
  // Plug-in art counts three: itself, its edit group and its result group.
  size_t needed = kind == kPluginArt ? 3 : 1;
  if (artCount() + needed > settings_.maxArtCount) return kOutOfMemoryErr;

  ArtId id = store_.allocate(kind);
  if (hasPathStyle(kind)) store_.node(id).props.edit().style = currentStyle_;
  if (kind == kPluginArt) {
    ArtId edit = store_.allocate(kGroupArt);
    ArtId result = store_.allocate(kGroupArt);
    // The two groups are reached through edit and result and are not in the member list, so their
    // parent is set by hand instead of by link.
    store_.node(edit).parent = id;
    store_.node(result).parent = id;
    store_.node(id).edit = edit;
    store_.node(id).result = result;
  }
  store_.link(id, parent, before);
  undo_.recordCreated(id);
  // Marking follows the link, since the owners are found by walking up from the new place.
  markEditOwners(id);
  *made = id;
  return kNoErr;
}

AIErr Document::disposeArt(ArtId id) {
  if (!isLive(id)) return kInvalidArtErr;
  const ArtNode& n = store_.node(id);
  if (n.layerGroup || isPluginPart(id)) return kCantPlaceArtErr;
  // Selection and owners are looked up while the art is still in the tree; after unlink the way up
  // is gone.
  if (selected(id)) pending_.selectionChanged = true;
  markEditOwners(id);
  undo_.recordDisposed(id, n.parent, n.next);
  store_.unlink(id);
  store_.setSubtreeState(id, ArtState::disposed);
  return kNoErr;
}

AIErr Document::reorderArt(ArtId id, int16_t paintOrder, ArtId prep) {
  if (!isLive(id)) return kInvalidArtErr;
  if (store_.node(id).layerGroup || isPluginPart(id)) return kCantPlaceArtErr;
  ArtId parent, before;
  if (AIErr err = place(paintOrder, prep, id, store_.node(id).kind, &parent, &before)) return err;
  const ArtNode& n = store_.node(id);
  if (n.parent == parent && n.next == before) return kNoErr;
  markEditOwners(id);
  // Copies in result art are kept out of the selection index, so art leaving a result must have
  // its selected bits listed afterwards. n is a reference into the store, so the old parent is
  // tested before unlink changes it.
  const bool outOfResult = inResult(n.parent) && !inResult(parent);
  undo_.recordMoved(id, n.parent, n.next);
  store_.unlink(id);
  store_.link(id, parent, before);
  // The first marking reached the owners around the old place; this one reaches those around the
  // new.
  markEditOwners(id);
  if (outOfResult) store_.noteSelectedIn(id);
  return kNoErr;
}

// Climbs to the root, asking at each step whether the art is its parent's result. Nested plug-in
// objects are covered too, as the climb goes on past an edit group.
bool Document::inResult(ArtId id) const {
  for (ArtId a = id, parent; a != kNoArt; a = parent) {
    parent = store_.node(a).parent;
    if (parent != kNoArt && store_.node(parent).result == a) return true;
  }
  return false;
}

ArtId Document::copyNode(ArtId source, bool indexed) {
  ArtId copy = store_.allocate(store_.node(source).kind);
  // The references are taken after allocate, so they hold even if allocating moves the nodes.
  const ArtNode& s = store_.node(source);
  ArtNode& c = store_.node(copy);
  // A copied layer becomes an ordinary group.
  c.layerGroup = false;
  // Properties and geometry are shared with the source here and separate only when one side is
  // edited.
  c.props = s.props;
  if (indexed && (c.props->attributes & kArtSelected)) store_.noteMaybeSelected(copy);
  c.geometry = s.geometry;
  c.segmentSelection = s.segmentSelection;
  c.dictionary = s.dictionary;
  c.hasDictionary = s.hasDictionary;
  return copy;
}

// Each object is copied before its members, its members before its edit and
// result art, with a stack of the objects open: a deep tree costs no C++
// stack.
ArtId Document::copyTree(ArtId source, bool indexed) {
  // Names the stage an open object has reached, not the one to come. Plug-in art without members
  // copies its edit group in the first round, its result group in the second, and is closed in the
  // third.
  enum class Next : uint8_t { members, edit, result, done };
  struct Open {
    ArtId source;
    ArtId copy;
    ArtId member;  // the next member to copy
    Next next;
  };
  const ArtId root = copyNode(source, indexed);
  std::vector<Open> open{{source, root, store_.node(source).first, Next::members}};
  while (!open.empty()) {
    Open& o = open.back();
    ArtId from = kNoArt;
    ArtId ArtNode::*part = nullptr;
    if (o.member != kNoArt) {
      from = o.member;
      // Moved on before the member is opened, so the object resumes with the next sibling once the
      // member's own tree is done.
      o.member = store_.node(from).next;
    } else if (o.next == Next::members) {
      o.next = Next::edit;
      part = &ArtNode::edit;
    } else if (o.next == Next::edit) {
      o.next = Next::result;
      part = &ArtNode::result;
    } else {
      open.pop_back();
      continue;
    }
    if (part) from = store_.node(o.source).*part;
    if (from == kNoArt) continue;
    const ArtId into = o.copy;
    const ArtId copy = copyNode(from, indexed);
    if (part) {
      store_.node(copy).parent = into;
      store_.node(into).*part = copy;
    } else {
      // Appending at the end keeps the members in the source's order.
      store_.link(copy, into, kNoArt);
    }
    const ArtNode& n = store_.node(from);
    // Art with nothing under it is finished already and is not opened.
    if (n.first != kNoArt || n.edit != kNoArt || n.result != kNoArt)
      open.push_back({from, copy, n.first, Next::members});
  }
  return root;
}

AIErr Document::duplicateArt(ArtId id, int16_t paintOrder, ArtId prep, ArtId* copy) {
  if (!copy) return kBadParameterErr;
  *copy = kNoArt;
  if (!isLive(id)) return kInvalidArtErr;
  if (store_.node(id).layerGroup) return kCantPlaceArtErr;
  ArtId parent, before;
  if (AIErr err = place(paintOrder, prep, kNoArt, store_.node(id).kind, &parent, &before)) return err;
  // A subtree holds no more than the live art: it is counted only near the limit.
  if (artCount() + store_.liveCount() > settings_.maxArtCount &&
      artCount() + store_.subtree(id).size() > settings_.maxArtCount)
    return kOutOfMemoryErr;
  // The copy is complete before it is linked, so a group can be duplicated into itself without the
  // copy meeting itself.
  ArtId made = copyTree(id, !inResult(parent));
  store_.link(made, parent, before);
  undo_.recordCreated(made);
  markEditOwners(made);
  if (!pending_.selectionChanged && selected(made)) pending_.selectionChanged = true;
  *copy = made;
  return kNoErr;
}

ArtProps& Document::editProps(ArtId id) {
  markEditOwners(id);
  undo_.touchProps(id);
  // Listed in advance, because the caller may set the selected bit through the reference returned.
  store_.noteMaybeSelected(id);
  return store_.node(id).props.edit();
}

ArtProps& Document::selectionProps(ArtId id) {
  undo_.touchPropsForSelection(id);
  store_.noteMaybeSelected(id);
  return store_.node(id).props.edit();
}

void Document::setProps(ArtId id, ArtProps&& props) {
  markEditOwners(id);
  undo_.touchProps(id);
  // Here the new bits are known, so only art that will be selected is listed.
  if (props.attributes & kArtSelected) store_.noteMaybeSelected(id);
  store_.giveProps(id, std::move(props));
}

PathGeometry& Document::editGeometry(ArtId id) {
  markEditOwners(id);
  undo_.touchGeometry(id);
  return store_.node(id).geometry.edit();
}

PathGeometry& Document::editGeometry(ArtId id, AIReal boundAfter) {
  PathGeometry& g = editGeometry(id);
  // The stamp is read after the edit, so the bound belongs to the geometry in its new state.
  g.bound = {boundAfter, store_.node(id).geometry.stamp()};
  return g;
}

void Document::keepCoordinateBound(ArtId id, AIReal most) {
  CopyOnWrite<PathGeometry>& geometry = store_.node(id).geometry;
  PathGeometry& g = geometry.edit();
  g.bound = {most, geometry.stamp()};
}

// The value an undo snapshot or a duplicate shares stays as it is: the art's
// new one is built in storage of its own, a spare one where there is.
void Document::giveOwnSegments(ArtId id, const AIPathSegment* segments, size_t count, size_t room) {
  CopyOnWrite<PathGeometry>& geometry = store_.node(id).geometry;
  CopyOnWrite<PathGeometry> fresh = store_.takeSpareGeometry();
  PathGeometry& g = fresh.edit();
  g.segments.reserve(room);
  g.segments.assign(segments, segments + count);
  g.closed = geometry->closed;
  // The old value is let go only here, as segments may point into it.
  geometry = std::move(fresh);
}

// start + replaced must not exceed the path's length, or rest wraps around. With 5 segments, start
// 1, 2 replaced and 3 given, rest is 2 and the new size 6.
AIErr Document::spliceSegments(ArtId id, size_t start, size_t replaced, const AIPathSegment* segments, size_t count) {
  CopyOnWrite<PathGeometry>& geometry = store_.node(id).geometry;
  const std::vector<AIPathSegment>& now = geometry->segments;
  const size_t rest = now.size() - start - replaced;
  const size_t size = start + count + rest;
  if (!fitsPath(size)) return kBadParameterErr;
  // Built in storage apart from the path's, so that a segment found not
  // finite on the way leaves the path as it was.
  CopyOnWrite<PathGeometry> fresh = store_.takeSpareGeometry();
  PathGeometry& g = fresh.edit();
  g.segments.clear();
  g.segments.reserve(size);
  g.segments.insert(g.segments.end(), now.begin(), now.begin() + start);
  const AIReal largest = appendSegmentsBounded(g.segments, segments, count);
  // Infinity is the answer for a segment that is not finite; the borrowed storage goes back and
  // the path, marks and undo are untouched.
  if (std::isinf(largest)) {
    store_.keepSpareGeometry(std::move(fresh));
    return kBadParameterErr;
  }
  g.segments.insert(g.segments.end(), now.begin() + start + replaced, now.end());
  g.closed = geometry->closed;
  // The segments kept from before lie within the path's bound.
  const AIReal bound = start + rest == 0 ? largest : std::max(coordinateBound(geometry), largest);
  markEditOwners(id);
  // Undo has to record the old geometry before the swap puts the new one in its place.
  undo_.touchGeometry(id);
  geometry.swap(fresh);
  // The storage given up serves the next write, unless undo keeps it.
  store_.keepSpareGeometry(std::move(fresh));
  keepCoordinateBound(id, bound);
  if (count > replaced) {
    SegmentSelection& sel = editSelection(id);
    // Replaced segments keep their flags, and the extra ones get theirs after them: 3 segments for
    // 2 at start 1 add one flag at index 3. The position is held to the list's end, as the list
    // may be shorter than the path.
    sel.insert(sel.begin() + std::min(start + replaced, sel.size()), count - replaced, kSegmentNotSelected);
  }
  return kNoErr;
}

AIErr Document::setGeometry(ArtId id, std::vector<AIPathSegment> segments, bool closed) {
  if (!fitsPath(segments.size())) return kBadParameterErr;
  const AIReal largest = largestCoordinate(segments.data(), segments.size());
  if (std::isinf(largest)) return kBadParameterErr;
  PathGeometry& g = editGeometry(id);
  g.segments = std::move(segments);
  g.closed = closed;
  // Comes after the segments are in place, since editGeometry has let the earlier bound lapse.
  keepCoordinateBound(id, largest);
  resizeSegmentSelection(id);
  return kNoErr;
}

AIErr Document::resizeSegments(ArtId id, size_t count) {
  if (!fitsPath(count)) return kBadParameterErr;
  markEditOwners(id);
  undo_.touchGeometry(id);
  CopyOnWrite<PathGeometry>& geometry = store_.node(id).geometry;
  const std::vector<AIPathSegment>& now = geometry->segments;
  // Taken by value, because the vector it comes from may be replaced below. An empty path grows by
  // zeroed segments.
  const AIPathSegment fill = now.empty() ? AIPathSegment{} : now.back();
  // Segments dropped or copies of the last one bring in no larger coordinate.
  const AIReal bound = coordinateBound(geometry);
  // Only the segments kept are copied out of a shared value.
  if (geometry.holders() != 1) giveOwnSegments(id, now.data(), std::min(count, now.size()), count);
  // A shared value has been replaced by one of the path's own, with room for count, so this
  // neither copies the old segments again nor reallocates.
  geometry.edit().segments.resize(count, fill);
  keepCoordinateBound(id, bound);
  resizeSegmentSelection(id);
  return kNoErr;
}

SegmentSelection& Document::editSelection(ArtId id) {
  undo_.touchSelection(id);
  return store_.node(id).segmentSelection.edit();
}

Dictionary& Document::editDictionary(ArtId id) {
  markEditOwners(id);
  undo_.touchDictionary(id);
  ArtNode& n = store_.node(id);
  // Set even if the caller then adds no entry: the art has a dictionary from here on, perhaps an
  // empty one.
  n.hasDictionary = true;
  return n.dictionary.edit();
}

Resources& Document::editResources() {
  resourcesChanged();
  // The colour tables as the context found them (symbols record their own changes).
  if (!undo_.reverting() && coloursRecordedEpoch_ != undo_.epoch()) {
    // The tables are copied whole, so this is done once per undo epoch; further changes in the
    // same epoch are covered by the first record.
    coloursRecordedEpoch_ = undo_.epoch();
    undo_.recordResource([this, gradients = resources_.gradients, customColors = resources_.customColors,
                          patterns = resources_.patterns]() mutable {
      // The record gives its tables away as it runs, so it is good for one run.
      resources_.gradients = std::move(gradients);
      resources_.customColors = std::move(customColors);
      resources_.patterns = std::move(patterns);
    });
  }
  return resources_;
}

AIErr Document::setRulerUnits(int16_t units) {
  if (units < kPointsUnits || units > kPixelsUnits) return kBadParameterErr;
  if (units == settings_.rulerUnits) return kNoErr;
  pending_.rulerUnitsChanged = true;
  resourcesChanged();
  // The record raises the event as well, so taking the change back is announced like the change.
  undo_.recordResource([this, was = settings_.rulerUnits] {
    settings_.rulerUnits = was;
    pending_.rulerUnitsChanged = true;
  });
  settings_.rulerUnits = units;
  return kNoErr;
}

AIErr Document::setColorModel(int16_t model) {
  if (model < kDocGrayColorModel || model > kDocCMYKColorModel) return kBadParameterErr;
  if (model == settings_.colorModel) return kNoErr;
  pending_.colorModelChanged = true;
  resourcesChanged();
  undo_.recordResource([this, was = settings_.colorModel] {
    settings_.colorModel = was;
    pending_.colorModelChanged = true;
  });
  settings_.colorModel = model;
  return kNoErr;
}

void Document::markForUpdate(ArtId plugin) {
  ArtNode& n = store_.node(plugin);
  // The flag keeps an object from being listed twice, and the object now being updated does not
  // ask for another update through its own changes.
  if (plugin == updating_ || n.markedForUpdate) return;
  n.markedForUpdate = true;
  marked_.push_back(plugin);
}

void Document::markEditOwners(ArtId id) {
  if (reading_) return;
  // Goes from owner to owner: for art in the edit group of A, itself in the edit group of B, A is
  // marked first and then B.
  for (ArtId owner = store_.editOwner(id, root_); owner != kNoArt; owner = store_.editOwner(owner, root_))
    markForUpdate(owner);
}

std::vector<ArtId> Document::takeMarkedForUpdate() {
  std::vector<ArtId> out;
  // The list is emptied before the walk, so later marks start a new one.
  for (ArtId id : std::exchange(marked_, {})) {
    // A mark is lost with its art, even when the art's place was taken since.
    if (!store_.node(id).markedForUpdate) continue;
    // Cleared for disposed art too, so that it can be marked again if undo brings it back.
    store_.node(id).markedForUpdate = false;
    if (isLive(id)) out.push_back(id);
  }
  return out;
}

void Document::undoChanges() {
  undo_.undoChanges();
  afterUndo();
}

bool Document::undoLastStep() {
  // With no step to take back, nothing is left to announce.
  if (!undo_.undoLastStep()) return false;
  afterUndo();
  pending_.documentChanged = true;
  return true;
}

void Document::afterUndo() {
  // Undo may have brought selected art back or taken it away, so the event is raised without
  // comparing.
  pending_.selectionChanged = true;
  // The current layer may be one whose creation was just undone; the topmost layer takes over.
  if (!isLive(currentLayer_)) currentLayer_ = store_.node(root_).first;
}

}  // namespace kxhost::doc
