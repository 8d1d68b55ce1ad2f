// The stand-in host's document: layers of art in a tree, the colour resources,
// the document's settings and its view, and undo of every change. The suites
// reach it through Host::document(); kxhost scripts and tests use it directly.
#pragma once
#include <utility>
#include <vector>

#include "AIDocument.h"
#include "AIDocumentView.h"
#include "AIMatchingArt.h"
#include "ArtStore.h"
#include "PathBoundsCache.h"
#include "Resources.h"
#include "UndoLog.h"

namespace kxhost::doc {

struct DocumentSettings {
  int16_t rulerUnits = kPointsUnits;
  int16_t colorModel = kDocRGBColorModel;
  size_t maxArtCount = 2000000;
  size_t undoStepLimit = 64;
};

struct DocumentView {
  bool showGuides = true;
  int16_t style = kArtworkPreviewViewStyle;
  int32_t redrawRequests = 0;
  // The document point (x, y) shows at ((x - h) zoom, (v - y) zoom), rounded
  // half away from zero (as std::lround).
  AIRealPoint viewOrigin = {0, 792};
  AIReal zoom = 1;
  // The window's size in pixels; the view's bounds follow from it, the
  // origin and the zoom.
  AIPoint pixels = {800, 600};
};

// What the host announces once the current message has returned.
struct PendingEvents {
  bool selectionChanged = false;
  bool rulerUnitsChanged = false;
  bool colorModelChanged = false;
  // Changed outside any undo context (an undo step taken back).
  bool documentChanged = false;
  // Symbols whose definition an undo took back, each with its
  // AISymbolChangeKind: what the symbol-set notification tells.
  std::vector<std::pair<AISymbolHandle, int32_t>> symbolsChanged;
};

class Document {
 public:
  explicit Document(const DocumentSettings& settings = {});
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  AIArtHandle handle(ArtId id) const { return store_.handle(id); }
  // The live art of a handle (layer groups included), or kNoArt.
  ArtId resolve(AIArtHandle handle) const;
  bool isLive(ArtId id) const { return id != kNoArt && id != root_ && store_.state(id) == ArtState::live; }
  const ArtNode& node(ArtId id) const { return store_.node(id); }
  // The art and everything under it, plug-in art's edit and result art included.
  std::vector<ArtId> subtree(ArtId id) const { return store_.subtree(id); }
  size_t artCount() const { return store_.liveCount() - 1; }
  // Slots of the art table, free and kept for undo ones too: flat in a steady state.
  size_t slotCount() const { return store_.slotCount(); }
  size_t maxArtCount() const { return settings_.maxArtCount; }
  void setMaxArtCount(size_t count) { settings_.maxArtCount = count; }
  size_t undoStepLimit() const { return settings_.undoStepLimit; }

  // Layers: their layer groups, from the top down.
  std::vector<ArtId> layers() const;
  ArtId currentLayer() const { return currentLayer_; }
  [[nodiscard]] AIErr setCurrentLayer(ArtId layer);
  [[nodiscard]] AIErr insertLayer(ArtId base, int16_t paintOrder, ArtId* layer);
  [[nodiscard]] AIErr deleteLayer(ArtId layer);
  bool isPluginPart(ArtId id) const;
  // The art the selection index lists: what is selected, not what the
  // session's history made.
  size_t selectionIndexSize() const { return store_.withSelectedBit().size(); }

  // Any kind can be made here; plug-in art comes with empty edit and result groups.
  [[nodiscard]] AIErr newArt(int16_t kind, int16_t paintOrder, ArtId prep, ArtId* made);
  [[nodiscard]] AIErr disposeArt(ArtId id);
  [[nodiscard]] AIErr reorderArt(ArtId id, int16_t paintOrder, ArtId prep);
  [[nodiscard]] AIErr duplicateArt(ArtId id, int16_t paintOrder, ArtId prep, ArtId* copy);

