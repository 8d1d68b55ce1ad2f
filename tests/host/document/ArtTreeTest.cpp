// The art tree: placing, moving, copying and disposing art, and its handles.
#include <limits>

#include "DocumentFixture.h"

namespace {

struct Placement {
  const char* name;
  int16_t paintOrder;
  bool relativeToMiddle;      // else no reference art
  std::vector<int> expected;  // the layer's children from the top, by make order; -1 the new art
};

class PaintOrders : public DocumentTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PaintOrders, PlaceNewArt) {
  const Placement& c = GetParam();
  // Each goes in at the bottom, so the make order is also the order from the top: made[0] is the
  // topmost, and made[1] has a neighbour on both sides for the relative placements.
  std::vector<AIArtHandle> made = {newRect(0, 0, 1, 1, kPlaceInsideOnBottom, layerGroup()),
                                   newRect(0, 0, 2, 2, kPlaceInsideOnBottom, layerGroup()),
                                   newRect(0, 0, 3, 3, kPlaceInsideOnBottom, layerGroup())};
  AIArtHandle fresh = nullptr;
  ASSERT_EQ(art.NewArt(kPathArt, c.paintOrder, c.relativeToMiddle ? made[1] : nullptr, &fresh), kNoErr);
  std::vector<AIArtHandle> expected;
  // Turns the row's indices into handles, which exist only now: {0, -1, 1, 2} becomes made[0],
  // fresh, made[1], made[2].
  for (int i : c.expected) expected.push_back(i < 0 ? fresh : made[i]);
  EXPECT_EQ(children(layerGroup()), expected);
}

