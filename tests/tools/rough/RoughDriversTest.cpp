// The Roughening driver: pieces near the down point are cut short, anchors
// within the radius move a random distance across the path, and the host's
// seed fixes the result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "AreaPaths.h"
#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/common/BezierRefit.h"
#include "tools/rough/RoughDrivers.h"
#include "tools/rough/RoughToolParams.h"

namespace {

// A brush of radius 100 about (0, 0).
class RoughEngine : public ToolEngineTest {
 protected:
  // The driver reads its state from two places: style and radius from the record behind gRhTpp,
  // the down point and the amounts from g. Both are reset here, so no test inherits them from the
  // one before.
  void SetUp() override {
    record_ = {};
    record_.radius = 100;
    gRhTpp = &record_;
    g->downPoint = g->areaCenter = {0, 0};
    amounts(0, 0);
    // A fixed seed makes the random moves repeat from run to run; tests that compare numbers set
    // their own.
    sAIRandom->SetRndSeed(7);
  }
  // The record is a member of the fixture, so the global pointer must not outlive it.
  void TearDown() override { gRhTpp = nullptr; }
  // Slot 0 holds the density, which limits the length of pieces, and slot 1 the size, which limits
  // how far anchors move.
  static void amounts(double density, double size) {
    g->roughAmount[0] = density;
    g->roughAmount[1] = size;
  }
  // The step the drag state and the record make now.
  static RoughStep_RhT step() {
    RoughStep_RhT made{};
    roughStep_RhT(&made);
    return made;
  }
  // Works on a copy of the segments, so the test's path stays as the measure to compare with.
  std::vector<AIPathSegment> run(const TestPath& path, int32_t* count) {
    std::vector<AIPathSegment> source = path.segments;
    *count = roughPath(source, path.closed);
    // The driver leaves its result in the shared buffer, so it is copied out before another run
    // can write there. A negative count gives an empty list.
    return {g->segmentBuffer, g->segmentBuffer + std::max(*count, 0)};
  }

