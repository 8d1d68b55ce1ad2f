// The 3D transform through the host: paths read, refitted, written back and
// restacked; the split form of the rotate tool; failures that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/ExpectNoError.h"
#include "ThreeDRecord.h"
#include "core/DocumentPlugin.h"
#include "threed/_3DTransform.h"
#include "tools/ReferenceRefit.h"
#include "tools/TestPaths.h"
#include "tools/common/PieceLoop.h"
#include "tools/common/RefitMembers.h"
#include "tools/common/WorkerPool.h"

namespace {

// Handles are aimed through probes near the anchors, in the build's reals.
constexpr double kHandleSlack = sizeof(AIReal) == sizeof(float) ? 1e-3 : 1e-4;

class ThreeDTransform : public DocumentPlugin {
 protected:
  AIArtHandle group(AIArtHandle into = nullptr) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kGroupArt, into ? kPlaceInsideOnBottom : kPlaceAboveAll, into, &made), kNoErr);
    return made;
  }
  static std::vector<AIArtHandle> children(AIArtHandle container) {
    std::vector<AIArtHandle> out;
    AIArtHandle child = nullptr;
    EXPECT_EQ(sAIArt->GetArtFirstChild(container, &child), kNoErr);
    for (; child; expectNoError(sAIArt->GetArtSibling(child, &child))) out.push_back(child);
    return out;
  }
  // A record of the kind with its radians and matrices, as a regeneration has it.
  static _3DTFilterParams record(int16_t kind) {
    _3DTFilterParams r = defaultRecord(kind);
    setInnerParms(&r);
    return r;
  }
  void SetUp() override {
    DocumentPlugin::SetUp();
    startBlocks = liveBlocks();
  }
  std::vector<std::string> liveBlocks() {
    std::vector<std::string> names;
    for (const auto& b : plugin.host.blocks().live()) names.push_back(b.name);
    std::sort(names.begin(), names.end());
    return names;
  }
  // The blocks the plug-in held before the test.
  std::vector<std::string> startBlocks;
};

void expectSame(const std::vector<AIPathSegment>& got, const std::vector<AIPathSegment>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) EXPECT_TRUE(sameSegment(got[k], want[k])) << "segment " << k;
}

TEST_F(ThreeDTransform, AStraightLineSeenFlatKeepsItsAnchorsAndGainsHandlesAtItsThirds) {
  AIArtHandle line = newPath({corner(0, 0), corner(90, 30)}, false);
  _3DTFilterParams r = record(k3DSimpleRotation);
  r.x0Rot = 0, r.perspective = 0;
  setInnerParms(&r);
  ASSERT_EQ(go_3DTransform(line, &r), kNoErr);
  const std::vector<AIPathSegment> out = segmentsOf(line);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(out[0].p.h, 0, kRealSlack);
  EXPECT_NEAR(out[0].out.h, 30, kHandleSlack);
  EXPECT_NEAR(out[0].out.v, 10, kHandleSlack);
  EXPECT_NEAR(out[1].in.h, 60, kHandleSlack);
  EXPECT_NEAR(out[1].in.v, 20, kHandleSlack);
  EXPECT_TRUE(out[0].corner && out[1].corner);
  // The outer handles of an open path end on their anchors.
  EXPECT_TRUE(out[0].in.h == out[0].p.h && out[0].in.v == out[0].p.v);
  EXPECT_TRUE(out[1].out.h == out[1].p.h && out[1].out.v == out[1].p.v);
}

TEST_F(ThreeDTransform, AClosedSquareTakesItsFirstInHandleFromTheClosingPiece) {
  AIArtHandle square = newPath({corner(0, 0), corner(60, 0), corner(60, 60), corner(0, 60)}, true);
  _3DTFilterParams r = record(k3DSimpleRotation);
  r.x0Rot = 0, r.perspective = 0;
  setInnerParms(&r);
  ASSERT_EQ(go_3DTransform(square, &r), kNoErr);
  const std::vector<AIPathSegment> out = segmentsOf(square);
  ASSERT_EQ(out.size(), 4u);
  // The closing piece runs from (0, 60) down to (0, 0).
  EXPECT_NEAR(out[0].in.h, 0, kHandleSlack);
  EXPECT_NEAR(out[0].in.v, 20, kHandleSlack);
  EXPECT_NEAR(out[0].out.h, 20, kHandleSlack);
}

