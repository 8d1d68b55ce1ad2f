// The bound on one run's work: copies times the source's anchors, and the
// budget a run charges what it makes to.
#include "LiveEffectDocument.h"
#include "livegroups/common/WorkBound.h"

namespace {

using WorkBound = LiveEffectDocument;

TEST_F(WorkBound, ContainersCountTheAnchorsTheyHoldOtherArtOne) {
  AIArtHandle both = group();
  square(0, 0, 10, both);
  square(20, 0, 10, both);
  kxhost::doc::ArtId placed = kxhost::doc::kNoArt;
  ASSERT_EQ(document().newArt(kPlacedArt, kPlaceInsideOnTop, document().resolve(both), &placed), kNoErr);
  int64_t anchors = 0;
  ASSERT_EQ(countAnchors(both, anchors), kNoErr);
  EXPECT_EQ(anchors, 9);
}

struct BoundCase {
  const char* name;
  double copies;
  AIErr answer;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class WorkBoundCases : public LiveEffectDocument, public ::testing::WithParamInterface<BoundCase> {};

// A square has four anchors: 2,500,000 copies reach the bound exactly.
TEST_P(WorkBoundCases, AnswersOutOfMemoryOnlyPastTheBound) {
  EXPECT_EQ(checkWorkBound(GetParam().copies, square(0, 0, 10)), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Copies, WorkBoundCases,
                         ::testing::Values(BoundCase{"AtTheBound", 2'500'000, kNoErr},
                                           BoundCase{"OnePast", 2'500'001, kOutOfMemoryErr},
                                           BoundCase{"GalaxysMost", 4000.0 * 1000, kOutOfMemoryErr},
                                           BoundCase{"None", 0, kNoErr}, BoundCase{"Negative", -5, kNoErr},
                                           BoundCase{"Huge", 1e300, kOutOfMemoryErr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run charges what it makes as it goes: the charge that passes the bound
// answers the error, and so does every charge after it.
TEST_F(WorkBound, ABudgetAnswersFromTheChargeThatPassesTheBound) {
  const ScopedAnchorBound bound{100};
  WorkBudget made;
  EXPECT_EQ(made.charge(60), kNoErr);
  EXPECT_EQ(made.charge(-5), kNoErr) << "nothing made is nothing charged";
  EXPECT_EQ(made.charge(40), kNoErr) << "at the bound";
  EXPECT_FALSE(made.passed());
  EXPECT_EQ(made.charge(1), kOutOfMemoryErr);
  EXPECT_TRUE(made.passed());
  EXPECT_EQ(made.charge(0), kOutOfMemoryErr);
  EXPECT_EQ(made.chargeArt(square(0, 0, 10)), kOutOfMemoryErr);
}

TEST_F(WorkBound, ALoweredBoundComesBackWhenItsScopeEnds) {
  AIArtHandle path = square(0, 0, 10);
  {
    const ScopedAnchorBound bound{7};
    EXPECT_EQ(checkWorkBound(2, path), kOutOfMemoryErr);
    WorkBudget made;
    EXPECT_EQ(made.chargeArt(path), kNoErr);
    EXPECT_EQ(made.chargeArt(path), kOutOfMemoryErr);
  }
  EXPECT_EQ(checkWorkBound(2, path), kNoErr);
  WorkBudget made;
  EXPECT_EQ(made.charge(int64_t(kMaxAnchorsPerRegeneration)), kNoErr);
  EXPECT_EQ(made.chargeArt(path), kOutOfMemoryErr);
}

TEST_F(WorkBound, TheHostsErrorIsAnswered) {
  AIArtHandle path = square(0, 0, 10);
  plugin.host.failures().add("GetPathSegmentCount", kBadParameterErr);
  EXPECT_EQ(checkWorkBound(2, path), kBadParameterErr);
}

}  // namespace