// The last two rows give kPlaceAbove and kPlaceBelow without a reference art and expect the same
// places as kPlaceAboveAll and kPlaceBelowAll.
INSTANTIATE_TEST_SUITE_P(Document, PaintOrders,
                         ::testing::Values(Placement{"Above", kPlaceAbove, true, {0, -1, 1, 2}},
                                           Placement{"Below", kPlaceBelow, true, {0, 1, -1, 2}},
                                           Placement{"AboveAll", kPlaceAboveAll, false, {-1, 0, 1, 2}},
                                           Placement{"BelowAll", kPlaceBelowAll, false, {0, 1, 2, -1}},
                                           Placement{"NoPrepAbove", kPlaceAbove, false, {-1, 0, 1, 2}},
                                           Placement{"NoPrepBelow", kPlaceBelow, false, {0, 1, 2, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second insertion on top pushes the first down, giving b, a; the one at the bottom then goes
// after both, giving b, a, c. The parent, prior sibling and last child are asked as well, because
// each could disagree with the list of children.
TEST_F(DocumentTest, InsideOnTopAndBottomFillAContainerFromBothEnds) {
  AIArtHandle group = newGroup();
  AIArtHandle a = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  AIArtHandle b = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  AIArtHandle c = newRect(0, 0, 1, 1, kPlaceInsideOnBottom, group);
  EXPECT_EQ(children(group), (std::vector<AIArtHandle>{b, a, c}));
  AIArtHandle parent = nullptr, prior = nullptr, last = nullptr;
  EXPECT_EQ(art.GetArtParent(a, &parent), kNoErr);
  EXPECT_EQ(parent, group);
  EXPECT_EQ(art.GetArtPriorSibling(a, &prior), kNoErr);
  EXPECT_EQ(prior, b);
  EXPECT_EQ(art.GetArtLastChild(group, &last), kNoErr);
  EXPECT_EQ(last, c);
}

// Moving outer into inner, its own child, would close a loop cut off from the layer, and so would
// moving it into itself; both must be refused. A compound path refuses a group but still takes a
// path afterwards, and the refused call leaves its output null.
TEST_F(DocumentTest, AContainerCannotGoInsideItselfAndACompoundPathHoldsOnlyPaths) {
  AIArtHandle outer = newGroup();
  AIArtHandle inner = newGroup(kPlaceInsideOnTop, outer);
  EXPECT_EQ(art.ReorderArt(outer, kPlaceInsideOnTop, inner), kCantPlaceArtErr);
  EXPECT_EQ(art.ReorderArt(outer, kPlaceInsideOnTop, outer), kCantPlaceArtErr);
  AIArtHandle compound = nullptr, refused = nullptr;
  ASSERT_EQ(art.NewArt(kCompoundPathArt, kPlaceAboveAll, nullptr, &compound), kNoErr);
  EXPECT_EQ(art.NewArt(kGroupArt, kPlaceInsideOnTop, compound, &refused), kCantPlaceArtErr);
  EXPECT_EQ(refused, nullptr);
  AIArtHandle p = newRect(0, 0, 1, 1, kPlaceInsideOnTop, compound);
  EXPECT_EQ(children(compound), std::vector<AIArtHandle>{p});
}

TEST_F(DocumentTest, LayerGroupsHaveNoParentAndCannotBeDisposedOrMoved) {
  AIArtHandle layer = layerGroup();
  // Starts as a value that is not null, so that reading null afterwards proves the call wrote its
  // answer instead of leaving the variable alone.
  AIArtHandle parent = reinterpret_cast<AIArtHandle>(1);
  EXPECT_EQ(art.GetArtParent(layer, &parent), kNoErr);
  EXPECT_EQ(parent, nullptr);
  ASBoolean isLayer = false;
  EXPECT_EQ(art.IsArtLayerGroup(layer, &isLayer), kNoErr);
  EXPECT_TRUE(isLayer);
  EXPECT_EQ(art.DisposeArt(layer), kCantPlaceArtErr);
  AIArtHandle p = newRect(0, 0, 1, 1);
  EXPECT_EQ(art.ReorderArt(layer, kPlaceAbove, p), kCantPlaceArtErr);
  AILayerHandle of = nullptr, first = nullptr;
  EXPECT_EQ(art.GetLayerOfArt(p, &of), kNoErr);
  ASSERT_EQ(layers.GetNthLayer(0, &first), kNoErr);
  EXPECT_EQ(of, first);
}

// Disposing the group takes its child along, so both handles must go stale at once, and stay stale
// when their places are filled again.
TEST_F(DocumentTest, DisposedArtIsRefusedUnderItsOldHandleEvenWhenItsPlaceIsReused) {
  AIArtHandle group = newGroup();
  AIArtHandle inside = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  ASSERT_EQ(art.DisposeArt(group), kNoErr);
  EXPECT_FALSE(art.ValidArt(group, false));
  EXPECT_FALSE(art.ValidArt(inside, false));
  int16_t type = 0;
  EXPECT_EQ(art.GetArtType(inside, &type), kInvalidArtErr);
  // Once the disposal can no longer be undone its places are taken by new art.
  for (int i = 0; i < 70; ++i) {
    // Each pass closes an undo step and makes new art in the next, which pushes the disposal
    // further back in the history until it is dropped.
    document.undo().commit();
    newRect(0, 0, 1, 1);
  }
  // The same handles are asked again now that new art may sit in their places: a handle must not
  // come to mean the later art.
  EXPECT_FALSE(art.ValidArt(group, false));
  EXPECT_EQ(art.DisposeArt(inside), kInvalidArtErr);
  EXPECT_EQ(art.GetArtType(nullptr, &type), kInvalidArtErr);
  // A number that was not handed out as a handle must come back as an error, just as null does.
  EXPECT_EQ(art.GetArtType(reinterpret_cast<AIArtHandle>(uintptr_t(0x7777)), &type), kInvalidArtErr);
}

TEST_F(DocumentTest, DuplicateCopiesEverythingDeeplyUnderNewHandles) {
  AIArtHandle group = newGroup();
  AIArtHandle top = newRect(0, 0, 1, 1, kPlaceInsideOnBottom, group);
  newRect(5, 5, 6, 6, kPlaceInsideOnBottom, group);
  AIPathStyle s{};
  ASSERT_EQ(style.GetPathStyle(top, &s), kNoErr);
  s.stroke.width = 7;
  ASSERT_EQ(style.SetPathStyle(top, &s), kNoErr);
  AIDictionaryRef dict = nullptr;
  ASSERT_EQ(art.GetDictionary(top, &dict), kNoErr);
  ASSERT_EQ(dictionary.SetIntegerEntry(dict, "n", 42), kNoErr);
  // Gives back the reference GetDictionary handed out. The entry has to outlive it, since it is
  // read from the copy's dictionary further down.
  ASSERT_EQ(dictionary.Release(dict), kNoErr);
  const char* value = "tagged";
  ASSERT_EQ(kxhost::kArtTagSuite.SetTag(group, "name", "string", value), kNoErr);

  AIArtHandle copy = nullptr;
  ASSERT_EQ(art.DuplicateArt(group, kPlaceAbove, group, &copy), kNoErr);
  // Placed above its own source, the copy comes first from the top and the source stays where it
  // was.
  EXPECT_EQ(children(layerGroup()), (std::vector<AIArtHandle>{copy, group}));
  std::vector<AIArtHandle> copied = children(copy);
  ASSERT_EQ(copied.size(), 2u);
  // The copy keeps the order of the children, so copied[0] answers to top and copied[1] to the
  // rectangle that starts at 5. A new handle shows that the child was copied and not moved or
  // shared.
  EXPECT_NE(copied[0], top);
  EXPECT_EQ(segmentsOf(copied[1])[0].p.h, 5);
  AIPathStyle copiedStyle{};
  ASSERT_EQ(style.GetPathStyle(copied[0], &copiedStyle), kNoErr);
  EXPECT_EQ(copiedStyle.stroke.width, 7);
  ASSERT_EQ(art.GetDictionary(copied[0], &dict), kNoErr);
  int32_t n = 0;
  EXPECT_EQ(dictionary.GetIntegerEntry(dict, "n", &n), kNoErr);
  EXPECT_EQ(n, 42);
  ASSERT_EQ(dictionary.Release(dict), kNoErr);
  char tag[16];
  EXPECT_EQ(kxhost::kArtTagSuite.GetTag(copy, "name", "string", tag, sizeof tag), kNoErr);
  EXPECT_STREQ(tag, "tagged");
}

TEST_F(DocumentTest, PluginArtShowsNoChildrenAndComesWithEditAndResultGroups) {
  // The child starts as a value that is not null, so the null found below is the call's own
  // answer.
  AIArtHandle plugin = nullptr, child = reinterpret_cast<AIArtHandle>(1);
  ASSERT_EQ(art.NewArt(kPluginArt, kPlaceAboveAll, nullptr, &plugin), kNoErr);
  EXPECT_EQ(art.GetArtFirstChild(plugin, &child), kNoErr);
  EXPECT_EQ(child, nullptr);
  // The suite shows no children, so the two groups are reached through the document's node. They
  // belong to the plug-in art and cannot be disposed apart from it, as the last line checks.
  const auto& node = document.node(document.resolve(plugin));
  EXPECT_TRUE(document.isLive(node.edit));
  EXPECT_TRUE(document.isLive(node.result));
  EXPECT_EQ(art.DisposeArt(document.handle(node.edit)), kCantPlaceArtErr);
}

TEST_F(DocumentTest, LayersListFromTheTopAndTheCurrentOneTakesNewArt) {
  AILayerHandle first = nullptr, second = nullptr, nth = nullptr, current = nullptr;
  ASSERT_EQ(layers.GetNthLayer(0, &first), kNoErr);
  ASSERT_EQ(layers.InsertLayer(first, kPlaceAbove, &second), kNoErr);
  int32_t count = 0;
  ASSERT_EQ(layers.CountLayers(&count), kNoErr);
  EXPECT_EQ(count, 2);
  // Index 0 is the topmost layer, so inserting above the first one moves that one to index 1.
  ASSERT_EQ(layers.GetNthLayer(0, &nth), kNoErr);
  EXPECT_EQ(nth, second);
  ASSERT_EQ(layers.GetCurrentLayer(&current), kNoErr);
  // Inserting a layer does not make it the current one; that takes the SetCurrentLayer below.
  EXPECT_EQ(current, first);
  ASSERT_EQ(layers.SetCurrentLayer(second), kNoErr);
  // Without a reference art the current layer decides where the new art goes, hence second and not
  // first.
  AIArtHandle p = newRect(0, 0, 1, 1, kPlaceAboveAll);
  AILayerHandle of = nullptr;
  ASSERT_EQ(art.GetLayerOfArt(p, &of), kNoErr);
  EXPECT_EQ(of, second);
  char title[32];
  EXPECT_EQ(layers.GetLayerTitle(second, title, sizeof title), kNoErr);
  EXPECT_STREQ(title, "Layer 2");
  EXPECT_EQ(layers.DeleteLayer(second), kNoErr);
  // With second gone this is the only layer left, and the last one cannot be deleted.
  EXPECT_EQ(layers.DeleteLayer(first), kCantPlaceArtErr);
  // The rectangle was made in the second layer and went with it.
  EXPECT_FALSE(art.ValidArt(p, false));
}

}  // namespace

namespace {

// A group nested deeper than the C++ stack could take a level a frame, made
// from the inside out (art made deep down costs a walk up to its layer): the
// transform and its check, the hit test and the outlines walk it with stacks
// of their own.
TEST_F(DocumentTest, ADeepGroupIsMovedHitAndOutlined) {
  constexpr int kDepth = 100000;
  AIArtHandle rect = newRect(0, 0, 10, 10);
  AIArtHandle deep = newGroup();
  ASSERT_EQ(art.ReorderArt(rect, kPlaceInsideOnTop, deep), kNoErr);
  kxhost::doc::ArtId text = kxhost::doc::kNoArt;
  ASSERT_EQ(document.newArt(kTextFrameArt, kPlaceInsideOnBottom, document.resolve(deep), &text), kNoErr);
  document.editProps(text).text = "Deep";
  const AIArtHandle textHandle = document.handle(text);
  for (int i = 0; i < kDepth; ++i) {
    // The new group is made at the top level and what exists so far is moved into it, so deep
    // names the outermost group after each pass. At the end the rectangle and the text lie 100001
    // groups down.
    AIArtHandle outer = newGroup();
    ASSERT_EQ(art.ReorderArt(deep, kPlaceInsideOnTop, outer), kNoErr);
    deep = outer;
  }
  AIRealRect before{}, after{};
  ASSERT_EQ(art.GetArtBounds(rect, &before), kNoErr);
  // A shift by 100 along h only: the rectangle that spanned 0 to 10 now spans 100 to 110.
  const AIRealMatrix right{1, 0, 0, 1, 100, 0};
  ASSERT_EQ(transform.TransformArt(deep, &right, 1, kTransformObjects), kNoErr);
  ASSERT_EQ(art.GetArtBounds(rect, &after), kNoErr);
  EXPECT_EQ(after.left, before.left + 100);
  // Scaling a coordinate of about 100 by the largest real overflows, so the whole transform must
  // be refused. The hit test below relies on the refusal having left the rectangle at 100.
  const AIRealMatrix past{std::numeric_limits<AIReal>::max(), 0, 0, 1, 0, 0};
  EXPECT_EQ(transform.TransformArt(deep, &past, 1, kTransformObjects), kBadParameterErr);

  // Halfway up the left edge of the moved rectangle, which runs from (100, 0) to (100, 10).
  AIRealPoint onEdge{100, 5};
  AIHitRef hit = nullptr;
  ASSERT_EQ(kxhost::kHitTestSuite.HitTest(deep, &onEdge, kCurveHitRequest, &hit), kNoErr);
  // The data is filled in before the hit is released, and only this copy is read afterwards.
  AIToolHitData data{};
  ASSERT_EQ(kxhost::kHitTestSuite.GetHitData(hit, &data), kNoErr);
  ASSERT_EQ(kxhost::kHitTestSuite.ReleaseHitRef(hit), kNoErr);
  EXPECT_EQ(data.object, rect);

  ASSERT_EQ(kxhost::kArtConverterSuite.ConvertToOutlines(&deep), kNoErr);
  // Outlining replaces the text frame, so its handle goes stale, while the rectangle beside it in
  // the innermost group has nothing to outline and keeps its handle.
  EXPECT_FALSE(art.ValidArt(textHandle, false)) << "outlined";
  EXPECT_TRUE(art.ValidArt(rect, false));
}

}  // namespace
