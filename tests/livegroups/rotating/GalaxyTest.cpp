// Galaxy: branches of copies in closed form when every deviation is 0, their
// groups and stacking, and the seeds that make the deviations.
#include "RotatingDocument.h"
#include "core/Angles.h"
#include "livegroups/galaxy/GalaxyLiveObjects.h"
#include "livegroups/galaxy/GalaxyPGLimits.h"

namespace {

class Galaxy : public RotatingDocument {
 protected:
  void SetUp() override {
    RotatingDocument::SetUp();
    GalaxyPGParams& p = *gGalGpp;
    p.countPerRound = 4;
    p.segmentNum = 3;
    p.crossHairs_f = 0;
    p.reProRandom_f = 1;
    p.seed = 99;
  }
};

// Copy j of branch b: at b·90° + j·45°, 55 + 75·j from the centre (-50, 5),
// of size 1 - 0.45·j.
TEST_F(Galaxy, WithoutDeviationsTheBranchesFollowTheirClosedForm) {
  const auto branches = made(applied(square(0, 0, 10), applyGalaxy));
  ASSERT_EQ(branches.size(), 4u);
  for (int b = 0; b < 4; ++b) {
    // Later branches lie above earlier ones; with Above the last copy is on top.
    const auto copies = children(branches[3 - b]);
    ASSERT_EQ(copies.size(), 3u);
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE(testing::Message() << "branch " << b << " copy " << j);
      const double a = b * kPi / 2 + j * kPi / 4;
      const double reach = 55 + 75 * j;
      AIArtHandle copy = copies[2 - j];
      expectNear(centreOf(copy), -50 + reach * std::cos(a), 5 + reach * std::sin(a));
      // A square turned by a is |cos a| + |sin a| times as wide.
      EXPECT_NEAR(widthOf(copy), 10 * (1 - 0.45 * j) * (std::fabs(std::cos(a)) + std::fabs(std::sin(a))), 0.01);
    }
  }
}

TEST_F(Galaxy, StackingBelowKeepsTheFirstCopyOnTop) {
  gGalGpp->paintOrder = 1;
  const auto branches = made(applied(square(0, 0, 10), applyGalaxy));
  ASSERT_EQ(branches.size(), 4u);
  const auto copies = children(branches[3]);
  ASSERT_EQ(copies.size(), 3u);
  expectNear(centreOf(copies[0]), 5, 5);
}

struct GroupCase {
  int32_t branches, copies;
  size_t made;  // children of the work group
};

class GalaxyGroups : public Galaxy, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GalaxyGroups, ComeOnlyWithSeveralBranchesOfSeveralCopies) {
  gGalGpp->countPerRound = GetParam().branches;
  gGalGpp->segmentNum = GetParam().copies;
  gGalGpp->crossHairs_f = 1;
  const auto work = made(applied(square(0, 0, 10), applyGalaxy));
  ASSERT_EQ(work.size(), GetParam().made + 1);
  EXPECT_EQ(typeOf(work[0]), kGroupArt) << "the cross-hair mark on top";
}

INSTANTIATE_TEST_SUITE_P(Galaxy, GalaxyGroups,
                         ::testing::Values(GroupCase{4, 3, 4}, GroupCase{1, 5, 5}, GroupCase{6, 1, 6}));

// One copy a branch: at b·360°/N, at the source's own distance and size,
// whatever the deviations.
TEST_F(Galaxy, OneCopyABranchTakesNoDeviation) {
  GalaxyPGParams& p = *gGalGpp;
  p.segmentNum = 1;
  p.rndAngle = 1;
  p.rndSize = 5;
  p.minRadiusRange = 100;
  p.twistAngleRange = 3;
  const auto copies = made(applied(square(0, 0, 10), applyGalaxy));
  ASSERT_EQ(copies.size(), 4u);
  for (int b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    const double a = b * kPi / 2;
    expectNear(centreOf(copies[3 - b]), -50 + 55 * std::cos(a), 5 + 55 * std::sin(a));
    EXPECT_NEAR(widthOf(copies[3 - b]), 10, 0.01);
  }
}

// Branch b > 0 draws its start from seed + 1 + b, its kinks from seed - 1 - b,
// in unsigned 32-bit sums; branch 0 only its kinks.
TEST_F(Galaxy, TheSeedsDrawTheBranchesAndTheKinks) {
  GalaxyPGParams& p = *gGalGpp;
  p.countPerRound = 2;
  p.segmentNum = 2;
  p.seed = INT32_MAX;
  p.rndAngle = 1;
  p.segRotRange = 1;
  p.twistAngle = 0;
  const auto branches = made(applied(square(0, 0, 10), applyGalaxy));
  ASSERT_EQ(branches.size(), 2u);
  auto draw = [](uint32_t seed) {
    sAIRandom->SetRndSeed(static_cast<int32_t>(seed));
    return sAIRandom->FloatRnd() - 0.5;
  };
  const uint32_t seed = INT32_MAX;
  const double kink0 = draw(seed - 1);
  const double start1 = kPi + draw(seed + 2);
  const double kink1 = draw(seed - 2);
  // Copy 1 of each branch: 55 + 150 from the centre, turned by the start and the first kink.
  expectNear(centreOf(children(branches[1])[0]), -50 + 205 * std::cos(kink0), 5 + 205 * std::sin(kink0));
  expectNear(centreOf(children(branches[0])[0]), -50 + 205 * std::cos(start1 + kink1),
             5 + 205 * std::sin(start1 + kink1));
}

TEST_F(Galaxy, TheWorkBoundAnswersBeforeMemoryRunsOut) {
  gGalGpp->countPerRound = 4000;
  gGalGpp->segmentNum = 1000;
  AIArtHandle source = square(0, 0, 10);
  select(source);
  ASSERT_EQ(applyGalaxy(), kNoErr);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  EXPECT_TRUE(children(resultArt(objectAbove(source))).empty());
}

}  // namespace
