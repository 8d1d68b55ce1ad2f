// The rotating effects' objects through the host: they follow their source,
// undo, release and expand, keep their seed with Same Sequence on, and a host
// failure in the middle of an update is answered with the copy gone.
#include <string>

#include "RotatingDocument.h"
#include "core/LiveObjectData.h"
#include "livegroups/circle/CircleLiveObjects.h"
#include "livegroups/common/ArtMoves.h"
#include "livegroups/explosion/ExplosionLiveObjects.h"
#include "livegroups/galaxy/GalaxyLiveObjects.h"

namespace {

class RotatingObjects : public RotatingDocument {
 protected:
  // The seed stored in an object's text, after its tag.
  std::string storedTag(AIArtHandle object, const char* tag) {
    // The length is asked for first, because the text is copied out into a string of exactly that
    // size.
    size_t count = 0;
    EXPECT_EQ(sAIPluginGroup->GetPluginArtDataCount(object, &count), kNoErr);
    std::string text(count, '\0');
    EXPECT_EQ(sAIPluginGroup->GetPluginArtDataRange(object, text.data(), 0, count), kNoErr);
    // The carriage return in front ties the match to the start of a line, so a letter inside a
    // value is not taken for a tag. The tag must be one letter: the 3 skipped are the return, the
    // letter and the tab. In "\rJ\t31\r" the next return is 5 past the match, which leaves 5 - 3 =
    // 2 characters, "31".
    const size_t at = text.find(std::string("\r") + tag + "\t");
    return at == std::string::npos ? "" : text.substr(at + 3, text.find('\r', at + 1) - at - 3);
  }
};

TEST_F(RotatingObjects, ACircleFollowsItsSourceUndoesReleasesAndExpands) {
  gCirGpp->copyNum = 4;
  gCirGpp->crossHairs_f = 0;
  AIArtHandle source = square(0, 0, 10);
  AIArtHandle object = applied(source, applyCircle);
  // Closes the step that made the object, so that the undo further down takes back the move and
  // nothing before it.
  document().undo().commit();
  // The third of four copies stands half a turn from the source. The default offset of -100 puts
  // the centre of rotation at 5 - 100 = -95, and 2 * -95 - 5 = -195.
  expectNear(centreOf(made(object)[2]), -195, 5);

  ASSERT_EQ(translateArt(source, 0, 50), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  // The centre of rotation moves with the source. Had it stayed at height 5, this copy would be at
  // 2 * 5 - 55 = -45 and not at 55.
  expectNear(centreOf(made(object)[2]), -195, 55);  // the source moved
  document().undo().commit();
  ASSERT_TRUE(document().undo().undoLastStep());
  expectNear(centreOf(made(object)[2]), -195, 5);  // undone

  AIArtHandle other = square(300, 0, 10);
  AIArtHandle released = applied(other, applyCircle);
  select(released);
  // With 0 the object gives way to its source; with 1, further down, the copies stay as a plain
  // group.
  ASSERT_EQ(releaseCircle(0), kNoErr);
  AIArtHandle back = layerArt()[0];
  EXPECT_EQ(typeOf(back), kPathArt) << "the source back in place";
  EXPECT_EQ(boundsOf(back).left, 300);
  // Release works on the selection, so the first square must be out of it before the other object
  // is released.
  deselect(back);

  select(object);
  ASSERT_EQ(releaseCircle(1), kNoErr);
  ASSERT_EQ(layerArt().size(), 2u);
  EXPECT_EQ(typeOf(layerArt()[1]), kGroupArt) << "the copies, expanded";
  EXPECT_EQ(children(layerArt()[1]).size(), 4u);
}

TEST_F(RotatingObjects, SameSequenceKeepsAnObjectsSeedAcrossLiveUpdatesAndOffRenewsIt) {
  gExpGpp->reProRandom_f = 1;
  gExpGpp->seed = 31;
  AIArtHandle object = applied(square(0, 0, 10), applyExplosion);
  EXPECT_EQ(storedTag(object, "J"), "31");
  gExpGpp->copyNum = 40;
  // The live update works on the selected object, and applied() has left only the source
  // deselected.
  select(object);
  ASSERT_EQ(liveUpdateExplosion(), kNoErr);
  EXPECT_EQ(storedTag(object, "J"), "31");
  // There is no hostUpdates() in between: the live update has made the 40 copies itself by the
  // time it returns.
  EXPECT_EQ(made(object).size(), 40u);
  gExpGpp->reProRandom_f = 0;
  ASSERT_EQ(liveUpdateExplosion(), kNoErr);
  EXPECT_NE(storedTag(object, "J"), "31");
}

TEST_F(RotatingObjects, AHostFailureMidUpdateIsAnsweredAndTheCopyIsGone) {
  gGalGpp->reProRandom_f = 1;
  AIArtHandle source = square(0, 0, 10);
  select(source);
  // Applying must succeed before the failure is set up, so that the failure strikes while the
  // copies are generated.
  ASSERT_EQ(applyGalaxy(), kNoErr);
  // The source's duplicate, then two copies, then the third fails.
  plugin.host.failures().add("DuplicateArt", kOutOfMemoryErr, 3);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  AIArtHandle object = objectAbove(source);
  // Only the source is left in the edit group, so the duplicate made for generating has been
  // disposed of on the way out.
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{source});
  EXPECT_TRUE(children(resultArt(object)).empty()) << "no half of a new result stays";
}

// A text without Q generates with the seed -1, as a seed of -1 stored.
TEST_F(RotatingObjects, AGalaxyWithoutASeedInItsTextUsesMinusOne) {
  gGalGpp->reProRandom_f = 1;
  // Random angles make the positions depend on the seed, so two different seeds would show in the
  // comparison below.
  gGalGpp->rndAngle = 1;
  gGalGpp->seed = -1;
  AIArtHandle stored = applied(square(0, 0, 10), applyGalaxy);
  AIArtHandle cut = applied(square(0, 0, 10), applyGalaxy);
  size_t count = 0;
  ASSERT_EQ(sAIPluginGroup->GetPluginArtDataCount(cut, &count), kNoErr);
  std::string text(count, '\0');
  ASSERT_EQ(sAIPluginGroup->GetPluginArtDataRange(cut, text.data(), 0, count), kNoErr);
  // The + 1 keeps the carriage return that ends the line before. Q is the last line of a Galaxy
  // text, so cutting from there to the end removes the seed alone.
  text.erase(text.find("\rQ\t") + 1);
  // The stored length is cut before the text is written, so no part of the old Q line remains
  // behind it.
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataCount(cut, text.size()), kNoErr);
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataRange(cut, text.data(), 0, text.size()), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  const auto a = made(stored), b = made(cut);
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    // Both sources lie at the same place, so the first copies of matching branches can be compared
    // directly.
    const AIRealPoint p = centreOf(children(a[k])[0]);
    expectNear(centreOf(children(b[k])[0]), p.h, p.v);
  }
}

}  // namespace
