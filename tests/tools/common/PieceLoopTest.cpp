#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ErrorFunction.h"
#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/PieceLoop.h"
#include "tools/common/WorkerPool.h"
#include "tools/craft/CraftDrivers.h"
#include "tools/craft/CraftProcedures.h"
#include "tools/lens/LensDrivers.h"
#include "tools/lens/LensProcedures.h"

namespace {

// A straight line of anchors every `spacing` points along h.
std::vector<AIPathSegment> line(int anchors, double spacing = 1) {
  // Sized at once, not grown: at -O3 gcc 12 sees a write past the end of a growth.
  std::vector<AIPathSegment> segments(anchors);
  for (int k = 0; k < anchors; ++k) segments[k] = corner(k * spacing, 0);
  return segments;
}

// Halves every piece longer than `longest` while checking; takes the rest as
// they are.
auto splitLongerThan(double longest) {
  return RefitWith([=](AIPathSegment pair[2], uint8_t check) {
    return check && pair[1].p.h - pair[0].p.h > longest ? kRefitSplitStatus : kNoErr;
  });
}

AIErr shiftUp(AIRealPoint* p, double, AIRealPoint, uint8_t) {
  p->v += 5;
  return kNoErr;
}

auto warpWith(WarpPointProc procedure, AIRealPoint offset = {0, 1}) {
  return RefitWith([=](AIPathSegment pair[2], uint8_t check) {
    return transPointsOnBezier2_WpT(0, procedure, pair, check, 100, offset, 0);
  });
}

using PieceLoop = ToolEngineTest;

// The area route with nothing outside its reach and nothing to pre-split:
// each piece refit as an area tool refits one inside its area.
const std::vector<AreaSplit> kNoSplits;
const PieceArea kEverywhere = {{-1, -1e9, -1, -1e9}, {-1e9, 1e9, 1e9, -1e9}, &kNoSplits};

int32_t refitEverywhere(std::span<AIPathSegment> source, bool closed, const PieceRefit& refit) {
  return refitPath(source, closed, g->segmentBuffer, refit, kEverywhere);
}

// The path's pieces refit in `ranges` shares apart on the worker pool, then
// joined into out, as the workers refit one long path.
int32_t refitInRanges(std::span<const AIPathSegment> source, bool closed, const PieceRefit& refit,
                      const PieceArea& area, int ranges, std::vector<AIPathSegment>& out) {
  std::vector<AIPathSegment> copy(source.begin(), source.end());
  out.assign(kSegmentBufferCount, {});
  return refitPath(copy, closed, out.data(), refit, area, ranges);
}

TEST_F(PieceLoop, APathOfFewerThanTwoAnchorsIsLeftAlone) {
  for (int anchors : {0, 1}) {
    std::vector<AIPathSegment> source = line(anchors);
    EXPECT_EQ(refitEverywhere(source, false, warpWith(shiftUp)), 0);
    EXPECT_EQ(refitEverywhere(source, true, warpWith(shiftUp)), 0);
  }
}

TEST_F(PieceLoop, WithoutADragTheGeometryStaysAndOpenEndsRetract) {
  std::vector<AIPathSegment> source = {smooth(0, 0, 3, 4), smooth(30, 10, 5, 0), smooth(60, 0, 2, -2)};
  const std::vector<AIPathSegment> before = source;
  ASSERT_EQ(refitEverywhere(source, false, warpWith(shiftUp, {0, 0})), 3);
  const AIPathSegment* out = g->segmentBuffer;
  EXPECT_TRUE(out[0].in.h == 0 && out[0].in.v == 0);
  EXPECT_TRUE(out[2].out.h == 60 && out[2].out.v == 0);
  AIPathSegment first = before[0], last = before[2];
  first.in = first.p;
  last.out = last.p;
  EXPECT_TRUE(sameSegment(out[0], first));
  EXPECT_TRUE(sameSegment(out[1], before[1]));
  EXPECT_TRUE(sameSegment(out[2], last));
}

void expectNear(const AIRealPoint& a, const AIRealPoint& b, double tolerance) {
  EXPECT_NEAR(a.h, b.h, tolerance);
  EXPECT_NEAR(a.v, b.v, tolerance);
}

TEST_F(PieceLoop, AClosedPathsFirstAnchorIsTheClosingPiecesEnd) {
  TestPath ring = scaled(unitPaths()[3], 100, 0, 0);
  std::vector<AIPathSegment> source = ring.segments;
  ASSERT_EQ(refitEverywhere(source, true, warpWith(shiftUp)), 4);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const AIPathSegment& out = g->segmentBuffer[k];
    AIPathSegment moved = ring.segments[k];
    for (AIRealPoint* p : {&moved.p, &moved.in, &moved.out}) p->v += 5;
    EXPECT_TRUE(out.p.h == moved.p.h && out.p.v == moved.p.v);
    // Handles are aimed along the probes a thousandth of the way in.
    expectNear(out.in, moved.in, 0.05);
    expectNear(out.out, moved.out, 0.05);
    EXPECT_TRUE(out.corner);
  }
}

