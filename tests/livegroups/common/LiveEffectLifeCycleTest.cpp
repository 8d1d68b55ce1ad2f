// The life cycle of live objects on real selections: apply, release, expand,
// live update and the host's regeneration, through Border's functions and,
// where effects differ, through the rows of the others.
#include <cstring>
#include <limits>
#include <string>

#include "LiveEffectDocument.h"
#include "core/BlockData.h"
#include "core/LiveObjectData.h"
#include "livegroups/border/BorderLiveObjects.h"
#include "livegroups/border/BorderPGHandlers.h"
#include "livegroups/common/LiveEffectObjects.h"

namespace {

class LifeCycle : public LiveEffectDocument {
 protected:
  std::string storedText(AIArtHandle object) {
    size_t count = 0;
    EXPECT_EQ(sAIPluginGroup->GetPluginArtDataCount(object, &count), kNoErr);
    // The string takes the full stored byte count, so a terminator or stray byte in the object's
    // data would make the comparison with workingRecordText() fail.
    std::string text(count, '\0');
    EXPECT_EQ(sAIPluginGroup->GetPluginArtDataRange(object, text.data(), 0, count), kNoErr);
    return text;
  }
  std::string workingRecordText() {
    std::vector<char> text(kBlockDataSize);
    // The 0 leaves the preset name out, as the data stored in an object has none either.
    setPresetBlockData_BorderPG(text.data(), gBorGpp, 0);
    return text.data();
  }
  // The source an object wraps.
  AIArtHandle sourceOf(AIArtHandle object) {
    const auto inside = children(editArt(object));
    EXPECT_EQ(inside.size(), 1u);
    // EXPECT_EQ does not end the helper, so an empty edit group answers null instead of being
    // indexed.
    return inside.empty() ? nullptr : inside[0];
  }
};

TEST_F(LifeCycle, OneSelectedPathBecomesOneBorderObjectInItsPlace) {
  AIArtHandle below = square(0, 0, 10);
  AIArtHandle path = square(20, 0, 10);
  AIArtHandle above = square(40, 0, 10);
  // The lock is cleared beforehand, so the 0 read back further down shows that Border has not left
  // the path locked.
  ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtLocked, 0), kNoErr);
  select(path);

  ASSERT_EQ(applyBorder(), kNoErr);
  const auto art = layerArt();
  ASSERT_EQ(art.size(), 3u);
  // The layer lists its art from the top, so the square made last comes first and the new object
  // sits between its old neighbours.
  EXPECT_EQ(art[0], above);
  EXPECT_EQ(art[2], below);
  AIArtHandle object = art[1];
  EXPECT_EQ(typeOf(object), kPluginArt);
  EXPECT_EQ(classOf(object), g->pgHandles[kPGBorder]);
  // The handle is the same one that was selected: the path itself is moved into the object, not a
  // copy of it.
  EXPECT_EQ(sourceOf(object), path);
  int32_t locked = 0;
  ASSERT_EQ(sAIArt->GetArtUserAttr(path, kArtLocked, &locked), kNoErr);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(storedText(object), workingRecordText());

  // The host regenerates it: default Mid steps of a 1 pt stroke make three
  // copies under a fill-only one.
  ASSERT_EQ(hostUpdates(), kNoErr);
  const auto result = children(resultArt(object));
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(children(result[0]).size(), 4u);
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{path}) << "the copy is disposed of";
}

TEST_F(LifeCycle, EachOfSeveralSelectedObjectsIsWrappedAlone) {
  AIArtHandle paths[] = {square(0, 0, 10), square(20, 0, 10), square(40, 0, 10)};
  for (AIArtHandle p : paths) select(p);
  ASSERT_EQ(applyBorder(), kNoErr);
  const auto art = layerArt();
  ASSERT_EQ(art.size(), 3u);
  // The paths were made from the bottom up and the layer is listed from the top, so art[0] holds
  // paths[2].
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(sourceOf(art[k]), paths[2 - k]);
}

TEST_F(LifeCycle, AGroupIsWrappedWholeAndItsSelectedDescendantsAreSteppedOver) {
  AIArtHandle whole = group();
  square(0, 0, 10, whole);
  AIArtHandle inner = group(whole);
  square(5, 5, 10, inner);
  select(whole);
  // Only one of the two squares in this group is selected, yet the group as a whole becomes the
  // source. The chosen square must not be wrapped a second time when the walk reaches it.
  AIArtHandle partly = group();
  AIArtHandle chosen = square(20, 0, 10, partly);
  square(40, 0, 10, partly);
  select(chosen);
  AIArtHandle last = square(60, 0, 10);
  select(last);

  ASSERT_EQ(applyBorder(), kNoErr);
  const auto art = layerArt();
  ASSERT_EQ(art.size(), 3u);
  EXPECT_EQ(sourceOf(art[0]), last) << "an object listed after a partly selected group is still wrapped";
  EXPECT_EQ(sourceOf(art[1]), partly);
  EXPECT_EQ(sourceOf(art[2]), whole);
  EXPECT_EQ(children(whole).size(), 2u);
}

