// Generation's chain on the stand-in document: where each copy lies, how
// large and how turned, the stacking, and the chain's end when the sizes
// outgrow the build's reals.
#include <cmath>

#include "LiveEffectDocument.h"
#include "core/Angles.h"
#include "livegroups/generation/GenerationGenerator.h"
#include "livegroups/generation/GenerationLiveObjects.h"
#include "livegroups/common/ArtMoves.h"
#include "livegroups/generation/GenerationPGBlock.h"

namespace {

// Runs the Generation effect and checks its chain of copies, in which each copy is placed from the
// one before it. generate() changes the working record, applies the effect to the source, lets the
// host update and returns the copies top first. With the default stacking the first copy is
// therefore the last in the list. generationChain is also called directly where the length of the
// chain matters. The tests of the finished object go on from there to live update, an edited
// source, expanding and releasing.
constexpr double kTolerance = 1e-3;

class GenerationChain : public LiveEffectDocument {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    *gGenGpp = kGenerationPGDefaults;
    source = square(0, 0, 100);
  }
  // The change is made to the working record before the effect is applied, because the update
  // generates from the record the object was given then.
  template <class Change>
  std::vector<AIArtHandle> generate(Change change) {
    change(*gGenGpp);
    select(source);
    EXPECT_EQ(applyGeneration(), kNoErr);
    EXPECT_EQ(hostUpdates(), kNoErr);
    const auto result = children(resultArt(layerArt()[0]));
    EXPECT_EQ(result.size(), 1u);
    // Without a work group the empty list is returned, so that result[0] is not read.
    return result.empty() ? result : children(result[0]);
  }
  static AIRealPoint centreOf(AIArtHandle art) {
    const AIRealRect b = boundsOf(art);
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  }
  // The width is that of the upright bounds, so a turned square measures more than its side: side
  // * (cos + sin) of the turn.
  static double widthOf(AIArtHandle art) { return boundsOf(art).right - boundsOf(art).left; }

  AIArtHandle source = nullptr;
};

// The defaults are 20 copies, a ratio of 0.9 and 15 degrees. The sizes run 100, 90, 81, so the
// first step is (100 + 90) / 2 = 95 along 15 degrees and the second (90 + 81) / 2 = 85.5 along 30
// degrees.
TEST_F(GenerationChain, EachCopyIsScaledTurnedAndSteppedByTheMeanOfItsNeighbours) {
  const auto copies = generate([](GenerationPGParams&) {});
  ASSERT_EQ(copies.size(), 20u);
  // Above each other: the first copy, the source unchanged, lies at the bottom.
  EXPECT_NEAR(centreOf(copies.back()).h, 50, kTolerance);
  EXPECT_NEAR(widthOf(copies.back()), 100, kTolerance);
  // The second copy of the chain, right above the source's copy at index 19.
  const AIRealPoint c1 = centreOf(copies[18]);
  const double a15 = radiansFromDegrees(15);
  EXPECT_NEAR(c1.h, 50 + 95 * std::cos(a15), kTolerance);
  EXPECT_NEAR(c1.v, 50 + 95 * std::sin(a15), kTolerance);
  EXPECT_NEAR(widthOf(copies[18]), 90 * (std::cos(a15) + std::sin(a15)), kTolerance);
  const AIRealPoint c2 = centreOf(copies[17]);
  const double a30 = radiansFromDegrees(30);
  EXPECT_NEAR(c2.h, c1.h + 85.5 * std::cos(a30), kTolerance);
  EXPECT_NEAR(c2.v, c1.v + 85.5 * std::sin(a30), kTolerance);
  EXPECT_NEAR(widthOf(copies[17]), 81 * (std::cos(a30) + std::sin(a30)), kTolerance);
}

// Twelve turns of 30 degrees make 360, and equal sizes make each step 100 long, so the step after
// the last copy leads back to the first.
TEST_F(GenerationChain, EqualCopiesTurningThirtyDegreesCloseATwelveSidedLoop) {
  const auto copies = generate([](GenerationPGParams& p) {
    p.copyNum = 12;
    p.sizeRatio = 1;
    p.rotRatio = AIReal(radiansFromDegrees(30));
    p.paintOrder = 1;
  });
  ASSERT_EQ(copies.size(), 12u);
  // Below each other: the source's copy on top; the loop's sides are 100 long.
  AIRealPoint previous = centreOf(copies[0]);
  EXPECT_NEAR(previous.h, 50, kTolerance);
  // One round more than there are gaps between the copies: at k = 12 the remainder is 0 and the
  // closing side, from the last copy to the first, is measured.
  for (size_t k = 1; k <= copies.size(); ++k) {
    const AIRealPoint next = centreOf(copies[k % copies.size()]);
    EXPECT_NEAR(std::hypot(next.h - previous.h, next.v - previous.v), 100, 1e-2) << k;
    previous = next;
  }
}