struct CapCase {
  int anchors;
  bool closed;
  double lastSpacing;  // the last piece's length; pieces over 0.6 get halved
  int32_t written;     // 0: left as it was
};

class PieceLoopCap : public ToolEngineParamTest<CapCase> {};

TEST_P(PieceLoopCap, APathThatWouldPassTheCapKeepsItsShape) {
  const CapCase& c = GetParam();
  std::vector<AIPathSegment> source = line(c.anchors, 0.5);
  source.back().p.h = source.back().in.h = source.back().out.h =
      static_cast<AIReal>(source[c.anchors - 2].p.h + c.lastSpacing);
  std::vector<AIPathSegment> copy = source;
  EXPECT_EQ(refitEverywhere(copy, c.closed, splitLongerThan(0.6)), c.written);
  // Refit in shares apart, the same cap holds.
  std::vector<AIPathSegment> joined;
  ASSERT_EQ(refitInRanges(source, c.closed, splitLongerThan(0.6), kEverywhere, 3, joined), c.written);
  for (int32_t k = 0; k < c.written; ++k)
    ASSERT_TRUE(sameSegment(joined[size_t(k)], g->segmentBuffer[k])) << "segment " << k;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PieceLoopCap,
                         ::testing::Values(CapCase{31998, false, 0.5, 31998}, CapCase{31999, false, 0.5, 0},
                                           CapCase{32000, false, 0.5, 0}, CapCase{40000, false, 0.5, 0},
                                           CapCase{31996, false, 1, 31997}, CapCase{31997, false, 1, 31998},
                                           CapCase{31998, true, 0.5, 31998}, CapCase{31997, true, 1, 31998},
                                           // The last piece fills the buffer to its end; no closing piece fits.
                                           CapCase{31997, true, 2, 0}));

struct CrowdedTailCase {
  int plain;        // pieces of half a point first, each one segment
  int crowded;      // then pieces of 100 points, halved into 208 segments each
  bool closed;      // the closing piece runs back, one segment
  int32_t written;  // 0: left as it was
};

class PieceLoopCrowdedTail : public ToolEngineParamTest<CrowdedTailCase> {};