TEST_F(LifeCycle, NothingEligibleLeavesTheDocumentAlone) {
  EXPECT_EQ(applyBorder(), kNoErr) << "nothing selected";
  // A selected clipping path and a selected placed object are not eligible. They are passed over
  // without an error or an alert, and the layer keeps the same handles in the same order.
  AIArtHandle mask = square(0, 0, 10);
  AIPathStyle style = styleOf(mask);
  style.clip = true;
  ASSERT_EQ(sAIPathStyle->SetPathStyle(mask, &style), kNoErr);
  select(mask);
  kxhost::doc::ArtId placed = kxhost::doc::kNoArt;
  ASSERT_EQ(document().newArt(kPlacedArt, kPlaceAboveAll, kxhost::doc::kNoArt, &placed), kNoErr);
  select(document().handle(placed));
  AIArtHandle empty = group();
  select(empty);
  deselect(empty);
  const auto before = layerArt();
  EXPECT_EQ(applyBorder(), kNoErr);
  EXPECT_EQ(layerArt(), before);
  EXPECT_TRUE(alerts().empty());
}

TEST_F(LifeCycle, AnotherEffectsObjectStopsTheWalkWithAnAlert) {
  // The names follow the walk, which runs from the top of the layer, while the art is made from
  // the bottom. The square made last is met first and wrapped; the holder with the Circle object
  // inside then stops the walk, so this square is never reached.
  AIArtHandle after = square(0, 0, 10);
  AIArtHandle holder = group();
  square(20, 0, 10, holder);
  AIArtHandle circle = liveObjectOf(kPGCircle);
  ASSERT_EQ(sAIArt->ReorderArt(circle, kPlaceInsideOnBottom, holder), kNoErr);
  AIArtHandle before = square(40, 0, 10);
  for (AIArtHandle a : {after, holder, before}) select(a);

  // The stop is told to the user by the alert only; the call itself still answers kNoErr.
  ASSERT_EQ(applyBorder(), kNoErr);
  EXPECT_EQ(alerts(), std::vector<std::string>{kOtherLiveEffectAlert});
  const auto art = layerArt();
  ASSERT_EQ(art.size(), 3u);
  EXPECT_EQ(sourceOf(art[0]), before) << "wrapped before the walk met the other effect";
  EXPECT_EQ(art[1], holder);
  EXPECT_EQ(art[2], after);

  select(circle);
  ASSERT_EQ(applyBorder(), kNoErr);
  // The alerts add up over the test, so 2 means one new alert for the Circle object selected by
  // itself.
  EXPECT_EQ(alerts().size(), 2u) << "selected directly";
}