// The sizes alternate between 100 and -100, so the mean of two neighbours is 0 and no copy moves.
// The bounds of a mirrored square are as wide as before.
TEST_F(GenerationChain, ARatioOfMinusOneMirrorsEveryOtherCopyOnTheSpot) {
  const auto copies = generate([](GenerationPGParams& p) {
    p.copyNum = 4;
    p.sizeRatio = -1;
    p.rotRatio = 0;
  });
  ASSERT_EQ(copies.size(), 4u);
  for (AIArtHandle copy : copies) {
    EXPECT_NEAR(centreOf(copy).h, 50, kTolerance);
    EXPECT_NEAR(widthOf(copy), 100, kTolerance);
  }
}

TEST_F(GenerationChain, AbsoluteSpacingStepsByPoints) {
  const auto copies = generate([](GenerationPGParams& p) {
    p.copyNum = 3;
    p.moveStyle = 1;
    p.move = 30;
    p.sizeRatio = 1;
    p.rotRatio = 0;
  });
  ASSERT_EQ(copies.size(), 3u);
  // The last copy lies on top, two steps of 30 points from the centre at 50.
  EXPECT_NEAR(centreOf(copies[0]).h, 110, kTolerance);
}

// The size grows tenfold with each copy, so a 32-bit real, which ends near 3.4e38, is outgrown
// after some 37 copies and a wider real later. The loose bounds of 30 and 1000 hold for both.
TEST_F(GenerationChain, AChainOutgrowingTheRealsEndsAtItsLastFiniteCopy) {
  GenerationPGParams p = kGenerationPGDefaults;
  p.copyNum = 1000;
  p.sizeRatio = 10;
  const auto chain = generationChain(p, 100, 100);
  ASSERT_GT(chain.size(), 30u);
  ASSERT_LT(chain.size(), 1000u);
  // The size is a factor, so it is multiplied by the source's 100 points and narrowed to the real
  // the document stores.
  EXPECT_TRUE(std::isfinite(static_cast<AIReal>(chain.back().size * 100)));
  const auto copies = generate([](GenerationPGParams& r) {
    r.copyNum = 1000;
    r.sizeRatio = 10;
  });
  // The document gets exactly the copies that the chain lists, none of them with infinite bounds.
  EXPECT_EQ(copies.size(), chain.size());
  for (AIArtHandle copy : copies) EXPECT_TRUE(std::isfinite(boundsOf(copy).right));
}

// These counts are passed straight to the chain: 1 gives the source's copy alone, a negative count
// gives an empty chain.
TEST_F(GenerationChain, ACountBelowTwoFromTextGivesTheSourceOrNothing) {
  GenerationPGParams p = kGenerationPGDefaults;
  p.copyNum = 1;
  ASSERT_EQ(generationChain(p, 100, 100).size(), 1u);
  p.copyNum = -3;
  EXPECT_TRUE(generationChain(p, 100, 100).empty());
}

}  // namespace

namespace {

class GenerationObjects : public GenerationChain {};

TEST_F(GenerationObjects, LiveUpdateAndAnEditedSourceRegenerateAndExpandKeepsTheCopies) {
  const auto made = generate([](GenerationPGParams& p) { p.copyNum = 3; });
  ASSERT_EQ(made.size(), 3u);
  AIArtHandle object = layerArt()[0];
  // The live update works on the selected object, which takes over the changed working record.
  select(object);
  gGenGpp->copyNum = 5;
  ASSERT_EQ(liveUpdateGeneration(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  EXPECT_EQ(children(children(resultArt(object))[0]).size(), 5u);

  // Editing the source regenerates from the object's own record.
  gGenGpp->copyNum = 9;
  AIArtHandle edited = children(editArt(object))[0];
  ASSERT_EQ(translateArt(edited, 10, 0), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  const auto copies = children(children(resultArt(object))[0]);
  // Five copies and not nine: the working record was changed to 9, but an edited source does not
  // hand it to the object.
  ASSERT_EQ(copies.size(), 5u);
  // The last in the list is the source's own copy, so it follows the source's move from 0 to 10.
  EXPECT_NEAR(boundsOf(copies.back()).left, 10, kTolerance);

  // With 1 the object is expanded: a group of art stays in its place.
  ASSERT_EQ(releaseGeneration(1), kNoErr);
  ASSERT_EQ(layerArt().size(), 1u);
  EXPECT_EQ(typeOf(layerArt()[0]), kGroupArt);
}

TEST_F(GenerationObjects, ALoweredArtLimitEndsTheUpdateWithOutOfMemory) {
  gGenGpp->copyNum = 40;
  select(source);
  ASSERT_EQ(applyGeneration(), kNoErr);
  // The limit is set after the effect is applied and leaves room for ten more pieces of art, far
  // fewer than the 40 copies wanted.
  document().setMaxArtCount(document().artCount() + 10);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
}

TEST_F(GenerationObjects, ReleaseGivesTheSourceBack) {
  generate([](GenerationPGParams& p) { p.copyNum = 3; });
  select(layerArt()[0]);
  // With 0 the object is dissolved and the source path returns at its old bounds, without the
  // copies.
  ASSERT_EQ(releaseGeneration(0), kNoErr);
  ASSERT_EQ(layerArt().size(), 1u);
  EXPECT_EQ(typeOf(layerArt()[0]), kPathArt);
  EXPECT_NEAR(boundsOf(layerArt()[0]).right, 100, kTolerance);
}

}  // namespace
