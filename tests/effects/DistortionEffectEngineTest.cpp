// The Warp, Wave and Lens effects' simulated drag and their walk over the art,
// with double and with single-precision reals.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "DistortionEffectTestSupport.h"
#include "ErrorFunction.h"
#include "effects/DistortionEffectBlocks.h"
#include "effects/DistortionEffectRun.h"
#include "effects/LensEffectEngine.h"
#include "effects/WarpEffectEngine.h"
#include "effects/WaveEffectEngine.h"
#include "tools/AreaPaths.h"
#include "tools/warp/WarpDrivers.h"
#include "tools/wave/WaveDrivers.h"

namespace {

using DistortionEffectEngine = DistortionEffectTest;

// One simulated drag: the settings that go into the bounds setup, and the down and current points
// it must leave in g. Both the Warp and the Wave table use it, though the same kind number can
// drag differently in each: kind 2 starts from the top edge in both, kind 4 from an edge in Warp
// but from the centre in Wave.
struct DragCase {
  const char* what;
  // Orientation 0 drags vertically and 1 horizontally.
  int32_t kind, orientation;
  // Both are fractions of the art's size. The bend is measured along the drag and the centre
  // across it, from the middle: on 200 by 100 art, a centre of 0.25 puts a vertical drag at 100 +
  // 0.25 * 200 = 150, and a bend of 0.5 moves it by 0.5 * 100 = 50.
  double bend, centre;
  AIPoint down, current;
};

// Bounds (0, 100, 200, 0).
TEST_F(DistortionEffectEngine, WarpDragsFromTheKindsEdgeOrCentre) {
  AIArtHandle art = rectangle(0, 0, 200, 100);
  // A kind that starts from the top or right edge is dragged inward, so a positive bend lowers the
  // coordinate: kind 20 goes from 200 to 200 - 0.25 * 200 = 150.
  const DragCase cases[] = {
      {"centre line", 0, 0, 0.5, 0, {100, 50}, {100, 100}},
      {"second member", 1, 0, 0.5, 0, {100, 0}, {100, 50}},
      {"third member", 2, 0, 0.5, 0, {100, 100}, {100, 50}},
      {"second of another family", 19, 0, 0.5, 0, {100, 0}, {100, 50}},
      {"single kind", 21, 0, 0.5, 0, {100, 50}, {100, 100}},
      {"offset across", 0, 0, 0.5, 0.25, {150, 50}, {150, 100}},
      {"horizontal centre", 0, 1, 0.5, 0.25, {100, 75}, {200, 75}},
      {"horizontal left edge", 4, 1, 0.5, 0, {0, 50}, {100, 50}},
      {"horizontal right edge", 20, 1, 0.25, 0, {200, 50}, {150, 50}},
  };
  for (const DragCase& c : cases) {
    WarpEffectParams r = warpEffectDefaults();
    r.transform = c.kind;
    r.orientation = c.orientation;
    r.bendRatio = AIReal(c.bend);
    r.centerRatio = AIReal(c.centre);
    ASSERT_EQ(setupWarpBounds(&r, art), kNoErr);
    expectPoint(g->downPoint, c.down.h, c.down.v, c.what);
    // The setup leaves the last point on the down point, as in a drag that has not moved yet.
    expectPoint(g->lastPoint, c.down.h, c.down.v, c.what);
    expectPoint(g->currentPoint, c.current.h, c.current.v, c.what);
    expectPoint({g->bounds.left, g->bounds.top}, 0, 100, c.what);
  }
}

TEST_F(DistortionEffectEngine, WaveDragsFromItsEdgesOrCentre) {
  AIArtHandle art = rectangle(0, 0, 200, 100);
  // A negative bend turns the drag round: the first case goes from 50 down to 50 - 0.5 * 100 = 0.
  // The centre offset of -0.5 lowers the left-edge drag from the middle height 50 to the bottom,
  // 0.
  const DragCase cases[] = {
      {"centre, bend down", 3, 0, -0.5, 0, {100, 50}, {100, 0}},
      {"bottom edge", 1, 0, 0.5, 0, {100, 0}, {100, 50}},
      {"top edge", 2, 0, 0.5, 0, {100, 100}, {100, 50}},
      {"horizontal coil", 4, 1, 0.5, 0, {100, 50}, {200, 50}},
      {"horizontal left edge", 1, 1, 0.5, -0.5, {0, 0}, {100, 0}},
      {"horizontal right edge", 2, 1, 0.5, 0, {200, 50}, {100, 50}},
  };
  for (const DragCase& c : cases) {
    WaveEffectParams r = waveEffectDefaults();
    r.transform = c.kind;
    r.orientation = c.orientation;
    r.bendRatio = AIReal(c.bend);
    r.centerRatio = AIReal(c.centre);
    ASSERT_EQ(setupWaveBounds(&r, art), kNoErr);
    expectPoint(g->downPoint, c.down.h, c.down.v, c.what);
    expectPoint(g->currentPoint, c.current.h, c.current.v, c.what);
  }
}

// A flat art is dragged as if it were 5 % as high (or wide) as it is long; its
// bounds stay its own.
TEST_F(DistortionEffectEngine, AFlatArtIsDraggedOverFivePercentOfItsLength) {
  const struct {
    AIPathSegment a, b;
    int32_t orientation;
    AIPoint down, current;
  } cases[] = {
      {corner(0, 0), corner(200, 0), 0, {100, 0}, {100, 5}},
      {corner(0, 0), corner(0, 200), 1, {0, 100}, {5, 100}},
  };
  for (const auto& c : cases) {
    AIArtHandle line = newPath({c.a, c.b}, false);
    WarpEffectParams r = warpEffectDefaults();
    r.orientation = c.orientation;
    ASSERT_EQ(setupWarpBounds(&r, line), kNoErr);
    expectPoint(g->downPoint, c.down.h, c.down.v);
    expectPoint(g->currentPoint, c.current.h, c.current.v);
    // Only the horizontal line has zero height. The substitute height must not reach g->bounds,
    // and the vertical line must keep its real height of 200.
    EXPECT_EQ(g->bounds.top - g->bounds.bottom == 0, c.orientation == 0);
  }
}

TEST_F(DistortionEffectEngine, LensCoversTheBoundsOrTheirDiagonal) {
  AIArtHandle art = rectangle(0, 0, 200, 100);
  // The current point is the lens's lower right corner: centre plus half the width, minus half the
  // height. Style 1 makes both sides the diagonal, sqrt(200² + 100²) = 223.607, so the corner is
  // (100 + 111.803, 50 - 111.803). In the last case the centre is (100 + 0.25 * 200, 50 - 0.5 *
  // 100) = (150, 0).
  const struct {
    int32_t style;
    AIRealPoint centre, sizeRatio;
    AIRealPoint expectedCentre, size, current;
  } cases[] = {
      {0, {0, 0}, {1, 1}, {100, 50}, {200, 100}, {200, 0}},
      {1, {0, 0}, {1, 1}, {100, 50}, {223.607f, 223.607f}, {211.803f, -61.803f}},
      {0, {0.25f, -0.5f}, {0.5f, 2}, {150, 0}, {100, 200}, {200, -100}},
  };
  for (const auto& c : cases) {
    LensEffectParams r = lensEffectDefaults();
    r.lensStyle = c.style;
    r.centerRatio = c.centre;
    r.sizeRatio = c.sizeRatio;
    AIRealPoint size{};
    ASSERT_EQ(setupLensBounds(&r, art, &size), kNoErr);
    const std::string what = "style " + std::to_string(c.style);
    expectPoint(g->areaCenter, c.expectedCentre.h, c.expectedCentre.v, what);
    expectPoint(size, c.size.h, c.size.v, what);
    expectPoint(g->currentPoint, c.current.h, c.current.v, what);
  }
}

// A kind outside the table sets nothing and leaves the art, whatever the drag
// state holds from before.
TEST_F(DistortionEffectEngine, AKindOutsideTheTableLeavesTheArt) {
  AIArtHandle art = rectangle(0, 0, 200, 100);
  const auto source = segmentsOf(art);
  WarpEffectParams valid = warpEffectDefaults();
  // A valid setup fills the drag state first. The later calls get 10 by 10 art, so any point they
  // wrote would differ from the ones saved here.
  ASSERT_EQ(setupWarpBounds(&valid, art), kNoErr);
  const AIRealPoint down = g->downPoint, current = g->currentPoint;

  WarpEffectParams warp = warpEffectDefaults();
  // Kind 21 is still accepted in the Warp drag test, so 22 probes just past the end of the table,
  // and Wave's -1 probes below its start.
  warp.transform = 22;
  WaveEffectParams wave = waveEffectDefaults();
  wave.transform = -1;
  LensEffectParams lens = lensEffectDefaults();
  lens.transform = 4;
  // Filled beforehand so that a size written by the rejected lens setup would show.
  AIRealPoint size = {200, 100};
  EXPECT_EQ(setupWarpBounds(&warp, rectangle(0, 0, 10, 10)), kNoErr);
  EXPECT_EQ(setupWaveBounds(&wave, rectangle(0, 0, 10, 10)), kNoErr);
  EXPECT_EQ(setupLensBounds(&lens, rectangle(0, 0, 10, 10), &size), kNoErr);
  expectPoint(g->downPoint, down.h, down.v);
  expectPoint(g->currentPoint, current.h, current.v);
  expectPoint(size, 200, 100);
  EXPECT_EQ(warpArtTree(&warp, art), kNoErr);
  EXPECT_EQ(waveArtTree(&wave, art), kNoErr);
  EXPECT_EQ(lensArtTree(&lens, art, &size), kNoErr);
  EXPECT_TRUE(sameSegments(segmentsOf(art), source));
}

// A group with enough anchors is refit on the worker pool, many paths a round
// (short ones several a worker, more than a round holds) or one long path in
// parts: each path comes out as its driver makes it alone, one path after
// another on this thread.
TEST_F(DistortionEffectEngine, ALargeGroupComesOutAsEachPathAlone) {
  WarpEffectParams warp = warpEffectDefaults();
  warp.transform = 3;
  WaveEffectParams wave = waveEffectDefaults();
  wave.cycle = 3;
  LensEffectParams lens = lensEffectDefaults();
  lens.transform = 1;
  lens.lupeAmount = 2;
  lens.sizeRatio = {AIReal(0.8), AIReal(0.8)};
  AIRealPoint lensSize{};
  // For each effect, setUp fills the drag state, driver turns one path into segments in
  // g->segmentBuffer and returns their count, and run does the whole effect. The lens driver reads
  // lensSize, which its setUp fills, so setUp has to come first.
  const struct {
    const char* what;
    ErrorFunction<AIErr(AIArtHandle)> setUp, run;
    std::function<int32_t(std::span<AIPathSegment>)> driver;
  } cases[] = {
      {"warp", [&](AIArtHandle art) { return setupWarpBounds(&warp, art); },
       [&](AIArtHandle art) {
         AIRealRect bounds;
         return runWarpEffect(warp, art, &bounds);
       },
       [&](std::span<AIPathSegment> source) {
         return transformPath2_WpT(source, false, int16_t(warp.transform), warp.marginRatio, warp.perspective_f);
       }},
      {"wave", [&](AIArtHandle art) { return setupWaveBounds(&wave, art); },
       [&](AIArtHandle art) {
         AIRealRect bounds;
         return runWaveEffect(wave, art, &bounds);
       },
       [&](std::span<AIPathSegment> source) {
         return transformPath2_WvT(source, false, int16_t(wave.transform), wave.cycle);
       }},
      {"lens", [&](AIArtHandle art) { return setupLensBounds(&lens, art, &lensSize); },
       [&](AIArtHandle art) {
         AIRealPoint centre{}, size{};
         return runLensEffect(lens, art, &centre, &size);
       },
       [&](std::span<AIPathSegment> source) {
         return lensPath(source, false, int16_t(lens.transform), lens.fishEyeAmount, lens.lupeAmount, lens.twirlAmount,
                         int16_t(lens.twirlCycle), lensSize);
       }},
  };
  // The three shapes hold 8 * 700 = 5600, 6000 and 600 * 20 = 12000 anchors: several long paths, a
  // single very long one, and many short ones.
  for (const auto& c : cases)
    for (const auto& [count, anchors] : {std::pair{8, 700}, std::pair{1, 6000}, std::pair{600, 20}}) {
      AIArtHandle frame = group();
      std::vector<AIArtHandle> paths;
      for (int k = 0; k < count; ++k) {
        std::vector<AIPathSegment> zigzag;
        // Odd anchors sit 5 higher and the whole path climbs slowly, so neighbouring segments
        // never line up. Path k starts 20 * k up, which gives each path its own place in the
        // shared bounds.
        for (int i = 0; i < anchors; ++i)
          zigzag.push_back(corner(AIReal(i * 0.5), AIReal(k * 20 + (i % 2) * 5 + i * 0.05)));
        paths.push_back(newPath(zigzag, false, frame));
      }
      // The expected segments must be made before the run, because the run replaces the source
      // segments they are computed from.
      std::vector<std::vector<AIPathSegment>> expected;
      {
        SavedDragState saved;
        ASSERT_EQ(c.setUp(frame), kNoErr) << c.what;
        std::vector<AIPathSegment> out(kSegmentBufferCount);
        // The drivers write into whatever g->segmentBuffer points at, so it is aimed at a local
        // buffer of kSegmentBufferCount segments for this block.
        AIPathSegment* const previous = std::exchange(g->segmentBuffer, out.data());
        for (AIArtHandle path : paths) {
          auto source = segmentsOf(path);
          const int32_t count = c.driver(source);
          EXPECT_GT(count, 0) << c.what;
          // EXPECT_GT does not stop the test, so a negative count is raised to 0 here; otherwise
          // the end of the range would lie before its beginning.
          expected.emplace_back(out.begin(), out.begin() + std::max(count, 0));
        }
        // Put back before out is destroyed at the end of the block, or g would keep a dangling
        // pointer.
        g->segmentBuffer = previous;
      }
      ASSERT_EQ(c.run(frame), kNoErr) << c.what;
      // Compared with zero tolerance: splitting the work must not change a single coordinate.
      for (size_t k = 0; k < paths.size(); ++k)
        EXPECT_TRUE(sameSegments(segmentsOf(paths[k]), expected[k])) << c.what << k;
    }
}

// Each kind distorts what lies in the lens; an amount that moves nothing leaves the art.
TEST_F(DistortionEffectEngine, TheLensKindsDistortWithinTheLens) {
  // In the last three cases only the amount of the kind under test is neutral (fish-eye 0, lupe 1,
  // twirl 0) while the other two are not. They therefore also show that a kind ignores the amounts
  // of the others.
  const struct {
    int32_t kind;
    double fishEye, lupe, twirl;
    bool changes;
  } cases[] = {
      {0, 1, 2, 1, true},  {1, 1, 2, 1, true},  {2, 1, 2, 1, true},
      {0, 0, 2, 1, false}, {1, 1, 1, 1, false}, {2, 1, 2, 0, false},
  };
  for (const auto& c : cases) {
    AIArtHandle art = newPath({corner(20, 20), corner(20, 80), corner(180, 80), corner(180, 20)}, true);
    AIArtHandle frame = group();
    rectangle(0, 0, 200, 100, frame);
    // Moving the path into the frame makes the 200 by 100 rectangle decide the lens bounds, so the
    // path being checked lies inside them and not on their edge.
    ASSERT_EQ(sAIArt->ReorderArt(art, kPlaceInsideOnTop, frame), kNoErr);
    const auto source = segmentsOf(art);
    LensEffectParams r = lensEffectDefaults();
    r.transform = c.kind;
    r.fishEyeAmount = AIReal(c.fishEye);
    r.lupeAmount = AIReal(c.lupe);
    r.twirlAmount = AIReal(c.twirl);
    AIRealPoint centre{}, size{};
    ASSERT_EQ(runLensEffect(r, frame, &centre, &size), kNoErr) << c.kind;
    // The small tolerance keeps rounding in a neutral distortion from counting as a change.
    EXPECT_EQ(!sameSegments(segmentsOf(art), source, 1e-4), c.changes)
        << c.kind << " " << c.fishEye << " " << c.lupe << " " << c.twirl;
  }
}

// A lens on a straight horizontal line has no height: the line stays.
TEST_F(DistortionEffectEngine, ALensWithoutAreaOrTheOpticalKindLeavesTheArt) {
  AIArtHandle line = newPath({corner(0, 0), corner(200, 0)}, false);
  const auto source = segmentsOf(line);
  for (int32_t kind : {0, 1, 2, 3}) {
    LensEffectParams r = lensEffectDefaults();
    r.transform = kind;
    AIRealPoint centre{}, size{};
    EXPECT_EQ(runLensEffect(r, line, &centre, &size), kNoErr) << kind;
    // This relies on the default style taking the sides of the bounds; a lens sized by the
    // diagonal would be 200 high here.
    EXPECT_EQ(size.v, 0);
    EXPECT_TRUE(sameSegments(segmentsOf(line), source)) << kind;
  }
  // The square has an area, so here only kind 3 itself can be the reason that nothing moves.
  AIArtHandle square = rectangle(0, 0, 100, 100);
  LensEffectParams optical = lensEffectDefaults();
  optical.transform = 3;
  AIRealPoint centre{}, size{};
  EXPECT_EQ(runLensEffect(optical, square, &centre, &size), kNoErr);
  EXPECT_TRUE(sameSegments(segmentsOf(square), segmentsOf(rectangle(0, 0, 100, 100))));
}

// The walk goes into groups and compound paths, skips an empty group, and
// bends every path by the one drag over the whole art.
TEST_F(DistortionEffectEngine, AGroupBendsAsAWhole) {
  AIArtHandle outer = group();
  // The empty group is added before the rectangles, so the walk has to get past it to reach them.
  group(outer);
  AIArtHandle low = rectangle(0, 0, 200, 40, outer);
  AIArtHandle high = rectangle(0, 60, 200, 100, outer);
  WarpEffectParams r = warpEffectDefaults();
  r.transform = 3;
  ASSERT_EQ(setupWarpBounds(&r, outer), kNoErr);
  // The bounds run from the bottom of the low rectangle to the top of the high one, so both are
  // bent by one drag over a height of 100.
  expectPoint({g->bounds.left, g->bounds.top}, 0, 100);
  expectPoint({g->bounds.right, g->bounds.bottom}, 200, 0);
  const auto lowSource = segmentsOf(low), highSource = segmentsOf(high);
  ASSERT_EQ(warpArtTree(&r, outer), kNoErr);
  EXPECT_FALSE(sameSegments(segmentsOf(low), lowSource));
  EXPECT_FALSE(sameSegments(segmentsOf(high), highSource));
}

// A run keeps what a tool's drag holds: its bounds, points and segment buffer.
TEST_F(DistortionEffectEngine, ARunKeepsTheToolsDragState) {
  AIArtHandle art = rectangle(0, 0, 200, 100);
  AIPathSegment toolBuffer[4] = {};
  // Every value is different, so a field that was overwritten or swapped with another cannot pass
  // by chance.
  g->bounds = {1, 2, 3, 4};
  g->downPoint = {5, 6};
  g->lastPoint = {7, 8};
  g->currentPoint = {9, 10};
  g->areaCenter = {11, 12};
  g->segmentBuffer = toolBuffer;
  AIRealRect bounds{}, waved{};
  ASSERT_EQ(runWarpEffect(warpEffectDefaults(), art, &bounds), kNoErr);
  AIRealPoint centre{}, size{};
  ASSERT_EQ(runWaveEffect(waveEffectDefaults(), art, &waved), kNoErr);
  LensEffectParams optical = lensEffectDefaults();
  optical.transform = 3;
  ASSERT_EQ(runLensEffect(optical, art, &centre, &size), kNoErr);
  EXPECT_EQ(g->segmentBuffer, toolBuffer);
  // toolBuffer is local to this test, so g must let go of it before the function returns.
  g->segmentBuffer = nullptr;
  expectPoint({g->bounds.left, g->bounds.top}, 1, 2);
  expectPoint({g->bounds.right, g->bounds.bottom}, 3, 4);
  expectPoint(g->downPoint, 5, 6);
  expectPoint(g->lastPoint, 7, 8);
  expectPoint(g->currentPoint, 9, 10);
  expectPoint(g->areaCenter, 11, 12);
  // The first run reports the bounds the art had before it was bent, with the top still at 100.
  expectPoint({bounds.left, bounds.top}, 0, 100);
  EXPECT_GT(waved.top, 100) << "the second run works on what the first made";
  EXPECT_FALSE(sameSegments(segmentsOf(art), segmentsOf(rectangle(0, 0, 200, 100))));
}

}  // namespace
