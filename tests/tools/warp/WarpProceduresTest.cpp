/*
 * Checks the Warp point procedures on single points, without a driver. A procedure moves the point
 * it is given in place, using the width and offset passed to it and the globals gOrgPoint,
 * gDragXformRatio and gDragPersRatio. The fixture sets these globals before each test, and tests
 * that need other values overwrite them before calling run. In the comments, u is the distance
 * from the reference line as a share of the width, d the drag, X and P the two ratios.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "TestPaths.h"
#include "tools/common/BezierRefit.h"
#include "tools/warp/WarpProcedures.h"

namespace {


struct ProcedureCase {
  std::string name;
  WarpPointProc vertical;
  WarpPointProc horizontal;
};

// Both columns of a row must name the same shape, since the twin test compares them point by
// point.
const ProcedureCase kProcedures[] = {
    {"edge oval", transEdgeOvalProc_WpT, hrz_transEdgeOvalProc_WpT},
    {"centre oval", transCenterOvalProc_WpT, hrz_transCenterOvalProc_WpT},
    {"bend", transBendProc_WpT, hrz_transBendProc_WpT},
    {"edge wave", transEdgeWaveProc_WpT, hrz_transEdgeWaveProc_WpT},
    {"centre wave", transCenterWaveProc_WpT, hrz_transCenterWaveProc_WpT},
    {"wave", transWaveProc_WpT, hrz_transWaveProc_WpT},
    {"spiral", transSpiralProc_WpT, hrz_transSpiralProc_WpT},
    {"edge slant", transEdgeSlantProc_WpT, hrz_transEdgeSlantProc_WpT},
    {"centre slant", transCenterSlantProc_WpT, hrz_transCenterSlantProc_WpT},
    {"slant", transSlantProc_WpT, hrz_transSlantProc_WpT},
};

// Reference line at h = 0, displacement ratio 0.01, width 100, drag 10 up.
class WarpProcedure : public ::testing::Test {
 protected:
  void SetUp() override {
    gOrgPoint = {0, 20};
    gDragXformRatio = 0.01;
    gDragPersRatio = 0.05;
  }
  // Takes the point by value, so the caller's stays as it was. With the fixture's ratios the drag
  // of 10 gives d X = 0.1 and d P = 0.5.
  static AIRealPoint run(WarpPointProc procedure, AIRealPoint p, uint8_t perspective_f = 0) {
    EXPECT_EQ(procedure(&p, 100, {0, 10}, perspective_f), kNoErr);
    return p;
  }
};

// The two points give the extremes of each shape: u = 0 on the line, and h = 150, which lies past
// the width of 100 and counts as u = 1.
struct Expected {
  const char* name;
  WarpPointProc procedure;
  double onTheLine;  // v of (0, 60) after the move
  double beyond;     // v of (150, 60) after the move
};

TEST_F(WarpProcedure, CentreKindsPeakOnTheLineAndEdgeKindsBeyondTheWidth) {
  // (v - O.v) d X = 40 * 10 * 0.01 = 4; d X = 0.1.
  const Expected cases[] = {
      {"edge oval", transEdgeOvalProc_WpT, 60, 64},
      {"centre oval", transCenterOvalProc_WpT, 64, 60},
      {"bend", transBendProc_WpT, 60.1, 60},
      {"edge wave", transEdgeWaveProc_WpT, 60, 68},
      {"centre wave", transCenterWaveProc_WpT, 68, 60},
      {"wave", transWaveProc_WpT, 60.2, 60},
      {"edge slant", transEdgeSlantProc_WpT, 60, 64},
      {"centre slant", transCenterSlantProc_WpT, 64, 60},
      {"slant", transSlantProc_WpT, 60.1, 60},
  };
  for (const Expected& c : cases) {
    EXPECT_NEAR(run(c.procedure, {0, 60}).v, c.onTheLine, kRealSlack) << c.name;
    EXPECT_NEAR(run(c.procedure, {150, 60}).v, c.beyond, kRealSlack) << c.name;
    EXPECT_EQ(run(c.procedure, {150, 60}).h, 150) << c.name;
  }
}

TEST_F(WarpProcedure, SpiralMovesPointsBeyondTheWidthByTheWholeDrag) {
  gDragXformRatio = 0.6366197723675814;
  // The ratio is 2 / pi, so d X is 6.37, and the move of 10 is pi / 2 times that. Points left of
  // the line move the opposite way.
  EXPECT_NEAR(run(transSpiralProc_WpT, {150, 60}).v, 70, kRealSlack);
  EXPECT_NEAR(run(transSpiralProc_WpT, {-150, 60}).v, 50, kRealSlack);
  EXPECT_NEAR(run(transSpiralProc_WpT, {0, 60}).v, 60, kRealSlack);
}

TEST_F(WarpProcedure, PerspectivePushesPointsAlongAndWidensTheEdgeKinds) {
  // k = d P = 0.5; a point half way out (u = 0.5).
  AIRealPoint oval = run(transEdgeOvalProc_WpT, {50, 60}, 1);
  EXPECT_NEAR(oval.h, 75, kRealSlack);  // u + k (1 - cos(pi u)) / 2 = 0.75
  // Widened to 150 (u' = 0.5) and strengthened by 1.5.
  EXPECT_NEAR(oval.v, 60 + 4 * (1 - std::sqrt(0.75)) * 1.5, kRealSlack);
  AIRealPoint bend = run(transBendProc_WpT, {-50, 60}, 1);
  EXPECT_NEAR(bend.h, -100 * std::sin(std::numbers::pi / 4), kRealSlack);
  // The pushed u is sin(pi / 4), whose square is 0.5. Unlike the edge kinds, the bend keeps its
  // width of 100 and its strength, so the lift is 0.0707.
  EXPECT_NEAR(bend.v, 60 + 0.1 * std::sqrt(1 - 0.5), kRealSlack);
  AIRealPoint slant = run(transEdgeSlantProc_WpT, {50, 60}, 1);
  EXPECT_NEAR(slant.h, 62.5, kRealSlack);  // u + k u^2
  // The pushed h is measured against the widened 150: 4 * 0.4167 * 1.5 = 2.5, so v is 62.5.
  EXPECT_NEAR(slant.v, 60 + 4 * (62.5 / 150) * 1.5, kRealSlack);
  // Wave and slant have no push.
  EXPECT_EQ(run(transWaveProc_WpT, {50, 60}, 1).h, 50);
  EXPECT_EQ(run(transSlantProc_WpT, {50, 60}, 1).h, 50);
}

TEST_F(WarpProcedure, PerspectiveStrengthIsClampedToOne) {
  gDragPersRatio = 5;  // d P = 50
  // With k held at 1 the push is u + u^2 = 0.75; an unclamped 50 would throw the point far out.
  EXPECT_NEAR(run(transEdgeSlantProc_WpT, {50, 60}, 1).h, 75, kRealSlack);
  gDragPersRatio = -5;
  // The lower limit is 0 and not -1, which would pull the point back to 25.
  EXPECT_NEAR(run(transEdgeSlantProc_WpT, {50, 60}, 1).h, 50, kRealSlack);
}

TEST_F(WarpProcedure, HorizontalTwinsAreTheVerticalOnesWithTheAxesExchanged) {
  const AIRealPoint points[] = {{0, 60}, {37.5, -12}, {-80, 3}, {150, 60}, {-99.9, 200}};
  for (const ProcedureCase& c : kProcedures)
    for (uint8_t perspective_f : {0, 1})
      for (const AIRealPoint& p : points) {
        gOrgPoint = {-3, 20};
        AIRealPoint vertical = p;
        EXPECT_EQ(c.vertical(&vertical, 100, {0, 10}, perspective_f), kNoErr);
        // Both twins read the same global origin, so it has to be exchanged before the horizontal
        // call and set back for the next vertical one.
        gOrgPoint = transposed(AIRealPoint{-3, 20});
        AIRealPoint horizontal = transposed(p);
        EXPECT_EQ(c.horizontal(&horizontal, 100, {10, 0}, perspective_f), kNoErr);
        // Compared without slack: the twins have to do the same arithmetic in the same order, or
        // rounding alone would fail this.
        EXPECT_TRUE(transposed(horizontal).h == vertical.h && transposed(horizontal).v == vertical.v)
            << c.name << " at " << p.h << ", " << p.v;
      }
}

}  // namespace
