// Undo of the document: every change is recorded into the current context as
// it happens. Structure changes (art made, disposed, moved) are recorded one
// by one; the content of an object (properties, geometry, segment selection,
// dictionary) is snapshot the first time the context touches it. So a context
// costs what it changed, never the document's size; a snapshot of properties,
// geometry or segment selection shares the value until the object changes it.
// Every change recorded and every change reverted marks its art changed
// (ArtStore's change marks), but for the selection: no drawing reads it.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "ArtStore.h"

namespace kxhost::doc {

class UndoLog {
 public:
  UndoLog(ArtStore& store, size_t stepLimit) : store_(store), stepLimit_(stepLimit) {}
  ~UndoLog();
  UndoLog(const UndoLog&) = delete;
  UndoLog& operator=(const UndoLog&) = delete;

  // Changes of new art need no snapshot: undoing its creation removes it.
  uint64_t epoch() const { return epoch_; }

  void recordCreated(ArtId id);
  // The art's place before the change: its parent and the sibling below it.
  void recordDisposed(ArtId id, ArtId parent, ArtId before);
  void recordMoved(ArtId id, ArtId parent, ArtId before);
  void touchProps(ArtId id);
  // The properties before a change of the selected bit alone: not marked.
  void touchPropsForSelection(ArtId id);
  void touchGeometry(ArtId id);
  // The segment selection: not marked.
  void touchSelection(ArtId id);
  void touchDictionary(ArtId id);
  // A change outside the art tree (a symbol's definition, the current layer):
  // revert takes it back; discard runs instead when the step can no longer
  // be undone (to free what only revert would have needed). Both may touch
  // the art store only, which outlives the log. The change marks what it
  // changes itself; taking it back marks everything.
  void recordResource(std::function<void()> revert, std::function<void()> discard = {});

  bool hasChanges() const { return !current_.empty(); }
  // A step is being taken back: what its records do then is no new change.
  bool reverting() const { return reverting_; }
  // Reverts the current context; recording goes on in it.
  void undoChanges();
  // Closes the current context and opens the next. A context with a net
  // change becomes an undo step; one whose changes cancel out (art made and
  // disposed again, such as a tool's feedback, a value written back, art
  // replaced by an equal copy) leaves none. The oldest steps beyond the limit
  // are dropped.
  bool commit();
  // Reverts the last undo step (the user's Undo); false when there is none.
  bool undoLastStep();
  // Keeps the current context's changes as they are, with no step: what live
  // effects keep as they redraw what is there.
  void acceptChanges();
  size_t stepCount() const { return steps_.size(); }
  // The memory undo keeps (UndoLogBytes.cpp): the records, the slots of the
  // art disposed in them and every value only they hold.
  size_t heldBytes() const;
  // Keeps what is there as where undo starts (a document just read): the
  // current context and every step are dropped.
  void forget();

 private:
  enum class Kind : uint8_t { created, disposed, moved, props, geometry, selection, dictionary, resource };
  struct ResourceChange {
    std::function<void()> revert;
    std::function<void()> discard;
  };
  using Snapshot = std::variant<CopyOnWrite<ArtProps>, CopyOnWrite<PathGeometry>, CopyOnWrite<SegmentSelection>,
                                std::pair<Dictionary, bool>, ResourceChange>;
  struct Record {
    Kind kind;
    ArtId art;
    ArtId parent = kNoArt;
    ArtId before = kNoArt;
    std::unique_ptr<Snapshot> snapshot;
  };
  using Step = std::vector<Record>;

  bool isNew(const ArtNode& n) const { return n.createdEpoch == epoch_; }
  // The step leaves the document as it found it (UndoNetChange.cpp).
  class NetChange;
  bool changesNothing(const Step& step) const;
  static bool marksOnRevert(const Record& r, const ArtNode& n);
  void revert(Step& step);
  void drop(Step& step);

  ArtStore& store_;
  size_t stepLimit_;
  uint64_t epoch_ = 1;
  Step current_;
  std::deque<Step> steps_;
  bool reverting_ = false;
};

}  // namespace kxhost::doc