  // Content to change: the old content is recorded for undo first.
  // Properties, geometry and segment selection shared with a duplicate or a
  // snapshot are copied here, so the others keep theirs.
  ArtProps& editProps(ArtId id);
  // The bound on the path's coordinates kept with its geometry
  // (CoordinateBound.h) lapses here, unless the change gives one: boundAfter,
  // no coordinate of the path being larger in magnitude once it is made.
  PathGeometry& editGeometry(ArtId id);
  PathGeometry& editGeometry(ArtId id, AIReal boundAfter);
  // The selection changes no drawing: recorded for undo, it runs no live effect again.
  SegmentSelection& editSelection(ArtId id);
  // The path's segments from start on, replaced ones of them dropped, become
  // the count given, followed by the rest (closed stays): a write replaces
  // up to count of them, an insert none. The new segments are copied,
  // checked and bounded in one pass, into storage of the path's own; a
  // segment that is not finite (Finite.h) or a path past kMaxPathSegments
  // (DocumentLimits.h) is refused with kBadParameterErr and nothing changes.
  // New segments come unselected.
  [[nodiscard]] AIErr spliceSegments(ArtId id, size_t start, size_t replaced, const AIPathSegment* segments,
                                     size_t count);
  // New geometry for the whole path; the selection follows the new length.
  // Refused as spliceSegments refuses, changing nothing.
  [[nodiscard]] AIErr setGeometry(ArtId id, std::vector<AIPathSegment> segments, bool closed);
  // A new count: segments past it are dropped, new ones copy the last one.
  // A count past kMaxPathSegments is refused, changing nothing.
  [[nodiscard]] AIErr resizeSegments(ArtId id, size_t count);
  Dictionary& editDictionary(ArtId id);
  // New properties for the art (a new style), recorded for undo first: an
  // identical value already held elsewhere is shared (PropsPool.h).
  void setProps(ArtId id, ArtProps&& props);

  // Plug-in art whose edit art or data changed waits for its update message,
  // sent once when the message that changed it returns: changes inside an
  // edit group mark the plug-in art that owns it, and every plug-in art around
  // that. Changes made while an object is being updated do not mark that
  // object.
  void markForUpdate(ArtId plugin);
  // The marked objects, in the order they were marked; the marks are cleared.
  std::vector<ArtId> takeMarkedForUpdate();
  void setUpdating(ArtId plugin) { updating_ = plugin; }
  // Art read from a file is no edit: while reading, changes mark nothing.
  void setReading(bool on) { reading_ = on; }

  // User attributes (AIArtUserAttr), the selection derived for containers.
  // Selecting or deselecting plug-in art does the same to its edit art's
  // contents, so what a release copies out of it is selected as it was.
  // Art in a plug-in object's result art shows its selection only while the
  // object is selected (inUnselectedResult).
  int32_t userAttr(ArtId id) const;
  void setUserAttr(ArtId id, int32_t mask, int32_t value);
  // Deselects all the art of the layers, as deselecting each layer does,
  // found from the art that is selected: it costs what is selected.
  void deselectAll();
  void setSegmentSelected(ArtId path, size_t index, int16_t selected);
  // Path geometry of a new length: the selection follows (new segments unselected).
  void resizeSegmentSelection(ArtId path);
  // Locked and hidden art (or art inside such a container) is never selected:
  // selecting it does nothing, and neither userAttr nor matching report it
  // selected. Locking or hiding deselects it when the change is announced, so
  // that art locked and unlocked again within one message keeps its selection.
  bool lockedOrHidden(ArtId id) const;
  void deselectLockedAndHidden();
  std::vector<ArtId> matching(const AIMatchingArtSpec* specs, size_t count) const;

  int16_t rulerUnits() const { return settings_.rulerUnits; }
  [[nodiscard]] AIErr setRulerUnits(int16_t units);
  int16_t colorModel() const { return settings_.colorModel; }
  [[nodiscard]] AIErr setColorModel(int16_t model);
  DocumentView& view() { return view_; }
  const DocumentView& view() const { return view_; }
  AIPathStyle& currentStyle() { return currentStyle_; }
  const AIPathStyle& currentStyle() const { return currentStyle_; }
  const Resources& resources() const { return resources_; }
  // The one way to change the resources: any art's effects may read them
  // (a colour, a gradient, a symbol's art), so every one runs again. The
  // colour tables are recorded for undo as the context first changes them.
  Resources& editResources();
  // The Symbols panel's choice, which no drawing reads: it runs nothing again.
  void chooseSymbols(std::vector<AISymbolHandle> symbols) { resources_.selectedSymbols = std::move(symbols); }
  // Live effects (DocumentLiveEffects.cpp). The effects of an art run on a
  // detached copy of it: no parent, no instances, no selection, no part of
  // undo; the copy becomes the art's result, which replaces the one before.
  ArtId detachedCopy(ArtId source);
  // Frees a detached tree (a replaced symbol's art).
  void freeDetached(ArtId root) { store_.freeSubtree(root); }
  // Takes art out of the tree, leaving no undo record, as a detached tree of
  // its own (a symbol's art read from a file).
  void detach(ArtId id) { store_.unlink(id); }
  void setLiveEffectResult(ArtId art, ArtId result);
  // What an effect keeps for an instance, recorded for undo when it changed.
  void setInstanceInfo(ArtId art, size_t instance, const Dictionary& info);
  // The art carrying live effects in the layers, in the order they run (each
  // layer's subtree, level by level).
  std::vector<ArtId> liveEffectArt() const;
  // The same for the art that changed since the last call, or inside which
  // something did (ArtStore's change marks): every such art when a change
  // outside the art tree may touch any. Results of art that no longer
  // carries effects (disposed, or its effects taken away) are freed.
  std::vector<ArtId> changedLiveEffectArt();
  // Every art's effects run at the next changedLiveEffectArt (a document
  // just read).
  void markEverythingChanged() { store_.markEverythingChanged(); }
  // Where an applied effect goes: each fully selected object whose container
  // is not (a group whose contents are all selected takes it whole), none of
  // them drawn by a plug-in object that is not selected.
  std::vector<ArtId> liveEffectTargets() const;
  UndoLog& undo() { return undo_; }
  // Undoes the current context's changes (the undo suite's call).
  void undoChanges();
  // The user's Undo of the last step (false when there is none). Like
  // undoChanges, it leaves a live current layer and a selection to announce.
  bool undoLastStep();
  PendingEvents& pending() { return pending_; }
  // Bounds worked out from path geometry that has not changed since: kept
  // apart from the document's content, so a const walk may fill it.
  PathBoundsCache& pathBoundsCache() const { return pathBounds_; }

