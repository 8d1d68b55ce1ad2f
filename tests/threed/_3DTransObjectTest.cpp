// The live 3D path on real selections: one object for the selection, its
// regeneration, release and expand, and the drag steps of the rotate tool.
#include <cmath>
#include <string>

#include "LiveThreeDDocument.h"
#include "core/LiveObjectData.h"
#include "livegroups/common/WorkBound.h"
#include "threed/_3DPathPGHandlers.h"
#include "threed/_3DTransform.h"

namespace {

// Exercises the path a live 3D object takes: art is selected, apply3DTrans wraps it in a plug-in
// object whose work group holds the originals, and a host update then draws the transformed copy
// into the result art. The tests therefore call hostUpdates before they look at a result, and
// reach the object through onlyObject, workGroupOf and resultArt. The tool's tests share global
// state with the plug-in: the working record g3DTGpp, the path table g->pathsInfo and the
// remembered object currentPGArtHandle. A drag is started, stepped and ended in that order, and
// ending it empties the table.
class LiveThreeDPath : public LiveThreeDDocument {};

TEST_F(LiveThreeDPath, TwoPathsAndAGroupBecomeOneObjectWithOneTaggedWorkGroup) {
  AIArtHandle below = square(0, 0, 40);
  AIArtHandle held = group();
  square(60, 0, 40, held);
  AIArtHandle above = square(120, 0, 40);
  for (AIArtHandle art : {below, held, above}) select(art);

  ASSERT_EQ(apply3DTrans(), kNoErr);
  AIArtHandle object = onlyObject();
  ASSERT_NE(object, nullptr);
  AIArtHandle work = workGroupOf(object);
  ASSERT_NE(work, nullptr);
  EXPECT_TRUE(tagged(work));
  // Each moved to the bottom in list order: the first listed ends on top.
  EXPECT_EQ(children(work), (std::vector<AIArtHandle>{above, held, below}));
  EXPECT_EQ(selectedAttr(object), kArtSelected) << "the object stays selected for the panel";

  ASSERT_EQ(hostUpdates(), kNoErr);
  // The result is two levels deep before the paths: the result art holds one generated group,
  // which holds one copy of the work group.
  const auto result = children(resultArt(object));
  ASSERT_EQ(result.size(), 1u);
  const auto generated = children(result[0]);
  ASSERT_EQ(generated.size(), 1u);
  const auto turned = pathsUnder(generated[0]);
  ASSERT_EQ(turned.size(), 3u);
  const auto source = segmentsOf(above), copy = segmentsOf(turned[0]);
  ASSERT_EQ(source.size(), 4u);
  // The square called above starts at 120 and is 40 wide, so its second anchor lies at 120 + 40 =
  // 160 as long as the original is untouched.
  EXPECT_EQ(source[1].p.h, 160) << "the source stays as it was";
  bool moved = false;
  // Stops at the shorter list because a refit may give a path another number of anchors than its
  // source had.
  for (size_t k = 0; k < copy.size() && k < source.size(); ++k)
    moved = moved || std::abs(copy[k].p.h - source[k].p.h) > 1 || std::abs(copy[k].out.v - source[k].out.v) > 1;
  EXPECT_TRUE(moved) << "the copy is twisted";
}

// The gathering of paths and the pass over the list's entries take no C++
// stack a level: a square 100,000 groups deep becomes an object and is drawn.
TEST_F(LiveThreeDPath, ASquareAHundredThousandGroupsDeepBecomesAnObject) {
  AIArtHandle outer = group();
  // Each turn makes a group inside the previous one, so outer stays the top of the chain and inner
  // ends as the only group holding the square.
  AIArtHandle inner = outer;
  for (int level = 0; level < 100000; ++level) inner = group(inner);
  select(square(0, 0, 40, inner));

  ASSERT_EQ(apply3DTrans(), kNoErr);
  AIArtHandle object = onlyObject();
  ASSERT_NE(object, nullptr);
  // Only the square was selected, yet the work group's one child is the outermost group: the chain
  // is taken whole and not emptied.
  EXPECT_EQ(children(workGroupOf(object)), std::vector<AIArtHandle>{outer});
  ASSERT_EQ(hostUpdates(), kNoErr);
  EXPECT_EQ(children(resultArt(object)).size(), 1u);
}

enum class Refused { otherObject, otherObjectInGroup, nothingEligible, nothingSelected };

struct Refusal {
  // Becomes the suffix of the test's name, so it must be unique among the cases and made of
  // letters and digits only.
  const char* name;
  Refused lay;
  // Whether the user is told: another live object in the selection raises one alert, a selection
  // without usable art is passed over silently.
  bool alert;
};

class RefusedApply : public LiveThreeDPath, public ::testing::WithParamInterface<Refusal> {
 protected:
  // Takes the plain square already selected and changes the selection into the refused one. It
  // returns void because the ASSERT macros leave the function they stand in with a bare return.
  void lay(AIArtHandle plain) {
    switch (GetParam().lay) {
      case Refused::otherObject:
        // The plain square stays selected beside the other object, so the refusal has to win over
        // art that could be wrapped.
        select(liveObjectOf(kPGBorder));
        break;
      // The other live object sits one level down, next to an ordinary square, so it is found only
      // by looking inside the selected group.
      case Refused::otherObjectInGroup: {
        AIArtHandle holder = group();
        AIArtHandle object = nullptr;
        ASSERT_EQ(sAIArt->NewArt(kPluginArt, kPlaceInsideOnTop, holder, &object), kNoErr);
        ASSERT_EQ(sAIPluginGroup->UseAIPluginGroup(object, g->pgHandles[kPGShadow]), kNoErr);
        square(0, 0, 5, holder);
        select(holder);
        break;
      }
      case Refused::nothingEligible: {
        // Without this the plain square would still be eligible and the apply would succeed.
        deselect(plain);
        AIArtHandle mask = square(50, 0, 10);
        // The style is read, changed in one field and written back, so that the path differs from
        // an ordinary one only by being a clipping path.
        AIPathStyle style = styleOf(mask);
        style.clip = true;
        ASSERT_EQ(sAIPathStyle->SetPathStyle(mask, &style), kNoErr);
        select(mask);
        kxhost::doc::ArtId placed = kxhost::doc::kNoArt;
        ASSERT_EQ(document().newArt(kPlacedArt, kPlaceAboveAll, kxhost::doc::kNoArt, &placed), kNoErr);
        select(document().handle(placed));
        break;
      }
      case Refused::nothingSelected:
        deselect(plain);
        break;
    }
  }
};

TEST_P(RefusedApply, LeavesTheDocumentAsItWas) {
  AIArtHandle plain = square(0, 0, 40);
  select(plain);
  lay(plain);
  // An undone apply reverts its own message only. (The empty live objects
  // laid here cannot be regenerated; that answer does not matter.)
  ignoreError(plugin.host.idle(), DropReason::optional);
  // Taken once the laid art has been settled by idle; the comparison below is by handle and order,
  // so art that was replaced or restacked would show as well.
  const auto before = layerArt();
  // A refusal is no error: the caller gets kNoErr and learns of it through the alert, if there is
  // one.
  ASSERT_EQ(apply3DTrans(), kNoErr);
  EXPECT_EQ(layerArt(), before);
  EXPECT_EQ(alerts().size(), GetParam().alert ? 1u : 0u);
  // Looks for the tag and not just for a group, since one case lays an ordinary group of its own.
  for (AIArtHandle art : layerArt()) EXPECT_FALSE(typeOf(art) == kGroupArt && tagged(art)) << "a work group is left";
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedApply,
                         ::testing::Values(Refusal{"OtherObject", Refused::otherObject, true},
                                           Refusal{"OtherObjectInsideAGroup", Refused::otherObjectInGroup, true},
                                           Refusal{"OnlyAClippingPathAndPlacedArt", Refused::nothingEligible, false},
                                           Refusal{"NothingSelected", Refused::nothingSelected, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A host call of the apply that fails is answered, and the apply undone.
class FailedApply : public LiveThreeDPath, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedApply, AnswersTheErrorAndLeavesTheDocumentAsItWas) {
  select(square(0, 0, 40));
  // Settles the new square first, so that undoing the failed apply does not take the square with
  // it.
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  const auto before = layerArt();
  // Set up only after the document has been read, so the failure falls into the apply and not into
  // the test's own calls.
  plugin.host.failures().add(GetParam(), kOutOfMemoryErr);
  EXPECT_EQ(apply3DTrans(), kOutOfMemoryErr);
  EXPECT_EQ(layerArt(), before);
  // The old handle must still name a path directly on the layer, not one left inside a half-made
  // object.
  EXPECT_EQ(typeOf(before[0]), kPathArt);
}

INSTANTIATE_TEST_SUITE_P(HostCalls, FailedApply,
                         ::testing::Values("GetSelectedArt", "NewArt", "SetTag", "GetPathStyle", "ReorderArt",
                                           "UseAIPluginGroup", "SetPluginArtDataRange", "GetPluginArtEditArt"));

TEST_F(LiveThreeDPath, ReleaseGivesTheObjectsBackSelectedAndExpandTheTransformedCopy) {
  AIArtHandle a = square(0, 0, 40), b = square(60, 0, 40);
  select(a);
  select(b);
  ASSERT_EQ(apply3DTrans(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  const auto generated = pathsUnder(resultArt(onlyObject()));
  ASSERT_EQ(generated.size(), 2u);
  const auto turned = segmentsOf(generated[0]);

  unsigned char released = 0;
  // The first argument chooses the way out: 0 gives the originals back, 1 keeps the transformed
  // copy. The second receives whether an object was released.
  ASSERT_EQ(release3DTrans(0, &released), kNoErr);
  EXPECT_EQ(released, 1);
  auto art = layerArt();
  ASSERT_EQ(art.size(), 2u) << "the work group is unwrapped";
  for (AIArtHandle back : art) {
    EXPECT_EQ(typeOf(back), kPathArt);
    // The selection matters beyond looks: the next apply runs on it without anything being
    // selected again.
    EXPECT_EQ(selectedAttr(back), kArtSelected);
  }
  ASSERT_EQ(apply3DTrans(), kNoErr);
  ASSERT_NE(onlyObject(), nullptr) << "what a release gave back can be wrapped again";
  // Expand keeps the drawn copy, so the new object needs its update before it is expanded.
  ASSERT_EQ(hostUpdates(), kNoErr);
  ASSERT_EQ(release3DTrans(1, &released), kNoErr);
  art = layerArt();
  ASSERT_EQ(art.size(), 1u);
  EXPECT_EQ(typeOf(art[0]), kGroupArt);
  const auto expanded = pathsUnder(art[0]);
  ASSERT_EQ(expanded.size(), 2u);
  // Same squares and same settings, so the second drawing has as many anchors as the first; only
  // the counts are compared.
  EXPECT_EQ(segmentsOf(expanded[0]).size(), turned.size());
  // Having nothing to release still answers kNoErr, and the flag is written as 0 over whatever the
  // calls before left in it.
  EXPECT_EQ(release3DTrans(0, &released), kNoErr);
  EXPECT_EQ(released, 0) << "nothing selected is a live 3D path";
}

// What an expand keeps is plain art: no group of it is tagged as a work
// group, so a later release or apply does not take it for one.
TEST_F(LiveThreeDPath, ExpandLeavesNoGroupTaggedAsAWorkGroup) {
  // A group of the user's own goes into the object, so that the expanded art has nested groups to
  // check.
  AIArtHandle held = group();
  square(0, 0, 40, held);
  select(held);
  select(square(60, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  // The caller may pass nullptr when it does not need to know whether something was released.
  ASSERT_EQ(release3DTrans(1, nullptr), kNoErr);
  std::vector<AIArtHandle> groups;
  std::vector<AIArtHandle> open = layerArt();
  // Visits the groups with an explicit list of open art: each group found is noted and its
  // children are queued, while other art is dropped.
  while (!open.empty()) {
    AIArtHandle art = open.back();
    open.pop_back();
    if (typeOf(art) != kGroupArt) continue;
    groups.push_back(art);
    for (AIArtHandle child : children(art)) open.push_back(child);
  }
  ASSERT_GE(groups.size(), 3u) << "the generated group, the work group's copy and the held group";
  for (AIArtHandle art : groups) EXPECT_FALSE(tagged(art));
  EXPECT_EQ(pathsUnder(layerArt()[0]).size(), 2u);
}

TEST_F(LiveThreeDPath, AnUpdateWhileTheRotateToolDrawsLeavesTheResult) {
  select(square(0, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = onlyObject();
  const auto before = children(resultArt(object));
  // With this flag up the update answers kNoErr and leaves the result as it is, because the tool
  // is doing the drawing.
  g->annotatorActive_f = 1;
  EXPECT_EQ(update3DTrans(object), kNoErr);
  EXPECT_EQ(children(resultArt(object)), before);
  g->annotatorActive_f = 0;
  EXPECT_EQ(update3DTrans(object), kNoErr);
  // A regeneration makes new art, so changed handles show that it ran even though the parameters
  // are the same.
  EXPECT_NE(children(resultArt(object)), before);
}

TEST_F(LiveThreeDPath, LiveUpdateStoresTheWorkingRecordInEverySelectedObject) {
  select(square(0, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  AIArtHandle object = onlyObject();
  // Changes only the working record; the object's own data follows when liveUpdate3DTrans(0)
  // stores it.
  g3DTGpp->common1 = 123;
  ASSERT_EQ(liveUpdate3DTrans(0), kNoErr);
  _3DTFilterParams read = defaultRecord(k3DTwist);
  // The kind of live object to read is passed through this global, so it must be set before
  // getPluginArtData is called.
  g->pgObjectIndex = kPG3DPath;
  ASSERT_EQ(getPluginArtData(object, &read, 0), kNoErr);
  EXPECT_EQ(read.common1, 123);
}

TEST_F(LiveThreeDPath, DragStepsRemapTheTableAndMouseUpStoresAndRegenerates) {
  select(square(0, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = onlyObject();
  const auto before = layerArt();
  // With 1 the call begins a drag: the object is remembered and its paths are read into the table.
  ASSERT_EQ(liveUpdate3DTrans(1), kNoErr);
  EXPECT_EQ(currentPGArtHandle, object);
  EXPECT_EQ(layerArt(), before) << "the copy the table was read from is gone";
  ASSERT_EQ(g->pathsInfo.pathCount, 1);
  g3DTGpp->y0Rot = 40;
  // The mapping works from the radians and matrices derived here, so a changed angle has no effect
  // on a step until this has run.
  setInnerParms(g3DTGpp);
  ASSERT_EQ(doInner3DTrans(), kNoErr);
  // Refers into the table itself, so it must not be used after endInner3DTrans, which empties it.
  const PathInfo& mapped = g->pathsInfo.resultPaths[0];
  EXPECT_LT(mapped.segs[1].p.h - mapped.segs[0].p.h, 40) << "turned about Y the square looks narrower";
  ASSERT_EQ(endInner3DTrans(), kNoErr);
  EXPECT_EQ(g->pathsInfo.pathCount, 0);
  _3DTFilterParams read = defaultRecord(k3DTwist);
  g->pgObjectIndex = kPG3DPath;
  ASSERT_EQ(getPluginArtData(object, &read, 0), kNoErr);
  // The angle was set in the working record alone, so finding 40 in the object shows that the end
  // of the drag stored it.
  EXPECT_EQ(read.y0Rot, 40);
}

TEST_F(LiveThreeDPath, AnObjectOfOnePointIsNotRememberedForADrag) {
  select(square(0, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  AIArtHandle first = onlyObject();
  ASSERT_EQ(startInner3DTrans(first), kNoErr);
  ASSERT_EQ(currentPGArtHandle, first);
  // Otherwise the second apply would find the first object in its selection.
  deselect(first);
  // Two anchors on the same spot: the apply accepts such a path, but it gives the table nothing to
  // transform.
  select(newPath({corner(300, 300), corner(300, 300)}, false));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  // There are two objects on the layer now, so the newer one is taken from the top instead of
  // through onlyObject.
  AIArtHandle dot = layerArt()[0];
  ASSERT_EQ(typeOf(dot), kPluginArt);
  EXPECT_EQ(startInner3DTrans(dot), kNoErr);
  EXPECT_EQ(currentPGArtHandle, nullptr) << "not paired with the earlier object's table";
  EXPECT_EQ(g->pathsInfo.pathCount, 0);
  // With no object remembered and an empty table, a step and the end of the drag do nothing and
  // answer kNoErr.
  EXPECT_EQ(doInner3DTrans(), kNoErr);
  EXPECT_EQ(endInner3DTrans(), kNoErr);
}

TEST_F(LiveThreeDPath, AFailedStoreAtTheEndStillEmptiesTheTable) {
  select(square(0, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  ASSERT_EQ(startInner3DTrans(onlyObject()), kNoErr);
  ASSERT_EQ(g->pathsInfo.pathCount, 1);
  // Added after the start of the drag, so the store at its end is the call that fails.
  plugin.host.failures().add("SetPluginArtDataRange", kOutOfMemoryErr);
  EXPECT_EQ(endInner3DTrans(), kOutOfMemoryErr);
  EXPECT_EQ(g->pathsInfo.pathCount, 0);
  // The pointer is cleared along with the count, so a later step cannot reach blocks already
  // freed.
  EXPECT_EQ(g->pathsInfo.resultPaths, nullptr);
}

// The regeneration counts the anchors its refits make: at them it passes, one
// past them answers the bound's error and leaves the result empty.
TEST_F(LiveThreeDPath, ARegenerationPastTheWorkBoundLeavesAnEmptyResult) {
  select(square(0, 0, 40));
  select(square(60, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = onlyObject();
  int64_t made = 0;
  ASSERT_EQ(countAnchors(resultArt(object), made), kNoErr);
  // Two squares of four anchors each give at least 8.
  ASSERT_GE(made, 8);
  {
    // The bound holds for this block only. If 8 anchors were made, a bound of 8 passes here and
    // the bound of 7 below fails.
    const ScopedAnchorBound bound{double(made)};
    EXPECT_EQ(update3DTrans(object), kNoErr);
    int64_t again = 0;
    ASSERT_EQ(countAnchors(resultArt(object), again), kNoErr);
    EXPECT_EQ(again, made);
  }
  const ScopedAnchorBound bound{double(made - 1)};
  EXPECT_EQ(update3DTrans(object), kOutOfMemoryErr);
  EXPECT_TRUE(children(resultArt(object)).empty());
}

// A regeneration that fails anywhere leaves no untransformed copy behind.
TEST_F(LiveThreeDPath, AFailedRegenerationLeavesAnEmptyResult) {
  select(square(0, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  // The first drawing succeeds, so the failing one has an older result to clear as well.
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = onlyObject();
  // Fails the writing back of refitted segments, when the copy is already in the result but not
  // yet transformed.
  plugin.host.failures().add("SetPathSegments", kOutOfMemoryErr);
  EXPECT_EQ(update3DTrans(object), kOutOfMemoryErr);
  EXPECT_TRUE(children(resultArt(object)).empty());
}

// Text the object cannot be read from is no new parameters: the drawing of
// the last ones stays, as for every live object.
TEST_F(LiveThreeDPath, TextOfAnotherDataVersionLeavesTheResultAlone) {
  select(square(0, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = onlyObject();
  const auto result = children(resultArt(object));
  // Makes sure there is a drawing to keep; two empty lists would compare equal below and prove
  // nothing.
  ASSERT_FALSE(result.empty());
  ASSERT_EQ(sAIPluginGroup->SetPluginArtVersion(object, 2), kNoErr);
  // The data is read before the result is touched, so this error keeps the old drawing, unlike one
  // that comes during the regeneration.
  EXPECT_EQ(update3DTrans(object), kLiveObjectDataErr);
  EXPECT_EQ(children(resultArt(object)), result);
}

TEST_F(LiveThreeDPath, TheHostsUpdateReachesTheRegeneration) {
  select(square(0, 0, 40));
  ASSERT_EQ(apply3DTrans(), kNoErr);
  AIArtHandle object = onlyObject();
  // No hostUpdates here: the message is built by hand with just the art set, so that the handlers
  // are called directly.
  AIPluginGroupMessage message{};
  message.art = object;
  // The notification is answered without drawing; only the update message below fills the result.
  EXPECT_EQ(goNotify_3DT(&message), kNoErr);
  EXPECT_TRUE(children(resultArt(object)).empty());
  EXPECT_EQ(goUpdate_3DT(&message), kNoErr);
  EXPECT_EQ(children(resultArt(object)).size(), 1u);
}

}  // namespace