TEST_F(LifeCycle, ApplyLeavesTheEffectsOwnObjectsAndReleaseGivesTheSourceBack) {
  AIArtHandle path = square(0, 0, 10);
  const AIRealRect bounds = boundsOf(path);
  select(path);
  ASSERT_EQ(applyBorder(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = layerArt()[0];
  select(object);
  ASSERT_EQ(applyBorder(), kNoErr);
  // The same handle alone in the layer shows that the second apply has neither wrapped the object
  // in another nor replaced it.
  EXPECT_EQ(layerArt(), std::vector<AIArtHandle>{object});

  AIArtHandle circle = liveObjectOf(kPGCircle);
  select(circle);
  // With 0 the source comes back, with 1 the generated art is kept. Both objects are selected
  // here, so the Circle object stays because of its effect and not for want of selection.
  ASSERT_EQ(releaseBorder(0), kNoErr);
  const auto art = layerArt();
  ASSERT_EQ(art.size(), 2u);
  EXPECT_EQ(art[0], circle) << "another effect's object is not released";
  EXPECT_EQ(typeOf(art[1]), kPathArt);
  EXPECT_FALSE(sAIArt->ValidArt(object, true));
  // The source is compared by its bounds from before the apply, so a release that moved or resized
  // it would fail.
  const AIRealRect back = boundsOf(art[1]);
  EXPECT_EQ(std::vector<AIReal>({back.left, back.top, back.right, back.bottom}),
            std::vector<AIReal>({bounds.left, bounds.top, bounds.right, bounds.bottom}));
}

TEST_F(LifeCycle, ExpandKeepsTheGeneratedArt) {
  select(square(0, 0, 10));
  ASSERT_EQ(applyBorder(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = layerArt()[0];
  select(object);
  // The four children expected below are the three copies and the fill that the default record
  // draws for a 1 pt stroke, now in a plain group with no live object around it.
  ASSERT_EQ(releaseBorder(1), kNoErr);
  const auto art = layerArt();
  ASSERT_EQ(art.size(), 1u);
  EXPECT_EQ(typeOf(art[0]), kGroupArt);
  EXPECT_EQ(children(art[0]).size(), 4u);
}

TEST_F(LifeCycle, TheHostRegeneratesAnObjectWhenItsSourceChanges) {
  AIArtHandle path = square(0, 0, 10);
  select(path);
  ASSERT_EQ(applyBorder(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = layerArt()[0];
  paint(path, rgb(0, 0, 0), rgb(1, 1, 1), AIReal(7.4));
  ASSERT_EQ(hostUpdates(), kNoErr);
  const auto result = children(resultArt(object));
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(children(result[0]).size(), 8u) << "Mid steps of a 7.4 pt stroke: seven copies and the fill";
}

TEST_F(LifeCycle, LiveUpdateStoresTheWorkingRecordAndTheHostRegenerates) {
  select(square(0, 0, 10));
  select(square(20, 0, 10));
  ASSERT_EQ(applyBorder(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  const auto objects = layerArt();
  // Style 3 takes the number of copies from step, so 5 gives five copies and the fill, the 6
  // children counted below. The default style would still give 4.
  gBorGpp->stepStyle = 3;
  gBorGpp->step = 5;
  for (AIArtHandle object : objects) select(object);
  // No hostUpdates() follows: the live update has to bring about the regeneration itself before it
  // returns.
  ASSERT_EQ(liveUpdateBorder(), kNoErr);
  for (AIArtHandle object : objects) {
    EXPECT_EQ(storedText(object), workingRecordText());
    EXPECT_EQ(children(children(resultArt(object))[0]).size(), 6u);
  }
}

TEST_F(LifeCycle, TextOfAnotherDataVersionLeavesTheResultAlone) {
  select(square(0, 0, 10));
  ASSERT_EQ(applyBorder(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = layerArt()[0];
  const auto result = children(resultArt(object));
  // The stored text stays valid and only its version number changes, so the error can come from
  // the version check alone.
  ASSERT_EQ(sAIPluginGroup->SetPluginArtVersion(object, 2), kNoErr);
  EXPECT_EQ(hostUpdates(), kLiveObjectDataErr);
  // The handles are the same as before, so the data is refused before the old result is cleared.
  // An error later in the update empties the result instead.
  EXPECT_EQ(children(resultArt(object)), result);
}

TEST_F(LifeCycle, AHostFailureInTheGeneratorReachesTheHostAndTheCopyIsGone) {
  AIArtHandle path = square(0, 0, 10);
  select(path);
  ASSERT_EQ(applyBorder(), kNoErr);
  AIArtHandle object = layerArt()[0];
  // The source's duplicate, two copies, then the third fails.
  plugin.host.failures().add("DuplicateArt", kOutOfMemoryErr, 3);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{path});
  EXPECT_TRUE(children(resultArt(object)).empty()) << "no half of a new result stays";

  // Nothing is left behind that a later update trips over.
  gBorGpp->step = 2;
  select(object);
  ASSERT_EQ(liveUpdateBorder(), kNoErr);
  EXPECT_EQ(children(children(resultArt(object))[0]).size(), 4u);
}

// A source whose extents pass the largest real makes nothing; the
// update answers the host's bad-parameter error with an empty result, the old
// drawing gone with it, and the next update draws again.
TEST_F(LifeCycle, ASourcePastTheLargestRealAnswersTheBadParameterErrorWithAnEmptyResult) {
  AIArtHandle path = square(0, 0, 10);
  select(path);
  ASSERT_EQ(applyBorder(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = layerArt()[0];
  ASSERT_FALSE(children(children(resultArt(object))[0]).empty());
  const std::vector<AIPathSegment> was = segmentsOf(path);
  std::vector<AIPathSegment> wide = was;
  const AIReal far = std::numeric_limits<AIReal>::max();
  // Points right of the middle go to the largest real and the others to its negative. Each
  // coordinate is still finite, but the width, twice the largest real, overflows. The handles move
  // with their points, so the segments stay straight.
  for (AIPathSegment& s : wide) s.p.h = s.in.h = s.out.h = s.p.h > 5 ? far : -far;
  ASSERT_EQ(sAIPath->SetPathSegments(path, 0, int16_t(wide.size()), wide.data()), kNoErr);
  EXPECT_EQ(hostUpdates(), kBadParameterErr);
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{path});
  EXPECT_TRUE(children(resultArt(object)).empty()) << "no half of a new result, nor the old one, stays";

  // The old points go back into the same path, which shows that the failed update left both the
  // source and its object usable.
  ASSERT_EQ(sAIPath->SetPathSegments(path, 0, int16_t(was.size()), was.data()), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  EXPECT_FALSE(children(children(resultArt(object))[0]).empty());
}

// Each call of wrapping the source, after the object is made, failing in turn.
TEST_F(LifeCycle, AnApplyThatFailsLeavesNoEmptyObjectAndTheSourceInPlace) {
  for (const char* call : {"UseAIPluginGroup", "SetPluginArtDataRange", "GetPluginArtEditArt", "ReorderArt"}) {
    AIArtHandle path = square(0, 0, 10);
    select(path);
    plugin.host.failures().add(call, kOutOfMemoryErr);
    EXPECT_EQ(applyBorder(), kOutOfMemoryErr) << call;
    // The path alone in the layer proves two things: the object already made was disposed of, and
    // the source was not lost, even when the move into the edit group is the call that fails.
    EXPECT_EQ(layerArt(), std::vector<AIArtHandle>{path}) << call;
    // The path is removed so that the next round starts with an empty layer; otherwise the check
    // for a single object would fail.
    ASSERT_EQ(sAIArt->DisposeArt(path), kNoErr);
  }
}

TEST_F(LifeCycle, ExpandingAfterAFailedUpdateGivesTheSourceBack) {
  AIArtHandle path = square(0, 0, 10);
  select(path);
  ASSERT_EQ(applyBorder(), kNoErr);
  AIArtHandle object = layerArt()[0];
  // The generator fails in this call, so the object is left with no generated art. Expanding it
  // then has nothing to keep and must fall back on the source, or the user's path would be lost.
  plugin.host.failures().add("ConvertToOutlines", kOutOfMemoryErr);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  select(object);
  ASSERT_EQ(releaseBorder(1), kNoErr);
  const auto art = layerArt();
  ASSERT_EQ(art.size(), 1u);
  EXPECT_EQ(typeOf(art[0]), kPathArt);
  // Four segments are those of the square as drawn, so what comes back is the path itself and not
  // an outline of its stroke.
  EXPECT_EQ(segmentsOf(art[0]).size(), 4u);
}

TEST_F(LifeCycle, TheHostsMessagesReachBorder) {
  select(square(0, 0, 10));
  ASSERT_EQ(applyBorder(), kNoErr);
  AIArtHandle object = layerArt()[0];
  ASSERT_EQ(hostUpdates(), kNoErr);
  // The drawn group is thrown away first, so the result shows which message builds: it stays empty
  // after the edit notification and holds one group again after the update.
  ASSERT_EQ(sAIArt->DisposeArt(children(resultArt(object))[0]), kNoErr);
  AIPluginGroupMessage message{};
  // The entry names the effect the message is for; it is the same handle that classOf() answers
  // for a Border object.
  message.entry = g->pgHandles[kPGBorder];
  message.art = object;
  EXPECT_EQ(plugin.host.send(kCallerAIPluginGroup, kSelectorAINotifyEdits, &message.d), kNoErr);
  EXPECT_TRUE(children(resultArt(object)).empty()) << "notification builds nothing";
  EXPECT_EQ(plugin.host.send(kCallerAIPluginGroup, kSelectorAIUpdateArt, &message.d), kNoErr);
  EXPECT_EQ(children(resultArt(object)).size(), 1u);
}

TEST_F(LifeCycle, AnObjectWithoutSourceGetsAnEmptyWorkGroup) {
  select(square(0, 0, 10));
  ASSERT_EQ(applyBorder(), kNoErr);
  AIArtHandle object = layerArt()[0];
  // An object whose edit group is empty is no error. The update succeeds and still puts its one
  // group into the result, with nothing in it.
  ASSERT_EQ(sAIArt->DisposeArt(children(editArt(object))[0]), kNoErr);
  EXPECT_EQ(hostUpdates(), kNoErr);
  const auto result = children(resultArt(object));
  ASSERT_EQ(result.size(), 1u);
  EXPECT_TRUE(children(result[0]).empty());
}

// Where the effects' life cycles differ.
TEST_F(LifeCycle, CutoutAndEmbossLeaveTheSourceLocked) {
  for (PGTitleIndex effect : {kPGCutout, kPGEmboss}) {
    AIArtHandle path = square(0, 0, 10);
    select(path);
    // The path is locked after it is selected, and the lock has to outlast the move into the
    // object.
    ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtLocked, kArtLocked), kNoErr);
    ASSERT_EQ(applyLiveEffect(*liveEffectOf(effect)), kNoErr);
    int32_t locked = 0;
    ASSERT_EQ(sAIArt->GetArtUserAttr(path, kArtLocked, &locked), kNoErr);
    EXPECT_EQ(locked, kArtLocked) << effect;
    ASSERT_EQ(sAIArt->DisposeArt(layerArt()[0]), kNoErr);
  }
}

TEST_F(LifeCycle, OldTextInAGroupPassesItOverAndForShadowEveryLaterGroup) {
  struct Case {
    PGTitleIndex effect;
    size_t wrapped;
  };
  // The walk meets the single path first, then the group with old text, then the later group.
  // Border passes over only the text group and wraps 2, Shadow also gives up the later group and
  // wraps 1, Circle does not mind the text and wraps all 3.
  for (Case c : {Case{kPGBorder, 2}, Case{kPGShadow, 1}, Case{kPGCircle, 3}}) {
    AIArtHandle later = group();
    square(0, 0, 10, later);
    AIArtHandle withText = group();
    square(20, 0, 10, withText);
    kxhost::doc::ArtId text = kxhost::doc::kNoArt;
    ASSERT_EQ(document().newArt(kTextArt, kPlaceInsideOnTop, document().resolve(withText), &text), kNoErr);
    AIArtHandle first = square(40, 0, 10);
    for (AIArtHandle a : {later, withText, first}) select(a);
    ASSERT_EQ(applyLiveEffect(*liveEffectOf(c.effect)), kNoErr);
    size_t wrapped = 0;
    for (AIArtHandle a : layerArt()) wrapped += typeOf(a) == kPluginArt;
    EXPECT_EQ(wrapped, c.wrapped) << c.effect;
    // The layer is emptied, since the next effect's count takes in every object on it.
    for (AIArtHandle a : layerArt()) ASSERT_EQ(sAIArt->DisposeArt(a), kNoErr);
  }
}

TEST_F(LifeCycle, TrailWrapsNothingWhenOldTextIsSelected) {
  select(square(0, 0, 10));
  kxhost::doc::ArtId text = kxhost::doc::kNoArt;
  ASSERT_EQ(document().newArt(kTextArt, kPlaceAboveAll, kxhost::doc::kNoArt, &text), kNoErr);
  select(document().handle(text));
  ASSERT_EQ(applyLiveEffect(*liveEffectOf(kPGTrail)), kNoErr);
  for (AIArtHandle a : layerArt()) EXPECT_NE(typeOf(a), kPluginArt);
  // The selection is unchanged, so the square that Trail left alone was eligible all along. It is
  // found at index 1 because the text lies above it.
  ASSERT_EQ(applyLiveEffect(*liveEffectOf(kPGBorder)), kNoErr);
  EXPECT_EQ(typeOf(layerArt()[1]), kPluginArt) << "other effects pass old text over";
}

TEST_F(LifeCycle, StoringParametersWritesThemWithTheEffectsOwnWriter) {
  AIArtHandle object = liveObjectOf(kPGBorder);
  // The index is set to another effect on purpose: the call has to switch it to Border itself, or
  // the parameters would be written by Trail's writer.
  g->pgObjectIndex = kPGTrail;
  BorderPGParams scratch{};
  std::strcpy(scratch.header.presetName, "kept");
  // The record passed in is filled from the working record, as its step shows afterwards, but its
  // own preset name is kept. The zeros it came with must not reach the object.
  ASSERT_EQ(setBorderObjectData(object, &scratch), kNoErr);
  EXPECT_EQ(g->pgObjectIndex, kPGBorder);
  EXPECT_EQ(storedText(object), workingRecordText());
  EXPECT_STREQ(scratch.header.presetName, "kept");
  EXPECT_EQ(scratch.step, gBorGpp->step);
}

TEST(LiveEffectTable, HoldsTheThirteenEffectsAndTheSymbolPathOnly) {
  // Each title index is looked up, so a title added without a row in the table fails here.
  // kPG3DPath is the one index below kPGCount that has none.
  for (int16_t k = 0; k < kPGCount; ++k) {
    const bool effect = k != kPG3DPath;
    EXPECT_EQ(liveEffectOf(PGTitleIndex(k)) != nullptr, effect) << k;
  }
  EXPECT_EQ(liveEffectOf(kPGNone), nullptr);
}

}  // namespace
