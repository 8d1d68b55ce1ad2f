/*
 * Checks how the Warp, Wave, Lens and Craft refits rebuild one Bezier piece, a pair of segments
 * changed in place, once a point procedure has moved its probes. A test stores the mapping in
 * gMove, refit() picks the member and sets up its area, and the member calls back through an
 * adapter that counts the call and runs gMove. The outcome is the pair plus a status: accepted,
 * split wanted, not finite, or the procedure's own error. gMove, gCalls and the area fields of g
 * are shared state, so the mapping must be in place before refit() runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ErrorFunction.h"
#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/common/BezierRefit.h"

namespace {

// The refit members run one test procedure: these adapt it to each member's
// signature. A test sets gMove before calling.
ErrorFunction<AIErr(AIRealPoint*)> gMove;
int gCalls = 0;

// The comma operator counts the call first and then yields gMove's status, so a probe that fails
// is counted too.
AIErr warpMove(AIRealPoint* p, double, AIRealPoint, uint8_t) { return ++gCalls, gMove(p); }
AIErr waveMove(AIRealPoint* p, double, AIRealPoint, double) { return ++gCalls, gMove(p); }
AIErr lensMove(AIRealPoint* p, AIRealPoint, double, int16_t) { return ++gCalls, gMove(p); }
AIErr craftMove(AIRealPoint* p, double, AIRealPoint) { return ++gCalls, gMove(p); }

enum class Member { warp, wave, lens, craft };

// Must not be zero: with no drag Warp and Wave return early and probe nothing.
const AIRealPoint kDrag = {0, 5};

// Refits a pair with the member; the Lens and Craft areas cover the
// horizontal strip the tests use (h from -1 to chord + 1, v from -1 to 1).
AIErr refit(Member member, int16_t kind, AIPathSegment pair[2], uint8_t check, double parameter = 10) {
  // Read before the call, since the refit moves the anchors in place. It takes h alone, so an
  // anchor lifted along v leaves the areas unchanged.
  double chord = pair[1].p.h - pair[0].p.h;
  switch (member) {
    case Member::warp:
      return transPointsOnBezier2_WpT(kind, warpMove, pair, check, 100, kDrag, 0);
    case Member::wave:
      return transPointsOnBezier2_WvT(kind, waveMove, pair, check, 100, kDrag, parameter);
    case Member::lens:
      // The Lens call takes a size but no centre, so the centre goes through g. For a chord of 30
      // it is (15, 0) with size 32 by 2.
      g->areaCenter = {static_cast<AIReal>(chord / 2), 0};
      return transPointsOnBezier2_LnT(kind, lensMove, pair, check, {static_cast<AIReal>(chord + 2), 2}, 1,
                                      static_cast<int16_t>(parameter));
    case Member::craft:
      g->centerIsCurrent_f = 0;
      // The centre again goes through g, here as the down point. The chord serves as the radius,
      // so a chord of 30 reaches 30 points around (15, 0).
      g->downPoint = {static_cast<AIReal>(chord / 2), 0};
      return transPointsOnBezier2_CfT(kind, craftMove, pair, check, chord, {static_cast<AIReal>(parameter), 0});
  }
  // Reached only by a value outside the enum, since each case above returns.
  return kCantHappenErr;
}

// A straight piece with both handles retracted. The corner flags start cleared so that a test can
// tell when the refit has set them.
struct StraightPair {
  AIPathSegment pair[2];
  explicit StraightPair(double chord) : pair{corner(0, 0), corner(chord, 0)} {
    pair[0].corner = pair[1].corner = false;
  }
};

class BezierRefit : public ToolEngineTest {
 protected:
  // The globals outlive a test, so each one starts from a zero count and a mapping that leaves
  // points where they are.
  void SetUp() override {
    gCalls = 0;
    gMove = [](AIRealPoint*) { return kNoErr; };
  }
};

TEST_F(BezierRefit, StraightPiecesGetHandlesAtTheChordThirds) {
  for (Member member : {Member::warp, Member::wave, Member::lens, Member::craft}) {
    StraightPair s(30);
    ASSERT_EQ(refit(member, 0, s.pair, 1), kNoErr);
    EXPECT_FLOAT_EQ(s.pair[0].out.h, 10);
    EXPECT_FLOAT_EQ(s.pair[1].in.h, 20);
    EXPECT_EQ(gCalls, 8) << "eight probes a try";
    // The count runs on across members, so it goes back to zero before the next one is checked
    // against eight.
    gCalls = 0;
  }
}

TEST_F(BezierRefit, APieceWithOneRetractedHandleKeepsIt) {
  AIPathSegment pair[2] = {corner(0, 0), corner(30, 0)};
  // Sits (-5, 3) from its anchor, a length of about 5.83. One extended handle is enough to stop
  // the retracted one from being set at a third of the chord.
  pair[1].in = {25, 3};
  ASSERT_EQ(refit(Member::warp, 0, pair, 1), kNoErr);
  EXPECT_TRUE(pair[0].out.h == 0 && pair[0].out.v == 0);
  // The other keeps its length, re-aimed along the tangent the end probe gives.
  EXPECT_NEAR(std::hypot(pair[1].in.h - 30, pair[1].in.v), std::hypot(5, 3), kRealSlack);
  EXPECT_NEAR(pair[1].in.h, 25, 0.05);
  EXPECT_NEAR(pair[1].in.v, 3, 0.05);
}

TEST_F(BezierRefit, LensAndCraftGiveHandlesOnlyToAnchorsInTheirArea) {
  for (Member member : {Member::lens, Member::craft}) {
    AIPathSegment pair[2] = {corner(0, 0), corner(30, 0)};
    // Lies 50 above a Lens area that reaches 1 either way, and about 52 from the Craft centre,
    // whose radius is 30. The chord along h is still 30, so the first anchor gets its handle at
    // 10.
    pair[1].p = pair[1].in = pair[1].out = {30, 50};  // outside both areas
    ASSERT_EQ(refit(member, 0, pair, 0), kNoErr);
    EXPECT_FLOAT_EQ(pair[0].out.h, 10);
    EXPECT_TRUE(pair[1].in.h == 30 && pair[1].in.v == 50);
  }
}

TEST_F(BezierRefit, HandlesFollowTheMappedTangents) {
  // A rotation by 90 degrees turns the piece's tangents with it (as the
  // probes a thousandth of the way in see them).
  gMove = [](AIRealPoint* p) {
    *p = {-p->v, p->h};
    return kNoErr;
  };
  AIPathSegment pair[2] = {smooth(0, 0, -4, 3), smooth(30, 0, 6, 8)};
  ASSERT_EQ(refit(Member::warp, 0, pair, 1), kNoErr);
  // The handle starts at (-4, 3) from its anchor, and the rotation (h, v) to (-v, h) takes it to
  // (-3, -4). The other piece end works alike: its handle at (24, -8) goes to (8, 24).
  EXPECT_NEAR(pair[0].out.h, -3, 0.03);
  EXPECT_NEAR(pair[0].out.v, -4, 0.03);
  EXPECT_NEAR(pair[1].in.h, 8, 0.03);
  EXPECT_NEAR(pair[1].in.v, 24, 0.03);
  // The anchor is mapped directly, not aimed through nearby probes, hence the much tighter
  // tolerance.
  EXPECT_NEAR(pair[1].p.v, 30, 1e-12);
}

struct EarlyExit {
  std::string name;
  ErrorFunction<AIErr(AIPathSegment*)> run;
};

TEST_F(BezierRefit, EarlyExitsLeaveThePairAndCallNoProcedure) {
  const EarlyExit cases[] = {
      {"warp width 0", [](AIPathSegment* p) { return transPointsOnBezier2_WpT(0, warpMove, p, 1, 0, kDrag, 0); }},
      {"warp no drag",
       [](AIPathSegment* p) {
         return transPointsOnBezier2_WpT(0, warpMove, p, 1, 9, {0, 0}, 1);
       }},
      {"wave width 0", [](AIPathSegment* p) { return transPointsOnBezier2_WvT(0, waveMove, p, 1, 0, kDrag, 3); }},
      {"wave cycle 0", [](AIPathSegment* p) { return transPointsOnBezier2_WvT(4, waveMove, p, 1, 9, kDrag, 0); }},
      {"wave no drag",
       [](AIPathSegment* p) {
         return transPointsOnBezier2_WvT(0, waveMove, p, 1, 9, {0, 0}, 3);
       }},
      {"craft radius 0", [](AIPathSegment* p) { return transPointsOnBezier2_CfT(0, craftMove, p, 1, 0, kDrag); }},
      {"craft no drag",
       [](AIPathSegment* p) {
         return transPointsOnBezier2_CfT(0, craftMove, p, 1, 9, {0, 0});
       }},
  };
  for (const EarlyExit& c : cases) {
    // A fresh pair per case. Even an unmoved refit would put the handles at 10 and 20, so an
    // unchanged pair shows that no refit took place.
    StraightPair s(30);
    EXPECT_EQ(c.run(s.pair), kNoErr) << c.name;
    EXPECT_TRUE(sameSegment(s.pair[0], StraightPair(30).pair[0]) && sameSegment(s.pair[1], StraightPair(30).pair[1]))
        << c.name;
  }
  EXPECT_EQ(gCalls, 0);
}

// Tolerances: a bump lifts the points near a third of the way (the first third
// point and the first handle) by a given height; the refit accepts a bump
// within its tolerance and asks for a split beyond it.
struct ToleranceCase {
  const char* name;
  Member member;
  int16_t kind;
  double chord;
  double parameter;  // Wave and Lens: cycle; Craft: the drag
  double tolerance;
};

class RefitTolerance : public ToolEngineParamTest<ToleranceCase> {};

TEST_P(RefitTolerance, AcceptsWithinAndSplitsBeyond) {
  const ToleranceCase& c = GetParam();
  for (double share : {0.9, 1.1}) {
    // For a chord of 50 the points from about h = 16.17 to 17.17 rise, while the ends and the
    // second third, at 33.33, stay put. With a tolerance of 0.5 the lift is 0.45, accepted, then
    // 0.55, split.
    const double third = c.chord / 3, lift = share * c.tolerance, window = c.chord / 100;
    gMove = [=](AIRealPoint* p) {
      if (std::abs(p->h - third) < window) p->v += lift;
      return kNoErr;
    };
    StraightPair s(c.chord);
    EXPECT_EQ(refit(c.member, c.kind, s.pair, 1, c.parameter), share < 1 ? kNoErr : kRefitSplitStatus)
        << c.name << " at " << share;
  }
}

INSTANTIATE_TEST_SUITE_P(PerMember, RefitTolerance,
                         ::testing::Values(ToleranceCase{"warp chord 50", Member::warp, 0, 50, 0, 0.5},
                                           ToleranceCase{"warp short chord", Member::warp, 21, 5, 0, 0.1},
                                           ToleranceCase{"warp long chord", Member::warp, 14, 500, 0, 1},
                                           ToleranceCase{"warp slant", Member::warp, 15, 5, 0, 0.05},
                                           ToleranceCase{"warp slant short", Member::warp, 20, 0.5, 0, 0.01},
                                           ToleranceCase{"warp slant long", Member::warp, 18, 50, 0, 0.1},
                                           ToleranceCase{"wave coil", Member::wave, 4, 30, 20, 0.05},
                                           ToleranceCase{"wave coil few cycles", Member::wave, 4, 30, 5, 0.1},
                                           ToleranceCase{"wave", Member::wave, 0, 30, 4, 0.25},
                                           ToleranceCase{"wave many cycles", Member::wave, 2, 30, 100, 0.05},
                                           ToleranceCase{"lens twirl no cycle", Member::lens, 2, 30, 0, 0.1},
                                           ToleranceCase{"lens twirl", Member::lens, 2, 30, 50, 0.02},
                                           ToleranceCase{"lens", Member::lens, 0, 3, 0, 0.03},
                                           ToleranceCase{"craft strong", Member::craft, 0, 100, 2, 1},
                                           ToleranceCase{"craft weak", Member::craft, 0, 10, 0.5, 0.05}),
                         [](const auto& info) {
                           // Test names may not hold spaces, so "warp chord 50" becomes
                           // "warp_chord_50".
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(BezierRefit, WarpAndWaveMakeBothEndsCorners) {
  for (Member member : {Member::warp, Member::wave}) {
    StraightPair s(30);
    ASSERT_EQ(refit(member, 0, s.pair, 1), kNoErr);
    EXPECT_TRUE(s.pair[0].corner && s.pair[1].corner);
  }
}

TEST_F(BezierRefit, LensAndCraftMarkOnlyTheEndsTheyMapped) {
  // Points beyond h = 15 lie outside the area: all three end probes do.
  gMove = [](AIRealPoint* p) { return p->h > 15 ? kOutsideToolAreaStatus : kNoErr; };
  for (Member member : {Member::lens, Member::craft}) {
    StraightPair s(30);
    ASSERT_EQ(refit(member, 0, s.pair, 0), kNoErr);
    EXPECT_TRUE(s.pair[0].corner);
    EXPECT_FALSE(s.pair[1].corner);
  }
}

TEST_F(BezierRefit, APieceWhollyOutsideTheAreaIsAcceptedAsItWasWithItsFlags) {
  gMove = [](AIRealPoint*) { return kOutsideToolAreaStatus; };
  AIPathSegment pair[2] = {smooth(0, 0, 3, 4), smooth(30, 0, 2, -5)};
  // A copy is needed because the refit works on the pair in place.
  const AIPathSegment before[2] = {pair[0], pair[1]};
  ASSERT_EQ(refit(Member::lens, 0, pair, 1), kNoErr);
  EXPECT_TRUE(sameSegment(pair[0], before[0]) && sameSegment(pair[1], before[1]));
}

TEST_F(BezierRefit, BothEndsOutsideWithTheMiddleInsideSplitsOnlyWhileChecking) {
  // With checking off (the output buffer is full) the piece is taken as it
  // is; asking for a split there would never end.
  gMove = [](AIRealPoint* p) { return p->h < 5 || p->h > 25 ? kOutsideToolAreaStatus : kNoErr; };
  // The handles lie at -2 and 28, so the curve is at about h = 6.4 a third of the way and 20.9 at
  // two thirds, both inside 5 to 25, while the ends are outside.
  AIPathSegment pair[2] = {smooth(0, 0, -2, 0), smooth(30, 0, 2, 0)};
  EXPECT_EQ(refit(Member::lens, 0, pair, 1), kRefitSplitStatus);
  EXPECT_EQ(refit(Member::lens, 0, pair, 0), kNoErr);
}

TEST_F(BezierRefit, ACollapsedPieceIsAccepted) {
  // Every probe lands on one point, so the mapped piece has no length and no direction to aim a
  // handle along. It must still be accepted, not split.
  gMove = [](AIRealPoint* p) {
    *p = {7, 7};
    return kNoErr;
  };
  AIPathSegment pair[2] = {smooth(0, 0, 3, 4), smooth(30, 0, 2, -5)};
  ASSERT_EQ(refit(Member::warp, 0, pair, 1), kNoErr);
  EXPECT_TRUE(pair[1].p.h == 7 && pair[1].p.v == 7);
}

TEST_F(BezierRefit, AProcedureErrorEndsTheRefitWithThePairUntouched) {
  const AIErr failure = kx_fourcc("oops");
  // The start of the piece maps without trouble and the far anchor, at 30, fails. The pair may
  // therefore be written only after the probes have succeeded, and the procedure's code comes back
  // unchanged.
  gMove = [&](AIRealPoint* p) { return p->h > 20 ? failure : kNoErr; };
  StraightPair s(30);
  EXPECT_EQ(refit(Member::warp, 0, s.pair, 1), failure);
  EXPECT_TRUE(sameSegment(s.pair[1], StraightPair(30).pair[1]));
}

TEST_F(BezierRefit, AMappingThatIsNotFiniteIsReportedWithThePairUntouched) {
  // A comparison with NaN is false, so a distance test alone could let it pass; infinity is tried
  // as well because it does compare.
  for (double bad : {NAN, INFINITY}) {
    gMove = [=](AIRealPoint* p) {
      if (p->h > 20) p->v = static_cast<AIReal>(bad);
      return kNoErr;
    };
    StraightPair s(30);
    EXPECT_EQ(refit(Member::warp, 0, s.pair, 1), kRefitNotFiniteStatus);
    EXPECT_TRUE(sameSegment(s.pair[0], StraightPair(30).pair[0]));
  }
}

}  // namespace
