// The selection and the lists of matching art: art in document order, a
// container before its contents and selected with any of them; the fully
// selected value selects a whole path.
#include <vector>

#include "DocumentFixture.h"

namespace {

// The first rect is the lowest in document order and each later one goes on top, so the expected
// list runs opposite to creation order. The layer's group and `group` are never selected here
// themselves; they are listed because something inside them is.
TEST_F(DocumentTest, SelectedArtComesInDocumentOrderContainersFirst) {
  AIArtHandle bottom = newRect(0, 0, 1, 1);
  AIArtHandle group = newGroup();
  AIArtHandle inner = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  AIArtHandle innerTop = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  AIArtHandle top = newRect(0, 0, 1, 1);
  select(bottom);
  select(inner);
  select(innerTop);
  EXPECT_EQ(selectedArt(), (std::vector<AIArtHandle>{layerGroup(), group, innerTop, inner, bottom}));
  select(top);
  // Index 0 stays with the layer's group, so the newest and topmost rect comes straight after it,
  // ahead of `group` and its contents.
  EXPECT_EQ(selectedArt().at(1), top);
}

// Layers are numbered from the top: once `upper` is inserted above `base`, `layerGroup(0)` is the
// group of `upper` and `base` moves to index 1. Each layer's group is followed by its own contents
// before the next layer starts.
TEST_F(DocumentTest, TheTopLayerIsListedFirst) {
  AIArtHandle lower = newRect(0, 0, 1, 1);
  AILayerHandle base = nullptr, upper = nullptr;
  ASSERT_EQ(layers.GetNthLayer(0, &base), kNoErr);
  ASSERT_EQ(layers.InsertLayer(base, kPlaceAbove, &upper), kNoErr);
  // The next rect has to land in `upper`; without this the expected list would not have one path
  // under each layer group.
  ASSERT_EQ(layers.SetCurrentLayer(upper), kNoErr);
  AIArtHandle higher = newRect(0, 0, 1, 1);
  select(lower);
  select(higher);
  EXPECT_EQ(selectedArt(), (std::vector<AIArtHandle>{layerGroup(0), higher, layerGroup(1), lower}));
}

// The group's two bits are worked out from its contents. With one of two rects selected it is
// partly selected, with both it is fully selected, and taking one segment from `b` costs first `b`
// and then the group the fully selected bit, while both keep the selected one.
TEST_F(DocumentTest, AContainerIsSelectedWithAnyPartAndFullySelectedOnlyWithAll) {
  AIArtHandle group = newGroup();
  AIArtHandle a = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  AIArtHandle b = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  EXPECT_EQ(attrs(group) & (kArtSelected | kArtFullySelected), 0);
  select(a);
  EXPECT_EQ(attrs(group) & (kArtSelected | kArtFullySelected), kArtSelected);
  select(b);
  EXPECT_EQ(attrs(group) & (kArtSelected | kArtFullySelected), kArtSelected | kArtFullySelected);
  // A rect has four segments, so clearing the one at index 2 leaves three selected: enough to keep
  // `kArtSelected`, too few for `kArtFullySelected`.
  ASSERT_EQ(path.SetPathSegmentSelected(b, 2, kSegmentNotSelected), kNoErr);
  EXPECT_EQ(attrs(b) & (kArtSelected | kArtFullySelected), kArtSelected);
  EXPECT_EQ(attrs(group) & (kArtSelected | kArtFullySelected), kArtSelected);
}

// A selection change on a group is passed down to what it holds, in both directions. After the
// deselect not even the layer's group is listed, since nothing inside it is selected any more.
TEST_F(DocumentTest, SelectingAContainerSelectsItsContentsAndDeselectingClearsThem) {
  AIArtHandle group = newGroup();
  AIArtHandle a = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  select(group);
  EXPECT_TRUE(attrs(a) & kArtFullySelected);
  ASSERT_EQ(art.SetArtUserAttr(group, kArtSelected, 0), kNoErr);
  EXPECT_EQ(attrs(a) & kArtSelected, 0);
  EXPECT_TRUE(selectedArt().empty());
}

// Deselecting all clears every selected bit and segment in the layers (art
// locked or hidden since it was selected included) as one undo step, and
// announces a change only when there was one.
TEST_F(DocumentTest, DeselectingAllClearsTheSelectionAsOneUndoStep) {
  AIArtHandle outer = newGroup();
  AIArtHandle inner = newGroup(kPlaceInsideOnTop, outer);
  AIArtHandle deep = newRect(0, 0, 1, 1, kPlaceInsideOnTop, inner);
  AIArtHandle beside = newRect(0, 0, 1, 1, kPlaceInsideOnTop, outer);
  AIArtHandle compound = nullptr;
  ASSERT_EQ(art.NewArt(kCompoundPathArt, kPlaceAboveAll, nullptr, &compound), kNoErr);
  AIArtHandle hole = newRect(0, 0, 1, 1, kPlaceInsideOnTop, compound);
  newRect(0, 0, 2, 2, kPlaceInsideOnTop, compound);
  AIArtHandle locked = newRect(0, 0, 1, 1);
  AIArtHandle hiddenGroup = newGroup();
  AIArtHandle inHidden = newRect(0, 0, 1, 1, kPlaceInsideOnTop, hiddenGroup);
  AIArtHandle partly = newRect(0, 0, 1, 1);
  AIArtHandle plugin = nullptr;
  ASSERT_EQ(art.NewArt(kPluginArt, kPlaceAboveAll, nullptr, &plugin), kNoErr);
  // A plug-in object keeps its editable contents in a separate edit art, so the rect goes in there
  // and not directly under the plug-in handle.
  AIArtHandle inPlugin =
      newRect(0, 0, 1, 1, kPlaceInsideOnTop, document.handle(document.node(document.resolve(plugin)).edit));
  AILayerHandle base = nullptr, upper = nullptr;
  ASSERT_EQ(layers.GetNthLayer(0, &base), kNoErr);
  ASSERT_EQ(layers.InsertLayer(base, kPlaceAbove, &upper), kNoErr);
  ASSERT_EQ(layers.SetCurrentLayer(upper), kNoErr);
  AIArtHandle onUpper = newRect(0, 0, 1, 1);
  std::vector<AIArtHandle> every{layerGroup(0), layerGroup(1), outer,    inner,  deep,   beside,   compound, hole,
                                 locked,        hiddenGroup,   inHidden, partly, plugin, inPlugin, onUpper};
  // One path of the compound was made without keeping its handle, so both children are added here.
  // `hole` is then present twice, which does no harm: the lists compared below are built from
  // `every` in the same order.
  for (AIArtHandle a : children(compound)) every.push_back(a);

  struct Row {
    const char* what;
    std::vector<AIArtHandle> selected;
    bool partPath = false;     // a segment of `partly` alone
    bool lockAndHide = false;  // `locked` and `hiddenGroup` after selecting
  };
  // The rows run one after the other on the same art, so each has to leave everything deselected,
  // unlocked and visible for the next. The first row checks that a deselect with nothing to do
  // announces no change and adds no undo step.
  const Row rows[] = {
      {"nothing", {}},
      {"deep in nested groups", {deep}},
      {"a part of a compound path", {hole}},
      {"a whole compound path", {compound}},
      {"a segment of a path", {}, true},
      {"plug-in art", {plugin}},
      {"art locked or hidden since", {locked, inHidden}, false, true},
      {"art of both layers", {beside, onUpper, inPlugin}, true},
  };
  // Reads the attributes stored on each art. A group can answer as selected because of its
  // contents, and locked art answers as not selected, so only the stored value shows whether a bit
  // was left behind or brought back.
  const auto ownBits = [&] {
    std::vector<int32_t> out;
    for (AIArtHandle a : every) out.push_back(document.node(document.resolve(a)).props->attributes);
    return out;
  };
  // Returns a copy of the segment selection, so the state taken before deselecting stays as it was
  // when the path changes later.
  const auto segmentSelection = [&](AIArtHandle p) { return *document.node(document.resolve(p)).segmentSelection; };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (AIArtHandle a : row.selected) select(a);
    if (row.partPath) {
      ASSERT_EQ(path.SetPathSegmentSelected(partly, 1, kSegmentPointSelected), kNoErr);
    }
    // Locking and hiding have to follow the selecting, because art that is already locked does not
    // become selected.
    if (row.lockAndHide) {
      ASSERT_EQ(art.SetArtUserAttr(locked, kArtLocked, kArtLocked), kNoErr);
      ASSERT_EQ(art.SetArtUserAttr(hiddenGroup, kArtHidden, kArtHidden), kNoErr);
    }
    // Closing the step here leaves the deselect alone in the next one, so undoing it cannot take
    // back the selecting or locking as well. Clearing the pending notices makes sure that a
    // `selectionChanged` seen later was set by `deselectAll`.
    document.undo().commit();
    document.pending() = {};
    const std::vector<AIArtHandle> listed = selectedArt();
    const std::vector<int32_t> bits = ownBits();
    const kxhost::doc::SegmentSelection partlyBefore = segmentSelection(partly);

    document.deselectAll();
    EXPECT_TRUE(selectedArt().empty());
    for (AIArtHandle a : every) {
      EXPECT_EQ(attrs(a) & (kArtSelected | kArtFullySelected), 0);
      EXPECT_EQ(document.node(document.resolve(a)).props->attributes & kArtSelected, 0) << "no bit is left behind";
    }
    EXPECT_EQ(segmentSelection(partly), kxhost::doc::SegmentSelection(4, kSegmentNotSelected));
    // Locked and hidden art counts as a change although it is not reported as selected, because
    // its stored bits are still cleared.
    const bool changed = !row.selected.empty() || row.partPath;
    EXPECT_EQ(document.pending().selectionChanged, changed);
    // The count is taken before the commit, so the difference is what this one commit adds: 1 when
    // something was deselected, 0 when the step stayed empty.
    const size_t steps = document.undo().stepCount();
    document.undo().commit();
    EXPECT_EQ(document.undo().stepCount(), steps + (changed ? 1 : 0));

    if (changed) {
      ASSERT_TRUE(document.undoLastStep());
      EXPECT_EQ(selectedArt(), listed);
      EXPECT_EQ(ownBits(), bits);
      EXPECT_EQ(segmentSelection(partly), partlyBefore);
    }
    // The undo above took back the deselect alone, so the lock and the hiding, committed earlier,
    // are still in force and must be lifted by hand.
    if (row.lockAndHide) {
      ASSERT_EQ(art.SetArtUserAttr(locked, kArtLocked, 0), kNoErr);
      ASSERT_EQ(art.SetArtUserAttr(hiddenGroup, kArtHidden, 0), kNoErr);
    }
    // The undo has also brought the row's selection back; left in place, it would be mixed into
    // the next row.
    document.deselectAll();
    document.undo().commit();
  }
}

