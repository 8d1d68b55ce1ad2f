/*
 * Checks how a mouse drag becomes a Warp mapping and how that mapping is applied to a path. dragTo
 * writes the bounds and drag points into the shared engine state g, so it has to run before a
 * driver. setUpDrag_WpT derives a WarpDrag from them, along with the globals gOrgPoint,
 * gDragXformRatio and gDragPersRatio, and returns false when a guard refuses the drag.
 * transformPath2_WpT leaves its result in g->segmentBuffer and returns the segment count, 0 for a
 * path left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/warp/WarpDrivers.h"
#include "tools/warp/WarpProcedures.h"

namespace {

// Bounds 400 wide and 200 high (base ratio 0.005, centre (300, 200)); the
// drag starts at (200, 150) and ends at h = 250, so the mirrored reference
// lies at h = 350 and the width is (500 - 250) * 1.1.
const AIRealRect kBounds = {100, 300, 500, 100};
constexpr double kMargin = 0.1;

// The mouse-down point is fixed, so dragTo(40) ends at (250, 190) and gives an offset of 40 in v.
// The 50 moved in h does not enter the offset; it only places the reference and sets the width.
void dragTo(double dv, const AIRealRect& bounds = kBounds, double h = 250) {
  g->bounds = bounds;
  g->downPoint = {200, 150};
  g->currentPoint = {static_cast<AIReal>(h), static_cast<AIReal>(150 + dv)};
}

struct KindRow {
  int16_t kind;
  WarpPointProc procedure;
  double originH, originV, ratio;
  int sign;  // of the offset against the drag
  // Whether the kind acts on a drag up and down with perspective, and on no
  // drag across without and with perspective ("1" acts, "0" does nothing).
  const char* acts;
};

// Where one procedure serves three kinds, they are anchored at the centre, the bottom and the top
// of the bounds, in that order. The centre's ratio is double because its farthest point is half as
// far away: for kinds 0 and 1, 100 * 0.01 = 200 * 0.005 = 1.
const KindRow kRows[] = {
    {0, transEdgeOvalProc_WpT, 350, 200, 0.01, 1, "1010"},
    {1, transEdgeOvalProc_WpT, 350, 100, 0.005, 1, "1010"},
    {2, transEdgeOvalProc_WpT, 350, 300, 0.005, -1, "0110"},
    {3, transCenterOvalProc_WpT, 250, 200, 0.01, 1, "1010"},
    {4, transCenterOvalProc_WpT, 250, 100, 0.005, 1, "1010"},
    {5, transCenterOvalProc_WpT, 250, 300, 0.005, -1, "0110"},
    {6, transBendProc_WpT, 250, 200, 1, 1, "1101"},
    {7, transEdgeWaveProc_WpT, 350, 200, 0.005, 1, "1010"},
    {8, transEdgeWaveProc_WpT, 350, 100, 0.0025, 1, "1010"},
    {9, transEdgeWaveProc_WpT, 350, 300, 0.0025, -1, "0110"},
    {10, transCenterWaveProc_WpT, 250, 200, 0.005, 1, "1010"},
    {11, transCenterWaveProc_WpT, 250, 100, 0.0025, 1, "1010"},
    {12, transCenterWaveProc_WpT, 250, 300, 0.0025, -1, "0110"},
    {13, transWaveProc_WpT, 250, 200, 0.5, 1, "1100"},
    {14, transSpiralProc_WpT, 350, 200, 0.6366197723675814, 1, "1101"},
    {15, transEdgeSlantProc_WpT, 350, 200, 0.01, 1, "1010"},
    {16, transEdgeSlantProc_WpT, 350, 100, 0.005, 1, "1010"},
    {17, transEdgeSlantProc_WpT, 350, 300, 0.005, -1, "0110"},
    {18, transCenterSlantProc_WpT, 250, 200, 0.01, 1, "1010"},
    {19, transCenterSlantProc_WpT, 250, 100, 0.005, 1, "1010"},
    {20, transCenterSlantProc_WpT, 250, 300, 0.005, -1, "0110"},
    {21, transSlantProc_WpT, 250, 200, 1, 1, "1100"},
};

class WarpKindSetUp : public ToolEngineParamTest<KindRow> {};

TEST_P(WarpKindSetUp, SetsOriginRatioAndOffset) {
  const KindRow& row = GetParam();
  // Cancels the sign the driver applies, so one expected offset of +40 fits all rows: kind 2 is
  // dragged by -40 and still yields +40.
  dragTo(row.sign * 40);
  WarpDrag drag;
  ASSERT_TRUE(setUpDrag_WpT(row.kind, kMargin, 0, &drag));
  EXPECT_EQ(drag.procedure, row.procedure);
  EXPECT_DOUBLE_EQ(gOrgPoint.h, row.originH);
  EXPECT_DOUBLE_EQ(gOrgPoint.v, row.originV);
  EXPECT_DOUBLE_EQ(gDragXformRatio, row.ratio);
  // Half the base ratio of 0.005, whatever factor the kind puts on its own ratio.
  EXPECT_DOUBLE_EQ(gDragPersRatio, 0.0025);
  // The refit's own copy.
  EXPECT_TRUE(drag.step.origin.h == gOrgPoint.h && drag.step.origin.v == gOrgPoint.v);
  EXPECT_EQ(drag.step.xformRatio, gDragXformRatio);
  EXPECT_EQ(drag.step.persRatio, gDragPersRatio);
  EXPECT_DOUBLE_EQ(drag.width, 275);
  EXPECT_TRUE(drag.offset.h == 0 && drag.offset.v == 40);
}

// A step's refits may run on the workers while the host's thread goes on: they
// read the step they were handed, not what the next step sets up.
TEST_P(WarpKindSetUp, TheRefitReadsItsStepNotTheNextOne) {
  const KindRow& row = GetParam();
  const std::vector<AIPathSegment> path = {corner(120, 180), corner(300, 260), corner(480, 150)};
  dragTo(row.sign * 40);
  const uint8_t perspective_f = 1;
  WarpDrag drag;
  ASSERT_TRUE(setUpDrag_WpT(row.kind, kMargin, perspective_f, &drag));
  const auto refit = [&] {
    // Each call starts from a fresh copy of the path, so the two runs differ only in what was set
    // up between them.
    std::vector<AIPathSegment> source = path, out(kSegmentBufferCount);
    // A negative result has to become 0 before the cast, or size_t would turn it into a huge size.
    out.resize(size_t(std::max(0, refitDrag_WpT(drag, row.kind, perspective_f, source, false, out.data()))));
    return out;
  };
  const std::vector<AIPathSegment> handed = refit();
  // Without this, two refits that both wrote nothing would compare as equal.
  ASSERT_GE(handed.size(), path.size());
  // Overwrites the bounds, the drag points and, through the set-up below, the globals. The sign
  // stays with the row because with perspective some kinds refuse the opposite direction.
  dragTo(row.sign * 90, {0, 90, 60, 10}, 20);
  WarpDrag next;
  ASSERT_TRUE(setUpDrag_WpT(row.kind, 0.5, perspective_f, &next));
  const std::vector<AIPathSegment> after = refit();
  // Has to be fatal: std::equal below reads as many elements from handed as after holds.
  ASSERT_EQ(after.size(), handed.size());
  EXPECT_TRUE(std::equal(after.begin(), after.end(), handed.begin(), sameSegment));
}

TEST_P(WarpKindSetUp, GuardsLeaveThePathUnwritten) {
  const KindRow& row = GetParam();
  struct Drag {
    double dv;
    uint8_t perspective_f;
  };
  // The order is that of the characters in KindRow::acts. No row sign is applied here, so kind 0
  // acts on the first drag and not the second, and kind 2 the other way round.
  const Drag drags[] = {{40, 1}, {-40, 1}, {0, 0}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    dragTo(drags[k].dv);
    WarpDrag drag;
    const bool acts = row.acts[k] == '1';
    EXPECT_EQ(setUpDrag_WpT(row.kind, kMargin, drags[k].perspective_f, &drag), acts) << "drag " << k;
    std::vector<AIPathSegment> source = {corner(150, 150), corner(450, 250)};
    EXPECT_EQ(transformPath2_WpT(source, false, row.kind, kMargin, drags[k].perspective_f) > 0, acts) << "drag " << k;
  }
}

// gtest needs unique test names, so a kind may appear in only one row.
INSTANTIATE_TEST_SUITE_P(AllKinds, WarpKindSetUp, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "kind" + std::to_string(info.param.kind); });

using WarpDriver = ToolEngineTest;

TEST_F(WarpDriver, TheBaseRatioComesFromTheHeightWithinItsLimits) {
  struct Case {
    AIRealRect bounds;
    double ratio;
  };
  // The heights are 0, 2000 and 0.05. 1 / 2000 = 0.0005 is raised to 0.001, 1 / 0.05 = 20 is cut
  // to 10, and a height of 0 also ends at 10.
  const Case cases[] = {{{100, 200, 500, 200}, 10}, {{100, 2100, 500, 100}, 0.001}, {{100, 100.05, 500, 100}, 10}};
  for (const Case& c : cases) {
    dragTo(40, c.bounds);
    WarpDrag drag;
    // Kind 1 uses the base ratio unscaled, so the limits can be read straight from the global.
    ASSERT_TRUE(setUpDrag_WpT(1, kMargin, 0, &drag));
    EXPECT_DOUBLE_EQ(gDragXformRatio, c.ratio);
    EXPECT_DOUBLE_EQ(gDragPersRatio, c.ratio / 2);
  }
}

TEST_F(WarpDriver, TheWidthReachesFromTheDragPointToTheFartherEdge) {
  struct Case {
    double h, width;
  };
  // On the centre line it is measured to the left edge.
  for (Case c : {Case{250, 275}, Case{300, 220}, Case{350, 275}, Case{600, 550}}) {
    dragTo(40, kBounds, c.h);
    WarpDrag drag;
    ASSERT_TRUE(setUpDrag_WpT(0, kMargin, 0, &drag));
    // At h = 350 the left edge is farther: (350 - 100) * 1.1 = 275. A drag point outside the
    // bounds follows the same rule: (600 - 100) * 1.1 = 550.
    EXPECT_DOUBLE_EQ(drag.width, c.width) << c.h;
  }
}

TEST_F(WarpDriver, DegenerateDragsAndKindsOutsideTheTableDoNothing) {
  struct Case {
    std::string name;
    int16_t kind;
    AIRealRect bounds;
    double h;
    double margin;
    // False where only the vertical driver has nothing to work on; the horizontal one measures
    // along the height, which is 200 in that row.
    bool bothDrivers = true;
  };
  const Case cases[] = {
      {"bounds without size", 0, {100, 100, 100, 100}, 250, kMargin},
      // A vertical drag works across the bounds' width, which has no size.
      {"no width at the edge", 0, {100, 300, 100, 100}, 100, kMargin, false},
      {"margin of -100 %", 6, kBounds, 250, -1},
      {"kind -1", -1, kBounds, 250, kMargin},
      {"kind 22", 22, kBounds, 250, kMargin},
      {"kind 32767", 32767, kBounds, 250, kMargin},
      {"kind -32768", -32768, kBounds, 250, kMargin},
  };
  for (const Case& c : cases) {
    dragTo(40, c.bounds, c.h);
    WarpDrag drag;
    EXPECT_FALSE(setUpDrag_WpT(c.kind, c.margin, 0, &drag)) << c.name;
    std::vector<AIPathSegment> source = {corner(150, 150), corner(450, 250)};
    EXPECT_EQ(transformPath2_WpT(source, false, c.kind, c.margin, 0), 0) << c.name;
    if (!c.bothDrivers) continue;
    EXPECT_FALSE(hrz_setUpDrag_WpT(c.kind, c.margin, 0, &drag)) << c.name;
    EXPECT_EQ(hrz_transformPath2_WpT(source, false, c.kind, c.margin, 0), 0) << c.name;
  }
}

TEST_F(WarpDriver, AZeroDragThatPassesTheGuardStillRewritesThePath) {
  // Bend with perspective acts on no drag across: the pieces stay, the open
  // path's outer handles retract.
  dragTo(0);
  std::vector<AIPathSegment> source = {smooth(150, 150, 10, 5), smooth(450, 250, 10, -5)};
  const std::vector<AIPathSegment> before = source;
  // With an offset of 0 both the push and the lift vanish, so no piece needs splitting and the
  // count stays 2. A result of 0 would mean the path was left unwritten.
  ASSERT_EQ(transformPath2_WpT(source, false, 6, kMargin, 1), 2);
  const AIPathSegment* out = g->segmentBuffer;
  EXPECT_TRUE(out[0].in.h == out[0].p.h && out[0].in.v == out[0].p.v);
  EXPECT_TRUE(out[1].out.h == out[1].p.h && out[1].out.v == out[1].p.v);
  EXPECT_TRUE(out[0].out.h == before[0].out.h && out[1].in.v == before[1].in.v);
  EXPECT_FALSE(out[0].corner || out[1].corner);
}

TEST_F(WarpDriver, AStraightLineBendsIntoCornerPointedCurves) {
  dragTo(60);
  std::vector<AIPathSegment> source = {corner(120, 200), corner(480, 200)};
  int32_t count = transformPath2_WpT(source, false, 6, kMargin, 0);
  ASSERT_GE(count, 2);
  const AIPathSegment* out = g->segmentBuffer;
  bool curved = false;
  for (int k = 0; k < count; ++k) {
    EXPECT_TRUE(out[k].corner) << k;
    // Looks at both handles of each piece; the last point starts no piece, so k + 1 stays inside
    // the written segments.
    if (k + 1 < count) curved |= out[k].out.v != out[k].p.v || out[k + 1].in.v != out[k + 1].p.v;
  }
  EXPECT_TRUE(curved);
  // The anchors lie on the bent line: lifted by 60 at the drag point's h.
  for (int k = 0; k < count; ++k) {
    // u is the distance from the drag point as a share of the width, held at 1 to keep the root
    // real. At h = 120, u = 130 / 275 = 0.473 and v is about 252.9.
    double u = std::min(1.0, std::abs(double(out[k].p.h) - 250) / 275);
    EXPECT_NEAR(out[k].p.v, 200 + 60 * std::sqrt(1 - u * u), kRealSlack) << k;
  }
}

TEST_F(WarpDriver, ADragThatWouldMakeInfinitiesLeavesThePath) {
  // Kind 0 multiplies the distance from its reference line by the drag, so 1e300 * 1e308 exceeds
  // the range of a double although both factors are finite.
  std::vector<AIPathSegment> far = {corner(150, 1e300), corner(450, 150)};
  for (double dv : {1e308, double(NAN)}) {
    dragTo(dv);
    std::vector<AIPathSegment> source = far;
    EXPECT_EQ(transformPath2_WpT(source, false, 0, kMargin, 0), 0) << dv;
  }
}

}  // namespace