TEST_F(ThreeDTransform, APathOfOneAnchorIsWrittenBackUnchanged) {
  AIArtHandle holder = group();
  AIArtHandle dot = newPath({{{5, 5}, {1, 2}, {8, 9}, false}}, false, holder);
  newPath({corner(0, 0), corner(100, 40)}, false, holder);
  const std::vector<AIPathSegment> before = segmentsOf(dot);
  _3DTFilterParams r = record(k3DTwist);
  ASSERT_EQ(go_3DTransform(holder, &r), kNoErr);
  expectSame(segmentsOf(dot), before);
}

TEST_F(ThreeDTransform, NothingToTransformAnswersNoSelectionOrNothing) {
  _3DTFilterParams r = record(k3DTwist);
  EXPECT_EQ(go_3DTransform(group(), &r), kNoSelectionErr);
  AIArtHandle dot = newPath({corner(5, 5), corner(5, 5)}, false);
  EXPECT_EQ(go_3DTransform(dot, &r), kNoErr);
  expectSame(segmentsOf(dot), {corner(5, 5), corner(5, 5)});
  EXPECT_EQ(liveBlocks(), startBlocks);
}

TEST_F(ThreeDTransform, AnOverflowWritesNothingBack) {
  // Upright art has no width for the arc's angle.
  AIArtHandle holder = group();
  AIArtHandle first = newPath({corner(0, 0), corner(0, 50)}, false, holder);
  AIArtHandle second = newPath({corner(0, 10), corner(0, 40)}, false, holder);
  _3DTFilterParams r = record(k3DArc);
  EXPECT_EQ(go_3DTransform(holder, &r), k3DOverflowErr);
  expectSame(segmentsOf(first), {corner(0, 0), corner(0, 50)});
  expectSame(segmentsOf(second), {corner(0, 10), corner(0, 40)});
}

TEST_F(ThreeDTransform, AFailedAllocationFreesEveryBlockAndWritesNothing) {
  for (const char* name : {"AIArtHandle", "+AIArtHandle", "paths info buffer", "segs buffer", "transform sgs",
                           "transform segs", "reorder buffer"}) {
    SCOPED_TRACE(name);
    AIArtHandle holder = group();
    for (int k = 0; k < 3; ++k) newPath({corner(0, 10.0 * k), corner(100, 10.0 * k + 5)}, false, holder);
    const std::vector<AIPathSegment> before = segmentsOf(children(holder)[0]);
    _3DTFilterParams r = record(k3DSphere);
    plugin.host.blocks().failNextAllocationNamed(name);
    EXPECT_EQ(go_3DTransform(holder, &r), kOutOfMemoryErr);
    EXPECT_EQ(liveBlocks(), startBlocks);
    if (std::string(name) != "reorder buffer") expectSame(segmentsOf(children(holder)[0]), before);
    EXPECT_EQ(g->pathsInfo.resultPaths, nullptr);
    ASSERT_EQ(sAIArt->DisposeArt(holder), kNoErr);
  }
}