  RoughToolParams record_;
};

// 300 points long, with both ends 50 points outside the brush, so the ends must come through
// unmoved.
const TestPath kLine = {"line", {corner(-150, 0), corner(150, 0)}, false};

TEST_F(RoughEngine, NothingToDoWithoutAmounts) {
  // Starts at -1, so the 0 checked below was written by the driver; it means the path is left as
  // it is.
  int32_t count = -1;
  run(kLine, &count);
  EXPECT_EQ(count, 0);
}

TEST_F(RoughEngine, DensityCutsThePiecesNearTheDownPointShort) {
  // The longest chord allowed is 72 divided by the density, here 72 / 12 = 6.
  amounts(12, 0);  // at most 6 points of chord
  record_.roughStyle = kRoughCurve;
  int32_t count = 0;
  const auto out = run(kLine, &count);
  // A line of 300 points in pieces of 6 has 50 of them.
  ASSERT_GT(count, 300 / 6);
  for (int32_t k = 0; k + 1 < count; ++k) {
    // A piece counts as near if either end is inside the radius; one with both ends outside may
    // stay longer.
    const bool near = std::abs(out[k].p.h) < 100 || std::abs(out[k + 1].p.h) < 100;
    if (near) {
      EXPECT_LE(std::hypot(out[k + 1].p.h - out[k].p.h, out[k + 1].p.v - out[k].p.v), 6 + kRealSlack) << k;
    }
  }
  EXPECT_EQ(out.front().p.h, -150);
  EXPECT_EQ(out.back().p.h, 150);
}

TEST_F(RoughEngine, DensityZeroCutsNothingButSizeStillMovesTheAnchorsInside) {
  // An anchor moves at most half the size either way, so 40 allows 20 points.
  amounts(0, 40);
  record_.roughStyle = kRoughCurve;
  // The first three anchors are 60, 30 and 60 points from the centre, the last 150, beyond the
  // radius.
  const TestPath zigzag = {"zigzag", {corner(-60, 0), corner(0, 30), corner(60, 0), corner(150, 0)}, false};
  int32_t count = 0;
  const auto out = run(zigzag, &count);
  ASSERT_EQ(count, 4);
  for (int k : {0, 1, 2}) {
    const double moved = std::hypot(out[k].p.h - zigzag.segments[k].p.h, out[k].p.v - zigzag.segments[k].p.v);
    EXPECT_LE(moved, 20 + kRealSlack) << k;
  }
  EXPECT_TRUE(sameSegment(out[3], zigzag.segments[3])) << "outside the radius";
}

TEST_F(RoughEngine, SizeZeroMovesNothingButTheLineStyleRetractsTheHandlesInside) {
  // The limit is 72 points of chord, so both pieces of 100 points are too long to stay whole.
  amounts(1, 0);
  record_.roughStyle = kRoughLine;
  const TestPath curve = {"curve", {smooth(-50, 0, 10, 10), smooth(50, 0, 10, -10), smooth(150, 0, 10, 0)}, false};
  int32_t count = 0;
  const auto out = run(curve, &count);
  ASSERT_GT(count, 0);
  EXPECT_EQ(out[0].p.h, -50);
  EXPECT_EQ(out[0].out.h, out[0].p.h) << "retracted";
  EXPECT_EQ(out.back().p.h, 150);
  // This anchor comes from a cut in the second piece. Without one it would be the anchor at 50,
  // inside the brush and with its handles retracted.
  EXPECT_NE(out[count - 2].in.h, out[count - 2].p.h) << "outside the radius the handles stay";
}

TEST_F(RoughEngine, AStraightPieceInTheBrushGetsHandlesAtItsThirds) {
  AIPathSegment pair[2] = {corner(0, 0), corner(30, 0)};
  amounts(1, 0);  // 72 points of chord: no cut
  const RoughStep_RhT brush = step();
  EXPECT_EQ(checkSegmentInArea(pair, brush), kNoErr);
  // The straight piece from 0 to 30 has its handles on its anchors; they move to 10 and 20, which
  // leaves the line's shape as it was.
  EXPECT_NEAR(pair[0].out.h, 10, kRealSlack);
  EXPECT_NEAR(pair[1].in.h, 20, kRealSlack);
  AIPathSegment far[2] = {corner(200, 0), corner(300, 0)};
  EXPECT_EQ(checkSegmentInArea(far, brush), kNoErr);
  EXPECT_EQ(far[0].out.h, 200) << "outside the brush nothing changes";
  AIPathSegment longer[2] = {corner(0, 0), corner(90, 0)};
  // The status asks the caller to cut the piece and is not a failure: 90 points are over the 72
  // allowed.
  EXPECT_EQ(checkSegmentInArea(longer, brush), kRefitSplitStatus);
  EXPECT_EQ(checkSegmentInArea(longer, brush, 0), kNoErr) << "without check the piece is taken";
}

TEST_F(RoughEngine, TheSameSeedGivesTheSameResultAndAnotherSeedAnother) {
  amounts(3, 30);
  record_.roughStyle = kRoughLine;
  int32_t count = 0;
  // The seed is set again before each run, because a run uses up numbers of the host's one
  // sequence.
  sAIRandom->SetRndSeed(11);
  const auto first = run(kLine, &count);
  sAIRandom->SetRndSeed(11);
  const auto again = run(kLine, &count);
  sAIRandom->SetRndSeed(12);
  const auto other = run(kLine, &count);
  ASSERT_EQ(first.size(), again.size());
  // One anchor that differs is enough, as those outside the brush are the same under any seed.
  bool differs = false;
  for (size_t k = 0; k < first.size(); ++k) {
    EXPECT_TRUE(sameSegment(first[k], again[k])) << k;
    differs = differs || !sameSegment(first[k], other[k]);
  }
  EXPECT_TRUE(differs);
}

// One number is drawn for each anchor closer than the radius, in order, and
// each such anchor moves by its own.
TEST_F(RoughEngine, AnchorsInTheBrushDrawOneNumberEachAndMoveByIt) {
  amounts(0, 40);
  // The distances are 30, 100, 99 and 150. The second lies exactly on the radius and counts as
  // outside, so the first and third are left.
  const AIPathSegment anchors[] = {corner(-30, 0), corner(100, 0), corner(0, 99), corner(150, 0)};
  for (const int16_t style : {kRoughLine, kRoughCurve}) {
    record_.roughStyle = style;
    const RoughStep_RhT brush = step();
    sAIRandom->SetRndSeed(5);
    std::vector<AIReal> drawn;
    EXPECT_EQ(roughDrawsWanted_RhT(brush, anchors, 4), 2) << "on or beyond the radius no number is wanted";
    takeRoughDraws_RhT(roughDrawsWanted_RhT(brush, anchors, 4), drawn);
    // Going back to the same seed lets the test draw the expected numbers itself; the braces below
    // evaluate from left to right, so their order is fixed.
    sAIRandom->SetRndSeed(5);
    const std::vector<AIReal> expected = {sAIRandom->FloatRnd(), sAIRandom->FloatRnd()};
    EXPECT_EQ(drawn, expected) << "drawn in order";
    AIPathSegment moved[4] = {anchors[0], anchors[1], anchors[2], anchors[3]};
    // The numbers are handed out to the anchors inside and not by position: the third anchor takes
    // drawn[1], since the second takes none.
    moveRoughAnchors_RhT(brush, moved, 4, drawn);
    AIPathSegment first = anchors[0], second = anchors[2];
    const auto procedure = style == kRoughLine ? transLineSytleRoughProc_RhT : transCurveSytleRoughProc_RhT;
    procedure(&first, brush, drawn[0]);
    procedure(&second, brush, drawn[1]);
    EXPECT_TRUE(sameSegment(moved[0], first)) << style;
    EXPECT_TRUE(sameSegment(moved[2], second)) << style;
    EXPECT_TRUE(sameSegment(moved[1], anchors[1])) << style;
    EXPECT_TRUE(sameSegment(moved[3], anchors[3])) << style;
    // Guards the comparisons above, which would also hold if neither way moved anything.
    EXPECT_FALSE(sameSegment(moved[0], anchors[0])) << style;
  }
  record_.roughStyle = 2;
  const RoughStep_RhT still = step();
  EXPECT_EQ(roughDrawsWanted_RhT(still, anchors, 4), 0) << "a style that moves nothing draws nothing";
}

// What one step's cut and moves give, to the bit.
struct RoughResult {
  std::vector<AIErr> cuts;
  std::vector<AIPathSegment> pieces;
  int32_t wanted = 0;
  std::vector<AIPathSegment> moved;
};

// Puts fixed pieces, anchors and numbers through one step. Nothing is drawn from the host, so two
// results can differ through the step alone.
RoughResult roughenWith(const RoughStep_RhT& step) {
  // A short piece inside, a slanted one with a handle, one that crosses the radius of 100 and one
  // wholly outside it.
  static const AIPathSegment kPieces[][2] = {{corner(0, 0), corner(30, 0)},
                                             {corner(-20, 10), smooth(60, 40, 5, 5)},
                                             {corner(80, 0), corner(130, 0)},
                                             {corner(-200, 0), corner(-120, 0)}};
  static const AIPathSegment kAnchors[] = {corner(-30, 0), smooth(10, 20, 4, -3), corner(0, 99), corner(90, 50)};
  // One number for each anchor, enough even if a step finds all four inside its radius.
  static const AIReal kDrawn[] = {0.1f, 0.9f, 0.35f, 0.7f};
  RoughResult result;
  for (const auto& piece : kPieces) {
    AIPathSegment pair[2] = {piece[0], piece[1]};
    result.cuts.push_back(checkSegmentInArea(pair, step));
    // The pair is kept after the call, since the check may have moved its handles.
    result.pieces.insert(result.pieces.end(), pair, pair + 2);
  }
  result.wanted = roughDrawsWanted_RhT(step, kAnchors, 4);
  result.moved.assign(std::begin(kAnchors), std::end(kAnchors));
  moveRoughAnchors_RhT(step, result.moved.data(), 4, kDrawn);
  return result;
}

// Compares the segments byte by byte, which is stricter than a tolerance or ==: even 0 and -0
// differ. The sizes are compared first, so memcmp stays within both lists.
bool sameBits(const RoughResult& a, const RoughResult& b) {
  const auto same = [](const std::vector<AIPathSegment>& x, const std::vector<AIPathSegment>& y) {
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(AIPathSegment)) == 0;
  };
  return a.cuts == b.cuts && a.wanted == b.wanted && same(a.pieces, b.pieces) && same(a.moved, b.moved);
}