// The value's bit lies outside the mask, yet the call is not taken as a request to deselect. A
// path with only segment 1 selected gets its remaining segments selected too, and repeating the
// call keeps the path fully selected instead of toggling it.
TEST_F(DocumentTest, MaskSelectedWithValueFullySelectedSelectsTheWholePath) {
  AIArtHandle p = newRect(0, 0, 1, 1);
  ASSERT_EQ(path.SetPathSegmentSelected(p, 1, kSegmentPointSelected), kNoErr);
  EXPECT_EQ(attrs(p) & (kArtSelected | kArtFullySelected), kArtSelected);
  ASSERT_EQ(art.SetArtUserAttr(p, kArtSelected, kArtFullySelected), kNoErr);
  EXPECT_EQ(attrs(p) & (kArtSelected | kArtFullySelected), kArtSelected | kArtFullySelected);
  ASSERT_EQ(art.SetArtUserAttr(p, kArtSelected, kArtFullySelected), kNoErr);
  EXPECT_TRUE(attrs(p) & kArtFullySelected);
}

// Setting attributes changes only the bits in the mask: removing the lock leaves the guide bit
// alone. The path is selected a second time because the first attempt was made while it was
// locked.
TEST_F(DocumentTest, OwnAttributesAreKeptApartFromTheSelection) {
  AIArtHandle p = newRect(0, 0, 1, 1);
  ASSERT_EQ(art.SetArtUserAttr(p, kArtLocked | kArtGuide, kArtLocked | kArtGuide), kNoErr);
  select(p);
  int32_t value = 0;
  ASSERT_EQ(art.GetArtUserAttr(p, kArtLocked | kArtGuide | kArtSelected, &value), kNoErr);
  EXPECT_EQ(value, kArtLocked | kArtGuide) << "locked art is not selected";
  ASSERT_EQ(art.SetArtUserAttr(p, kArtLocked, 0), kNoErr);
  select(p);
  ASSERT_EQ(art.GetArtUserAttr(p, kArtLocked | kArtGuide | kArtSelected, &value), kNoErr);
  EXPECT_EQ(value, kArtGuide | kArtSelected);
}