TEST_F(ThreeDTransform, RepeatedStepsReMapTheUntouchedSourceCopies) {
  AIArtHandle holder = group();
  AIArtHandle s = newPath({smooth(0, 0, 20, 0), smooth(50, 30, 0, 20), smooth(100, 60, 20, 0)}, false, holder);
  AIArtHandle box = newPath({corner(10, 10), corner(40, 10), corner(40, 40), corner(10, 40)}, true, holder);
  const std::vector<AIPathSegment> sBefore = segmentsOf(s), boxBefore = segmentsOf(box);
  _3DTFilterParams r = record(k3DTwirl);
  ASSERT_EQ(pre_3DTransform(holder, &r), kNoErr);
  ASSERT_EQ(g->pathsInfo.pathCount, 2);
  r.xRot = 50;
  setInnerParms(&r);
  ASSERT_EQ(doTransform(&r, &g->pathsInfo, r.whatEffect), kNoErr);
  r.xRot = 20;
  setInnerParms(&r);
  ASSERT_EQ(doTransform(&r, &g->pathsInfo, r.whatEffect), kNoErr);
  const PathInfo& source = g->pathsInfo.sourcePaths[0];
  expectSame(std::vector<AIPathSegment>(source.segs, source.segs + source.segCount), sBefore);
  const PathInfo& stepped = g->pathsInfo.resultPaths[1];
  std::vector<AIPathSegment> step(stepped.segs, stepped.segs + stepped.segCount);
  releasePathsInfo(&g->pathsInfo);
  // The same turn in one go gives the same result.
  ASSERT_EQ(go_3DTransform(holder, &r), kNoErr);
  expectSame(segmentsOf(box), step);
  EXPECT_NE(segmentsOf(box).size(), boxBefore.size());
  EXPECT_EQ(liveBlocks(), startBlocks);
}

// Enough anchors to go to the worker pool: every entry, depth included, is
// what the path refit on its own gives, whether the paths fit one round, take
// more rounds than one (a round answers at most 256 paths) or fill the room
// the workers pack their refits into.
TEST_F(ThreeDTransform, ManyPathsOnTheWorkersGiveWhatEachPathGivesAlone) {
  struct Layout {
    int paths;
    int anchors;
    std::vector<int16_t> kinds;
  };
  for (const Layout& layout :
       {Layout{11, 500, {k3DSphere, k3DTwirl}}, Layout{260, 16, {k3DTwirl}}, Layout{17, 4001, {k3DSphere}}}) {
    SCOPED_TRACE(layout.paths);
    AIArtHandle holder = group();
    for (int p = 0; p < layout.paths; ++p) {
      std::vector<AIPathSegment> ring;
      for (int k = 0; k < layout.anchors; ++k) {
        const double a = 2 * kPi * k / layout.anchors, r = 40 + 3 * std::sin(17 * a) + p % 11;
        const double h = 100 * (p % 4) + r * std::cos(a), v = 100 * (p / 4) + r * std::sin(a);
        ring.push_back(smooth(h, v, -0.1 * r * std::sin(a), 0.1 * r * std::cos(a)));
      }
      newPath(ring, true, holder);
    }
    for (int16_t kind : layout.kinds) {
      SCOPED_TRACE(kind);
      _3DTFilterParams r = record(kind);
      ASSERT_EQ(pre_3DTransform(holder, &r), kNoErr);
      ASSERT_EQ(doTransform(&r, &g->pathsInfo, r.whatEffect), kNoErr);
      for (int p = 0; p < layout.paths; ++p) {
        PathInfo alone{0, false, 0, nullptr};
        ASSERT_EQ(transformPath(&r, &g->pathsInfo.sourcePaths[p], &alone), kNoErr);
        const PathInfo& together = g->pathsInfo.resultPaths[p];
        EXPECT_EQ(together.depth, alone.depth) << "path " << p;
        expectSame(std::vector<AIPathSegment>(together.segs, together.segs + together.segCount),
                   std::vector<AIPathSegment>(alone.segs, alone.segs + alone.segCount));
        ASSERT_EQ(sAIBlockAlloc->DisposeBlock(alone.segs), kNoErr);
      }
      releasePathsInfo(&g->pathsInfo);
    }
    ASSERT_EQ(sAIArt->DisposeArt(holder), kNoErr);
  }
  EXPECT_EQ(liveBlocks(), startBlocks);
}

// A closed wavy ring of smooth anchors about (h, v).
std::vector<AIPathSegment> wavyRing(int anchors, double h, double v, double radius) {
  std::vector<AIPathSegment> ring;
  for (int k = 0; k < anchors; ++k) {
    const double a = 2 * kPi * k / anchors, r = radius + 3 * std::sin(17 * a);
    ring.push_back(smooth(h + r * std::cos(a), v + r * std::sin(a), -0.1 * r * std::sin(a), 0.1 * r * std::cos(a)));
  }
  return ring;
}