// A step takes the record's style and radius and the down point and amounts
// when it is set up, on the host's thread: its cut and moves are the bits they
// were then, whatever the drag state and the record hold when a worker runs
// them.
TEST_F(RoughEngine, AStepCutsAndMovesAsItWasSetUp) {
  for (const int16_t style : {kRoughLine, kRoughCurve}) {
    SCOPED_TRACE(style);
    record_.roughStyle = style;
    record_.radius = 100;
    g->downPoint = {2.5f, -1.25f};
    amounts(3, 30);
    // Set up before the state changes below; from here on the step has to stand on its own.
    const RoughStep_RhT brush = step();
    const RoughResult before = roughenWith(brush);
    // Style, radius, down point and both amounts all change, so a step that still read any of them
    // late could give other bits.
    record_.roughStyle = style == kRoughLine ? kRoughCurve : kRoughLine;
    record_.radius = 45;
    g->downPoint = {70, 40};
    amounts(40, -7);
    EXPECT_TRUE(sameBits(roughenWith(brush), before));
    // Shows that the new values do matter: a step made from them now gives another result, so the
    // equality above is no accident.
    EXPECT_FALSE(sameBits(roughenWith(step()), before)) << "the changed state roughens otherwise";
  }
}

// At the cap the cutting stops and the path is written as cut so far; a
// path that would pass the cap stays as it was.
TEST_F(RoughEngine, TheCapLeavesThePath) {
  // 72 / 1e6 is far below one point, so the limit is held at 1.
  amounts(1e6, 0);  // pieces of one point
  // Large enough to take in the whole line, whose ends are 20000 points from the centre.
  record_.radius = 40000;
  record_.roughStyle = kRoughCurve;
  // 40000 points in pieces of at most one point would need 40000 pieces or more, which passes the
  // cap, so the count comes back as 0.
  const TestPath longLine = {"long", {corner(-20000, 0), corner(20000, 0)}, false};
  int32_t count = -1;
  run(longLine, &count);
  EXPECT_EQ(count, 0);
}

}  // namespace
