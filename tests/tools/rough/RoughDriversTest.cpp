// The Roughening driver: pieces near the down point are cut short, anchors
// within the radius move a random distance across the path, and the host's
// seed fixes the result.
#include <gtest/gtest.h>

#include <cmath>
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
  void SetUp() override {
    record_ = {};
    record_.radius = 100;
    gRhTpp = &record_;
    g->downPoint = g->areaCenter = {0, 0};
    amounts(0, 0);
    sAIRandom->SetRndSeed(7);
  }
  void TearDown() override { gRhTpp = nullptr; }
  static void amounts(double density, double size) {
    g->roughAmount[0] = density;
    g->roughAmount[1] = size;
  }
  std::vector<AIPathSegment> run(const TestPath& path, int32_t* count) {
    std::vector<AIPathSegment> source = path.segments;
    *count = roughPath(source, path.closed);
    return {g->segmentBuffer, g->segmentBuffer + std::max(*count, 0)};
  }

  RoughToolParams record_;
};

const TestPath kLine = {"line", {corner(-150, 0), corner(150, 0)}, false};

TEST_F(RoughEngine, NothingToDoWithoutAmounts) {
  int32_t count = -1;
  run(kLine, &count);
  EXPECT_EQ(count, 0);
}

TEST_F(RoughEngine, DensityCutsThePiecesNearTheDownPointShort) {
  amounts(12, 0);  // at most 6 points of chord
  record_.roughStyle = kRoughCurve;
  int32_t count = 0;
  const auto out = run(kLine, &count);
  ASSERT_GT(count, 300 / 6);
  for (int32_t k = 0; k + 1 < count; ++k) {
    const bool near = std::abs(out[k].p.h) < 100 || std::abs(out[k + 1].p.h) < 100;
    if (near) {
      EXPECT_LE(std::hypot(out[k + 1].p.h - out[k].p.h, out[k + 1].p.v - out[k].p.v), 6 + kRealSlack) << k;
    }
  }
  EXPECT_EQ(out.front().p.h, -150);
  EXPECT_EQ(out.back().p.h, 150);
}

TEST_F(RoughEngine, DensityZeroCutsNothingButSizeStillMovesTheAnchorsInside) {
  amounts(0, 40);
  record_.roughStyle = kRoughCurve;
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
  amounts(1, 0);
  record_.roughStyle = kRoughLine;
  const TestPath curve = {"curve", {smooth(-50, 0, 10, 10), smooth(50, 0, 10, -10), smooth(150, 0, 10, 0)}, false};
  int32_t count = 0;
  const auto out = run(curve, &count);
  ASSERT_GT(count, 0);
  EXPECT_EQ(out[0].p.h, -50);
  EXPECT_EQ(out[0].out.h, out[0].p.h) << "retracted";
  EXPECT_EQ(out.back().p.h, 150);
  EXPECT_NE(out[count - 2].in.h, out[count - 2].p.h) << "outside the radius the handles stay";
}

TEST_F(RoughEngine, AStraightPieceInTheBrushGetsHandlesAtItsThirds) {
  AIPathSegment pair[2] = {corner(0, 0), corner(30, 0)};
  amounts(1, 0);  // 72 points of chord: no cut
  EXPECT_EQ(checkSegmentInArea(pair, 100), kNoErr);
  EXPECT_NEAR(pair[0].out.h, 10, kRealSlack);
  EXPECT_NEAR(pair[1].in.h, 20, kRealSlack);
  AIPathSegment far[2] = {corner(200, 0), corner(300, 0)};
  EXPECT_EQ(checkSegmentInArea(far, 100), kNoErr);
  EXPECT_EQ(far[0].out.h, 200) << "outside the brush nothing changes";
  AIPathSegment longer[2] = {corner(0, 0), corner(90, 0)};
  EXPECT_EQ(checkSegmentInArea(longer, 100), kRefitSplitStatus);
  EXPECT_EQ(checkSegmentInArea(longer, 100, 0), kNoErr) << "without check the piece is taken";
}

TEST_F(RoughEngine, TheSameSeedGivesTheSameResultAndAnotherSeedAnother) {
  amounts(3, 30);
  record_.roughStyle = kRoughLine;
  int32_t count = 0;
  sAIRandom->SetRndSeed(11);
  const auto first = run(kLine, &count);
  sAIRandom->SetRndSeed(11);
  const auto again = run(kLine, &count);
  sAIRandom->SetRndSeed(12);
  const auto other = run(kLine, &count);
  ASSERT_EQ(first.size(), again.size());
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
  const AIPathSegment anchors[] = {corner(-30, 0), corner(100, 0), corner(0, 99), corner(150, 0)};
  for (const int16_t style : {kRoughLine, kRoughCurve}) {
    const RoughStep_RhT step{style, 100};
    sAIRandom->SetRndSeed(5);
    std::vector<AIReal> drawn;
    EXPECT_EQ(roughDrawsWanted_RhT(step, anchors, 4), 2) << "on or beyond the radius no number is wanted";
    takeRoughDraws_RhT(roughDrawsWanted_RhT(step, anchors, 4), drawn);
    sAIRandom->SetRndSeed(5);
    const std::vector<AIReal> expected = {sAIRandom->FloatRnd(), sAIRandom->FloatRnd()};
    EXPECT_EQ(drawn, expected) << "drawn in order";
    AIPathSegment moved[4] = {anchors[0], anchors[1], anchors[2], anchors[3]};
    moveRoughAnchors_RhT(step, moved, 4, drawn);
    AIPathSegment first = anchors[0], second = anchors[2];
    const auto procedure = style == kRoughLine ? transLineSytleRoughProc_RhT : transCurveSytleRoughProc_RhT;
    procedure(&first, drawn[0]);
    procedure(&second, drawn[1]);
    EXPECT_TRUE(sameSegment(moved[0], first)) << style;
    EXPECT_TRUE(sameSegment(moved[2], second)) << style;
    EXPECT_TRUE(sameSegment(moved[1], anchors[1])) << style;
    EXPECT_TRUE(sameSegment(moved[3], anchors[3])) << style;
    EXPECT_FALSE(sameSegment(moved[0], anchors[0])) << style;
  }
  const RoughStep_RhT still{2, 100};
  EXPECT_EQ(roughDrawsWanted_RhT(still, anchors, 4), 0) << "a style that moves nothing draws nothing";
}

// At the cap the cutting stops and the path is written as cut so far; a
// path that would pass the cap stays as it was.
TEST_F(RoughEngine, TheCapLeavesThePath) {
  amounts(1e6, 0);  // pieces of one point
  record_.radius = 40000;
  record_.roughStyle = kRoughCurve;
  const TestPath longLine = {"long", {corner(-20000, 0), corner(20000, 0)}, false};
  int32_t count = -1;
  run(longLine, &count);
  EXPECT_EQ(count, 0);
}

}  // namespace