// The refit one piece at a time, each anchor mapped again for every piece it
// ends: what every table entry must be, bit for bit.
struct PieceByPiece {
  PieceByPiece(const _3DTFilterParams& r, const PathInfo& source) : out(kSegmentBufferCount) {
    std::vector<AIPathSegment> walked(source.segs, source.segs + source.segCount);
    const auto refit = [&](AIPathSegment pair[2], uint8_t check) {
      return piece_refit::refitPiece(piece_refit::SpaceMember{{}, &r, &depth}, pair, check);
    };
    const int32_t count = referenceRefit(std::span<AIPathSegment>(walked), source.closed, out.data(), refit, &error);
    if (count > 0) {
      out.resize(size_t(count));
    } else {
      out.assign(source.segs, source.segs + source.segCount);
      depth = source.depth;
    }
  }
  std::vector<AIPathSegment> out;
  double depth = -k3DHuge;
  AIErr error = kNoErr;
};

// One long path has its probes mapped by every worker before it is fitted;
// many paths go a round of one per worker: each entry, depth included, is
// what the piece-by-piece refit gives, for every kind.
TEST_F(ThreeDTransform, EveryKindGivesWhatThePieceByPieceRefitGives) {
  AIArtHandle longPath = group();
  newPath(wavyRing(6000, 0, 0, 120), true, longPath);
  AIArtHandle manyPaths = group();
  for (int p = 0; p < 11; ++p) newPath(wavyRing(500, 100 * (p % 4), 100 * (p / 4), 40 + p), p % 3 != 0, manyPaths);
  for (AIArtHandle holder : {longPath, manyPaths}) {
    for (int16_t kind = k3DSimpleRotation; kind <= k3DCylinder; ++kind) {
      SCOPED_TRACE(kind);
      _3DTFilterParams r = record(kind);
      ASSERT_EQ(pre_3DTransform(holder, &r), kNoErr);
      const AIErr answer = doTransform(&r, &g->pathsInfo, r.whatEffect);
      for (int64_t p = 0; p < g->pathsInfo.pathCount; ++p) {
        const PieceByPiece want(r, g->pathsInfo.sourcePaths[p]);
        if (want.error) {
          EXPECT_EQ(answer, want.error);
          break;
        }
        const PathInfo& got = g->pathsInfo.resultPaths[p];
        EXPECT_EQ(got.depth, want.depth);
        expectSame(std::vector<AIPathSegment>(got.segs, got.segs + got.segCount), want.out);
      }
      releasePathsInfo(&g->pathsInfo);
    }
  }
  EXPECT_EQ(liveBlocks(), startBlocks);
}

// The rotate tool's steps reuse the blocks kept with the table: once two
// turns have each been mapped, going back and forth allocates nothing, with
// one long path beside a few short ones (their probes mapped by every worker)
// as with many paths the workers share out.
TEST_F(ThreeDTransform, DragStepsBetweenTurnsAlreadyMappedAllocateNothing) {
  AIArtHandle longPath = group();
  newPath(wavyRing(6000, 0, 0, 120), true, longPath);
  for (int p = 0; p < 3; ++p) newPath(wavyRing(500, 300, 100 * p, 40), true, longPath);
  AIArtHandle manyPaths = group();
  for (int p = 0; p < 20; ++p) newPath(wavyRing(300, 100 * (p % 5), 100 * (p / 5), 40), true, manyPaths);
  for (AIArtHandle holder : {longPath, manyPaths}) {
    _3DTFilterParams r = record(k3DSphere);
    ASSERT_EQ(pre_3DTransform(holder, &r), kNoErr);
    const auto step = [&r](double turn) {
      r.yRot = turn;
      setInnerParms(&r);
      return doTransform(&r, &g->pathsInfo, r.whatEffect);
    };
    ASSERT_EQ(step(10), kNoErr);
    ASSERT_EQ(step(40), kNoErr);
    const size_t allocations = plugin.host.blocks().allocationCount();
    for (double turn : {10, 40, 10, 40}) ASSERT_EQ(step(turn), kNoErr);
    EXPECT_EQ(plugin.host.blocks().allocationCount(), allocations);
    releasePathsInfo(&g->pathsInfo);
  }
  EXPECT_EQ(liveBlocks(), startBlocks);
}