// The long pieces crowd the last share past its part while the shares before
// it stay short: the segments the path comes to decide it, and a path past
// the cap is found so by the shares, with no piece refit again outside them.
TEST_P(PieceLoopCrowdedTail, ASharePastItsPartCountsAllItsPieces) {
  if (WorkerPool::shared().size() < 2) GTEST_SKIP() << "one worker refits the path alone";
  const CrowdedTailCase& c = GetParam();
  std::vector<AIPathSegment> source = line(c.plain + 1, 0.5);
  for (int k = 1; k <= c.crowded; ++k) source.push_back(corner(c.plain * 0.5 + k * 100.0, 0));
  std::atomic<int> alone = 0;
  auto refit = RefitWith([&alone](AIPathSegment pair[2], uint8_t check) {
    if (!WorkerPool::onWorker()) ++alone;
    return check && pair[1].p.h - pair[0].p.h > 0.6 ? kRefitSplitStatus : kNoErr;
  });
  std::vector<AIPathSegment> joined;
  EXPECT_EQ(refitInRanges(source, c.closed, refit, kEverywhere, 3, joined), c.written);
  if (c.written == 0) {
    EXPECT_EQ(alone.load(), 0) << "pieces refit again after the shares";
  }
  std::vector<AIPathSegment> copy = source;
  ASSERT_EQ(refitEverywhere(copy, c.closed, splitLongerThan(0.6)), c.written);
  for (int32_t k = 0; k < c.written; ++k)
    ASSERT_TRUE(sameSegment(joined[size_t(k)], g->segmentBuffer[k])) << "segment " << k;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PieceLoopCrowdedTail,
                         ::testing::Values(CrowdedTailCase{381, 152, false, 31998},
                                           CrowdedTailCase{382, 152, false, 0},
                                           CrowdedTailCase{381, 152, true, 31998},
                                           CrowdedTailCase{382, 152, true, 0},
                                           CrowdedTailCase{200, 300, false, 0}));

TEST_F(PieceLoop, APieceThatAlwaysAsksForASplitEndsAtTheCap) {
  int calls = 0;
  auto always = RefitWith([&](AIPathSegment*, uint8_t check) {
    ++calls;
    return check ? kRefitSplitStatus : kNoErr;
  });
  std::vector<AIPathSegment> source = line(2, 100);
  EXPECT_EQ(refitEverywhere(source, false, always), 0);
  EXPECT_LT(calls, 3 * kSegmentBufferCount);
}

AIErr jump(AIRealPoint* p, double, AIRealPoint, uint8_t) {
  if (p->h > 50.3) p->v += 10;
  return kNoErr;
}

TEST_F(PieceLoop, ADiscontinuityIsHalvedABoundedNumberOfTimes) {
  std::vector<AIPathSegment> source = line(2, 100);
  int32_t count = refitEverywhere(source, false, warpWith(jump));
  ASSERT_GT(count, 2);
  EXPECT_LT(count, 80);
  const AIPathSegment* out = g->segmentBuffer;
  EXPECT_FLOAT_EQ(out[0].p.v, 0);
  EXPECT_FLOAT_EQ(out[count - 1].p.v, 10);
  for (int k = 0; k + 1 < count; ++k) EXPECT_LT(out[k].p.h, out[k + 1].p.h);
}

AIErr notFinite(AIRealPoint* p, double, AIRealPoint, uint8_t) {
  if (p->h > 50) p->v = NAN;
  return kNoErr;
}

TEST_F(PieceLoop, NothingThatIsNotFiniteIsWritten) {
  std::vector<AIPathSegment> source = line(5, 25);
  EXPECT_EQ(refitEverywhere(source, false, warpWith(notFinite)), 0);
  source = line(5, 25);
  source[2].out.h = INFINITY;
  EXPECT_EQ(refitEverywhere(source, true, warpWith(shiftUp)), 0);
}

// A lens of radius 10 about (50, 0) that lifts what it covers by 1.
AIErr lift(AIRealPoint* p, AIRealPoint, double, int16_t) {
  if (std::hypot(p->h - 50, p->v) > 10) return kOutsideToolAreaStatus;
  p->v += 1;
  return kNoErr;
}

TEST_F(PieceLoop, APieceCrossingTheAreaGetsAnAnchorThere) {
  g->areaCenter = {50, 0};
  const AIRealRect area = {40, 10, 60, -10};
  auto lens = RefitWith([](AIPathSegment pair[2], uint8_t check) {
    return transPointsOnBezier2_LnT(0, lift, pair, check, {20, 20}, 1, 1);
  });
  // Its ends and probes all lie outside the lens: without the area the piece
  // is taken as it was.
  std::vector<AIPathSegment> source = line(2, 100);
  ASSERT_EQ(refitEverywhere(source, false, lens), 2);
  EXPECT_FLOAT_EQ(g->segmentBuffer[1].p.h, 100);
  std::vector<AreaSplit> splits;
  const PieceArea crossed = {area, reachAround(area), &splits};
  for (bool closed : {false, true}) {
    source = line(2, 100);
    if (closed) std::swap(source[0], source[1]);  // the closing piece crosses it
    int32_t reaching = 0;
    ASSERT_EQ(findAreaSplits(source, closed, crossed, splits, &reaching), kNoErr);
    int32_t count = refitPath(source, closed, g->segmentBuffer, lens, crossed);
    ASSERT_GT(count, 2) << closed;
    bool lifted = false;
    for (int k = 0; k < count; ++k) lifted |= g->segmentBuffer[k].p.h == 50 && g->segmentBuffer[k].p.v == 1;
    EXPECT_TRUE(lifted) << closed;
  }
}