 private:
  [[nodiscard]] AIErr place(int16_t paintOrder, ArtId prep, ArtId moving, int16_t kind, ArtId* parent, ArtId* before) const;
  // indexed: the copies with the selected bit go into the selection index
  // (not for copies into a plug-in object's result).
  ArtId copyNode(ArtId source, bool indexed);
  ArtId copyTree(ArtId source, bool indexed);
  // The art lies in a plug-in object's result art.
  bool inResult(ArtId id) const;
  // Room: the segments the value is about to hold.
  void giveOwnSegments(ArtId id, const AIPathSegment* segments, size_t count, size_t room);
  // After a change to the art's geometry: no coordinate of it is larger in magnitude than most.
  void keepCoordinateBound(ArtId id, AIReal most);
  void markEditOwners(ArtId id);
  // A resource or a document setting changed: any art's effects may read it.
  void resourcesChanged() { store_.markEverythingChanged(); }
  bool carriesLiveEffects(ArtId id) const;
  std::vector<ArtId> inRunOrder(const std::vector<ArtId>& art) const;
  // The properties for a change of the selection, which marks nothing.
  ArtProps& selectionProps(ArtId id);
  ArtId nextOpenMember(std::vector<ArtId>& open) const;
  ArtId listedFor(ArtId id) const;
  // The art lies in the result art of a plug-in object that is not selected.
  // What the object draws is copied with its source's selection and keeps
  // the bits, which no change of the selection touches, until it is drawn
  // again: once the source is deselected, the copies are selected no more.
  bool inUnselectedResult(ArtId id) const;
  // The art or art around it carries one of the bits, or (results) the art
  // lies in an unselected plug-in object's result art. One walk up serves
  // both: the result check reads the parent's node, which the next step
  // reads anyway, so art in no result costs what the bits' check costs.
  bool unselectableAround(ArtId id, int32_t bits, bool results) const;
  std::vector<ArtId> matchingSelected(const AIMatchingArtSpec* specs, size_t count) const;
  // unselectable: the art is locked or hidden, or lies in such art or in an
  // unselected plug-in object's result art.
  int32_t userAttr(ArtId id, bool unselectable) const;
  bool selected(ArtId id) const;
  bool fullySelected(ArtId id) const;
  void setSelected(ArtId id, bool on);
  // The art's own selection bits and segments, not its members'.
  void setOwnSelected(ArtId id, bool on);
  void makeLayer(ArtId before, const char* title, ArtId* layer);
  void afterUndo();

  DocumentSettings settings_;
  ArtStore store_;
  UndoLog undo_;
  ArtId root_;
  ArtId currentLayer_ = kNoArt;
  DocumentView view_;
  AIPathStyle currentStyle_;
  Resources resources_;
  PendingEvents pending_;
  mutable PathBoundsCache pathBounds_;
  std::vector<ArtId> marked_;
  std::vector<ArtId> lockedOrHiddenSince_;
  ArtId updating_ = kNoArt;
  bool reading_ = false;
  int32_t layersMade_ = 0;
  uint64_t coloursRecordedEpoch_ = 0;
};

// The style of new paths: a white fill and a black stroke one point wide.
AIPathStyle defaultPathStyle();

}  // namespace kxhost::doc