// Locking or hiding deselects once the change is announced; art locked and
// unlocked again within one message keeps its selection.
TEST_F(DocumentTest, LockingOrHidingDeselectsWhenAnnounced) {
  for (int32_t bit : {kArtLocked, kArtHidden}) {
    AIArtHandle kept = newRect(0, 0, 1, 1);
    AIArtHandle locked = newRect(2, 0, 1, 1);
    select(kept);
    select(locked);
    // `kept` is locked and released before `deselectLockedAndHidden` runs, so it is free again by
    // then and keeps its selection; `locked` is still locked or hidden at that point and loses it.
    ASSERT_EQ(art.SetArtUserAttr(kept, bit, bit), kNoErr);
    ASSERT_EQ(art.SetArtUserAttr(kept, bit, 0), kNoErr);
    ASSERT_EQ(art.SetArtUserAttr(locked, bit, bit), kNoErr);
    int32_t value = 0;
    ASSERT_EQ(art.GetArtUserAttr(locked, kArtSelected, &value), kNoErr);
    EXPECT_EQ(value, 0) << "never reported selected";
    const AIMatchingArtSpec selected{kPathArt, kArtSelected, kArtSelected};
    // Both paths were selected, but the one locked or hidden is left out of the list at once,
    // before its selection is really cleared.
    EXPECT_EQ(document.matching(&selected, 1).size(), 1u) << bit;
    document.deselectLockedAndHidden();
    // Lifting the bit shows whether the selection was cleared or merely masked: a selection still
    // stored would be reported again now.
    ASSERT_EQ(art.SetArtUserAttr(locked, bit, 0), kNoErr);
    ASSERT_EQ(art.GetArtUserAttr(locked, kArtSelected, &value), kNoErr);
    EXPECT_EQ(value, 0) << "deselected for good";
    ASSERT_EQ(art.GetArtUserAttr(kept, kArtSelected, &value), kNoErr);
    EXPECT_EQ(value, kArtSelected);
    // The loop runs once for each bit. A `kept` left over from the first pass would still be
    // selected and make the count in the second pass 2 instead of 1.
    ASSERT_EQ(art.DisposeArt(kept), kNoErr);
    ASSERT_EQ(art.DisposeArt(locked), kNoErr);
  }
}