// The pre-split runs on the host's thread through the host's Bezier calls:
// each call that fails is answered, never taken for a piece with no crossing.
TEST_F(PieceLoop, AHostFailureFindingThePreSplitIsAnswered) {
  const AIRealRect area = {40, 10, 60, -10};
  const std::vector<AIPathSegment> source = line(2, 100);
  std::vector<AreaSplit> splits;
  const PieceArea beforehand = {area, reachAround(area), &splits};
  int32_t reaching = 0;
  ASSERT_EQ(findAreaSplits(source, false, beforehand, splits, &reaching), kNoErr);
  ASSERT_EQ(splits.size(), 1u) << "the line crosses the area once";
  for (const char* call : {"Length", "Evaluate", "Divide"}) {
    host().failures().add(call, kOutOfMemoryErr);
    EXPECT_EQ(findAreaSplits(source, false, beforehand, splits, &reaching), kOutOfMemoryErr) << call;
    host().failures().clear();
  }
}

// An area of the refit tests: a rectangle of this size about its centre.
struct NamedArea {
  const char* name;
  AIRealPoint centre;
  AIRealPoint size;

  AIRealRect rect() const {
    return {AIReal(centre.h - size.h / 2), AIReal(centre.v + size.v / 2), AIReal(centre.h + size.h / 2),
            AIReal(centre.v - size.v / 2)};
  }
};

// The unit shapes scaled up, and a closed ring of `anchors` smooth anchors
// about (100, 100) with handles of this length.
std::vector<TestPath> unitShapesAndRing(const char* ringName, int anchors, double handle) {
  std::vector<TestPath> shapes;
  for (const TestPath& shape : unitPaths()) shapes.push_back(scaled(shape, 200, 0, 0));
  TestPath ring{ringName, {}, true};
  for (int a = 0; a < anchors; ++a) {
    const double t = 2 * std::numbers::pi * a / anchors;
    ring.segments.push_back(
        smooth(100 + 90 * std::cos(t), 100 + 90 * std::sin(t), -handle * std::sin(t), handle * std::cos(t)));
  }
  shapes.push_back(ring);
  return shapes;
}