// The probes of a long path are mapped into a block kept with the table: when
// it cannot be had, the step answers the host's error and every result stays
// what it was.
TEST_F(ThreeDTransform, AFailedProbeBlockLeavesTheResultsAsTheyWere) {
  if (WorkerPool::shared().size() < 2) GTEST_SKIP() << "one worker maps every path itself";
  AIArtHandle holder = group();
  newPath(wavyRing(6000, 0, 0, 120), true, holder);
  _3DTFilterParams r = record(k3DSphere);
  ASSERT_EQ(pre_3DTransform(holder, &r), kNoErr);
  const PathInfo& result = g->pathsInfo.resultPaths[0];
  const std::vector<AIPathSegment> before(result.segs, result.segs + result.segCount);
  plugin.host.blocks().failNextAllocationNamed("mapped probes");
  EXPECT_EQ(doTransform(&r, &g->pathsInfo, r.whatEffect), kOutOfMemoryErr);
  expectSame(std::vector<AIPathSegment>(result.segs, result.segs + result.segCount), before);
  releasePathsInfo(&g->pathsInfo);
  EXPECT_EQ(liveBlocks(), startBlocks);
}

// A result block that cannot be grown ends the step there: the paths before
// it hold their new results, it and the paths after it what they held.
TEST_F(ThreeDTransform, AResultThatCannotGrowKeepsItAndThePathsAfterItAsTheyWere) {
  AIArtHandle holder = group();
  // Short lines near the centre keep their two anchors; a line across the
  // sphere comes out as more pieces than it had; the ring brings the anchors
  // that send the paths to the workers.
  for (int p = 0; p < 3; ++p) newPath({corner(280 + 10 * p, 250), corner(285 + 10 * p, 250)}, false, holder);
  newPath({corner(-150, 240), corner(750, 240)}, false, holder);
  newPath(wavyRing(4000, 300, 240, 100), true, holder);
  _3DTFilterParams r = record(k3DSphere);
  ASSERT_EQ(pre_3DTransform(holder, &r), kNoErr);
  ASSERT_EQ(setupOfKind_3DT(r.whatEffect, r.whichRot)(&r), kNoErr);
  const PI& table = g->pathsInfo;
  std::vector<std::vector<AIPathSegment>> before, alone;
  int64_t grown = -1;
  for (int64_t p = 0; p < table.pathCount; ++p) {
    const PathInfo& result = table.resultPaths[p];
    before.emplace_back(result.segs, result.segs + result.segCount);
    PathInfo made{0, false, 0, nullptr};
    ASSERT_EQ(transformPath(&r, &table.sourcePaths[p], &made), kNoErr);
    alone.emplace_back(made.segs, made.segs + made.segCount);
    ASSERT_EQ(sAIBlockAlloc->DisposeBlock(made.segs), kNoErr);
    if (grown < 0 && made.segCount > result.segCount) grown = p;
  }
  ASSERT_EQ(grown, 3);
  plugin.host.blocks().failNextAllocationNamed("transform segs");
  EXPECT_EQ(doTransform(&r, &g->pathsInfo, r.whatEffect), kOutOfMemoryErr);
  for (int64_t p = 0; p < table.pathCount; ++p) {
    SCOPED_TRACE(p);
    const PathInfo& result = table.resultPaths[p];
    expectSame(std::vector<AIPathSegment>(result.segs, result.segs + result.segCount),
               p < grown ? alone[size_t(p)] : before[size_t(p)]);
  }
  releasePathsInfo(&g->pathsInfo);
  EXPECT_EQ(liveBlocks(), startBlocks);
}