TEST_F(DocumentTest, MatchingArtByKindListsOnlyThatKindAndNeverThePartsOfPluginArt) {
  AIArtHandle group = newGroup();
  AIArtHandle inGroup = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  AIArtHandle plugin = nullptr;
  ASSERT_EQ(art.NewArt(kPluginArt, kPlaceAboveAll, nullptr, &plugin), kNoErr);
  AIArtHandle edit = document.handle(document.node(document.resolve(plugin)).edit);
  AIArtHandle hidden = newRect(0, 0, 1, 1, kPlaceInsideOnTop, edit);
  select(inGroup);
  select(hidden);
  EXPECT_TRUE(attrs(plugin) & kArtSelected);
  // Art is listed if it matches either spec, and the list follows document order, not the order of
  // the specs: the plug-in object lies on top, so it comes first although its spec is second. The
  // selected path in its edit art matches the path spec and is still left out.
  const AIMatchingArtSpec specs[] = {{kPathArt, kArtSelected, kArtSelected}, {kPluginArt, kArtSelected, kArtSelected}};
  AIArtHandle** list = nullptr;
  int32_t count = 0;
  ASSERT_EQ(matching.GetMatchingArt(specs, 2, &list, &count), kNoErr);
  ASSERT_EQ(count, 2);
  EXPECT_EQ((*list)[0], plugin);
  EXPECT_EQ((*list)[1], inGroup);
  // The list is a block from the host's memory that the caller owns and has to dispose of.
  ASSERT_EQ(host.blocks().dispose(list), kNoErr);
}

TEST_F(DocumentTest, NoMatchGivesNoList) {
  newRect(0, 0, 1, 1);
  // Both outputs start with values the call could not leave by accident, so the checks prove that
  // it writes a null list and a zero count even when nothing matches.
  AIArtHandle** list = reinterpret_cast<AIArtHandle**>(1);
  int32_t count = 5;
  EXPECT_EQ(matching.GetSelectedArt(&list, &count), kNoErr);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(count, 0);
}

TEST_F(DocumentTest, SelectionChangesAreAnnouncedOnce) {
  AIArtHandle p = newRect(0, 0, 1, 1);
  // Making the rect may leave notices waiting; this idle sends them first, so the flag checked
  // next belongs to the selecting alone.
  ASSERT_EQ(host.idle(), kNoErr);
  select(p);
  EXPECT_TRUE(document.pending().selectionChanged);
  ASSERT_EQ(host.idle(), kNoErr);
  EXPECT_FALSE(document.pending().selectionChanged);
}

}  // namespace