// The Lens twirl over each unit shape and a ring of long pieces, with lenses
// that miss the path, cross pieces whose ends lie outside (the pre-split),
// sit inside it, or cover it: the pieces passed over outside the area's
// reach, also with the pieces refit in shares apart and joined, give exactly
// the refit of every piece.
TEST_F(PieceLoop, ThePiecesOutsideTheReachAndRangesRefitApartChangeNothing) {
  const std::vector<TestPath> shapes = unitShapesAndRing("ring of long pieces", 12, 20);
  const NamedArea lenses[] = {{"missing", {600, 600}, {50, 50}},
                              {"across a piece", {100, 140}, {40, 30}},
                              {"on the ring's rim", {190, 100}, {30, 60}},
                              {"inside", {100, 100}, {20, 20}},
                              {"covering", {100, 100}, {600, 500}}};
  std::vector<AIPathSegment> expected(kSegmentBufferCount), found(kSegmentBufferCount);
  std::vector<AreaSplit> splits;
  size_t pathsSplit = 0;
  for (const TestPath& shape : shapes)
    for (const NamedArea& lens : lenses) {
      g->areaCenter = lens.centre;
      const AIRealRect area = lens.rect();
      // Taken here: the shares refit on the workers, which read no globals.
      const LensStep_LnT step = lensStep_LnT(transTwirlProc_LnT, lens.size, 2, 1);
      auto twirl = RefitWith([&step](AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) {
        return transPointsOnBezier2_LnT(2, step, pair, check, anchors);
      });
      const std::string what = shape.name + std::string(", lens ") + lens.name;
      std::vector<AIPathSegment> source = shape.segments;
      const PieceArea beforehand = {area, reachAround(area), &splits};
      int32_t reaching = 0;
      ASSERT_EQ(findAreaSplits(source, shape.closed, beforehand, splits, &reaching), kNoErr) << what;
      const PieceArea everyPiece = {area, {-1e9, 1e9, 1e9, -1e9}, &splits};
      const int32_t count = refitPath(source, shape.closed, expected.data(), twirl, everyPiece);
      source = shape.segments;
      pathsSplit += !splits.empty();
      const auto pieces = static_cast<int32_t>(shape.closed ? source.size() : source.size() - 1);
      if (lens.name == std::string("missing")) {
        EXPECT_EQ(reaching, 0) << what << ": the pieces the refit works on";
      }
      if (lens.name == std::string("covering")) {
        EXPECT_EQ(reaching, pieces) << what;
      }
      ASSERT_EQ(refitPath(source, shape.closed, found.data(), twirl, beforehand), count) << what;
      for (int32_t k = 0; k < count; ++k)
        EXPECT_TRUE(sameSegment(found[size_t(k)], expected[size_t(k)])) << what << ", within reach, segment " << k;
      for (const int ranges : {2, 3}) {
        if (ranges > int(shape.segments.size()) - 1) continue;
        std::vector<AIPathSegment> joined;
        ASSERT_EQ(refitInRanges(shape.segments, shape.closed, twirl, beforehand, ranges, joined), count) << what;
        for (int32_t k = 0; k < count; ++k)
          EXPECT_TRUE(sameSegment(joined[size_t(k)], expected[size_t(k)]))
              << what << ", " << ranges << " ranges, " << k;
      }
    }
  EXPECT_GT(pathsSplit, 0u) << "some lens crosses a piece between two anchors outside it";
}

}  // namespace