// A table of depths for paths listed in order.
struct Depths {
  explicit Depths(const std::vector<double>& depths) : entries(depths.size()) {
    for (size_t k = 0; k < depths.size(); ++k) entries[k].depth = depths[k];
    table.pathCount = int64_t(depths.size());
    table.resultPaths = entries.data();
  }
  std::vector<PathInfo> entries;
  PI table{};
};

TEST_F(ThreeDTransform, RestackingMovesEachRunOfAContainerAsOneItemAtItsNearestDepth) {
  AIArtHandle top = group();
  AIArtHandle sub = group(top);
  AIArtHandle a = newPath({corner(0, 0), corner(1, 1)}, false, sub);
  AIArtHandle b = newPath({corner(0, 0), corner(1, 1)}, false, sub);
  AIArtHandle direct = newPath({corner(0, 0), corner(1, 1)}, false, top);
  AIArtHandle nearest = newPath({corner(0, 0), corner(1, 1)}, false, top);
  ASSERT_EQ(children(top), (std::vector<AIArtHandle>{sub, direct, nearest}));
  AIArtHandle list[] = {a, b, direct, nearest};
  AIArtHandle* listed = list;
  // The sub-group counts as deep as b, nearer than direct, farther than nearest.
  Depths depths({-5, 3, 1, 9});
  ASSERT_EQ(reorderPath(top, &listed, &depths.table), kNoErr);
  EXPECT_EQ(children(top), (std::vector<AIArtHandle>{nearest, sub, direct}));
  EXPECT_EQ(children(sub), (std::vector<AIArtHandle>{a, b}));
}

TEST_F(ThreeDTransform, EqualDepthsKeepTheirOrder) {
  AIArtHandle top = group();
  std::vector<AIArtHandle> paths;
  for (int k = 0; k < 4; ++k) paths.push_back(newPath({corner(0, 0), corner(1, 1)}, false, top));
  AIArtHandle* listed = paths.data();
  Depths depths({2, 2, 2, 2});
  ASSERT_EQ(reorderPath(top, &listed, &depths.table), kNoErr);
  // Each moved to the top in list order: the last listed ends uppermost.
  EXPECT_EQ(children(top), (std::vector<AIArtHandle>{paths[3], paths[2], paths[1], paths[0]}));
}

TEST_F(ThreeDTransform, APathOnAnotherLayerStopsTheRestack) {
  AIArtHandle top = group();
  AIArtHandle mine = newPath({corner(0, 0), corner(1, 1)}, false, top);
  AIArtHandle other = newPath({corner(0, 0), corner(1, 1)}, false, top);
  AILayerHandle first = nullptr, second = nullptr;
  ASSERT_EQ(sAILayer->GetCurrentLayer(&first), kNoErr);
  ASSERT_EQ(sAILayer->InsertLayer(first, kPlaceAbove, &second), kNoErr);
  ASSERT_EQ(sAILayer->SetCurrentLayer(second), kNoErr);
  AIArtHandle elsewhere = newPath({corner(0, 0), corner(1, 1)}, false);
  AIArtHandle list[] = {mine, elsewhere, other};
  AIArtHandle* listed = list;
  Depths depths({1, 2, 3});
  EXPECT_EQ(reorderPath(top, &listed, &depths.table), k3DLayerErr);
  EXPECT_EQ(children(top), (std::vector<AIArtHandle>{mine, other}));
}

TEST_F(ThreeDTransform, ATransformRestacksTheNearerPathsOnTop) {
  // Turned about Y after the shape, the left of the art comes nearest.
  AIArtHandle holder = group();
  AIArtHandle left = newPath({corner(0, 0), corner(10, 50)}, false, holder);
  AIArtHandle right = newPath({corner(90, 0), corner(100, 50)}, false, holder);
  AIArtHandle middle = newPath({corner(45, 0), corner(55, 50)}, false, holder);
  _3DTFilterParams r = record(k3DTwist);
  r.common1 = 0, r.yRot = 60;
  setInnerParms(&r);
  ASSERT_EQ(go_3DTransform(holder, &r), kNoErr);
  EXPECT_EQ(children(holder), (std::vector<AIArtHandle>{left, middle, right}));
}

}  // namespace