namespace {

// The area refits of every Lens kind and Craft motion, as the drivers bind
// them (each piece handed the anchors mapped before it), beside the same
// refits mapping every anchor of every piece anew.
struct AreaRefitCase {
  std::string name;
  ErrorFunction<AIErr(AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors)> handedOn;
  ErrorFunction<AIErr(AIPathSegment pair[2], uint8_t check)> mappedAnew;
};

std::vector<AreaRefitCase> areaRefits(AIRealPoint lensSize, double radius) {
  std::vector<AreaRefitCase> cases;
  const struct {
    const char* name;
    int16_t kind;
    LensPointProc procedure;
    double amount;
    int16_t cycle;
  } lenses[] = {{"fish-eye", kLensFishEye, transPositiveFishEyeProc_LnT, 0.7, 0},
                {"pinch", kLensFishEye, transNegativeFishEyeProc_LnT, -0.6, 0},
                {"lupe 2", kLensLupe, transLupeProc_LnT, 2, 0},
                {"lupe 0.5", kLensLupe, transLupeProc_LnT, 0.5, 0},
                {"twirl", kLensTwirl, transTwirlProc_LnT, 2, 1},
                {"repeated twirl", kLensTwirl, transRepTwirlProc_LnT, 3, 3}};
  for (const auto& l : lenses) {
    const LensDistortion_LnT d{l.kind, l.procedure, l.amount, l.cycle, lensSize};
    const auto bound = lensRefit_LnT(d);
    cases.push_back({std::string("lens ") + l.name,
                     [bound](AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) {
                       return bound.refit(pair, check, anchors);
                     },
                     [d](AIPathSegment pair[2], uint8_t check) {
                       return transPointsOnBezier2_LnT(d.kind, d.procedure, pair, check, d.areaSize, d.amount, d.cycle);
                     }});
  }
  const struct {
    const char* name;
    int16_t kind;
    CraftPointProc procedure;
    AIRealPoint offset;
  } motions[] = {{"craft move", kCraftMove, transRadialProc_CfT, {30, -20}},
                 {"craft scale", kCraftScale, transRadialProc2_CfT, {0.8f, 0}},
                 {"craft twirl", kCraftTwirl, transTwirlProc2_CfT, {1.5f, 0}}};
  for (const auto& m : motions) {
    const CraftMotion_CfT motion{m.kind, craftStep_CfT(m.procedure, radius, m.offset, craftResist_CfT())};
    const auto bound = craftRefit_CfT(motion);
    cases.push_back({m.name,
                     [bound](AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) {
                       return bound.refit(pair, check, anchors);
                     },
                     [motion](AIPathSegment pair[2], uint8_t check) {
                       const CraftStep_CfT& step = motion.step;
                       return transPointsOnBezier2_CfT(motion.kind, step.procedure, pair, check, step.radius,
                                                       step.offset);
                     }});
  }
  return cases;
}

// Each piece of an area refit starts from the anchors the pieces and halves
// before it mapped: every shape, area and kind gives, segment for segment,
// what mapping every anchor anew gives, in shares apart too.
TEST_F(PieceLoop, AnchorsHandedOnGiveTheSegmentsOfMappingEveryAnchor) {
  // The ring's pieces are refit, passed over outside the area's reach, then refit again.
  const std::vector<TestPath> shapes = unitShapesAndRing("ring", 24, 10);
  const NamedArea areas[] = {{"across a piece", {100, 140}, {40, 30}},
                             {"on the ring's rim", {190, 100}, {40, 60}},
                             {"on two sides of the ring", {100, 100}, {200, 30}},
                             {"inside", {100, 100}, {60, 60}},
                             {"an ellipse over the middle", {90, 110}, {240, 120}},
                             {"covering", {100, 100}, {600, 500}}};
  std::vector<AIPathSegment> expected(kSegmentBufferCount), found(kSegmentBufferCount);
  std::vector<AreaSplit> splits;
  int32_t halvings = 0;
  for (const auto& a : areas) {
    // The steps take the centre when they are set up, as a drag step's do.
    g->areaCenter = a.centre;
    g->downPoint = g->currentPoint = a.centre;
    g->centerIsCurrent_f = true;
    for (const AreaRefitCase& refits : areaRefits(a.size, a.size.h / 2))
      for (const TestPath& shape : shapes) {
        const std::string what = shape.name + ", " + a.name + ", " + refits.name;
        const AIRealRect area = a.rect();
        const PieceArea beforehand = {area, reachAround(area), &splits};
        int32_t reaching = 0;
        ASSERT_EQ(findAreaSplits(shape.segments, shape.closed, beforehand, splits, &reaching), kNoErr) << what;
        std::vector<AIPathSegment> source = shape.segments;
        const int32_t count =
            refitPath(source, shape.closed, expected.data(), RefitWith(refits.mappedAnew), beforehand);
        source = shape.segments;
        ASSERT_EQ(refitPath(source, shape.closed, found.data(), RefitWith(refits.handedOn), beforehand), count) << what;
        halvings += std::max(0, count - int32_t(shape.segments.size()) - int32_t(splits.size()));
        for (int32_t k = 0; k < count; ++k)
          EXPECT_TRUE(sameSegment(found[size_t(k)], expected[size_t(k)])) << what << ", segment " << k;
        std::vector<AIPathSegment> joined;
        if (shape.segments.size() < 3) continue;
        ASSERT_EQ(refitInRanges(shape.segments, shape.closed, RefitWith(refits.handedOn), beforehand, 2, joined), count)
            << what;
        for (int32_t k = 0; k < count; ++k)
          EXPECT_TRUE(sameSegment(joined[size_t(k)], expected[size_t(k)])) << what << ", 2 ranges, segment " << k;
      }
  }
  EXPECT_GT(halvings, 100) << "the refits halve pieces, so that halves hand anchors on";
}

}  // namespace
