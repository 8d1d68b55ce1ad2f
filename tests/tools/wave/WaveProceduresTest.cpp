#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "AIErrors.h"
#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/common/BezierRefit.h"
#include "tools/wave/WaveProcedures.h"

namespace {

// Reference point (0, 20), displacement ratio 0.01, half width 100, one
// half-wave over it, drag 10 up.
class WaveProcedure : public ToolEngineTest {
 protected:
  void SetUp() override {
    wave_source::gOrgPoint = {0, 20};
    wave_source::gDragRatio = 0.01;
    wave_source::gBoundsCenter = {0, 20};
    g->currentPoint = {0, 30};
  }
  static AIRealPoint run(WavePointProc procedure, AIRealPoint p, double halfWidth = 100, double cycle = 1) {
    EXPECT_EQ(procedure(&p, halfWidth, {0, 10}, cycle), kNoErr);
    return p;
  }
};

TEST_F(WaveProcedure, CentreWaveStretchesMostAtTheDragPointAndRisesAgainBeyondTheHalfWidth) {
  // (v - O.v) d R = 40 * 10 * 0.01 = 4, times 1 + cos.
  struct Case {
    double h, v;
  };
  for (Case c : {Case{0, 68}, Case{-50, 64}, Case{100, 60}, Case{150, 64}, Case{200, 68}, Case{-300, 60}}) {
    AIRealPoint moved = run(transCenterWaveProc_WvT, {AIReal(c.h), 60});
    EXPECT_NEAR(moved.v, c.v, kRealSlack) << c.h;
    EXPECT_EQ(moved.h, AIReal(c.h)) << c.h;
  }
  // On the reference line across nothing moves.
  EXPECT_NEAR(run(transCenterWaveProc_WvT, {30, 20}).v, 20, kRealSlack);
}

TEST_F(WaveProcedure, CentreWaveLeavesTheOriginLineBitForBitAndANonFinitePhaseNonFinite) {
  // On the origin's line across the stretch is nothing, a negative zero kept;
  // a phase past the reals still makes the point non-finite there, as off it.
  struct Case {
    const char* name;
    AIReal originAcross, h, v;
    double halfWidth;
  };
  const AIReal huge = std::numeric_limits<AIReal>::max();
  const Case cases[] = {{"at the drag point", 20, 0, 20, 100},
                        {"a half-wave along", 20, 100, 20, 100},
                        {"far along", 20, -1e6, 20, 100},
                        {"negative zero", 0, 37, -0.0f, 100},
                        {"positive zero", -0.0f, 37, 0, 100}};
  for (const Case& c : cases) {
    wave_source::gOrgPoint = {0, c.originAcross};
    for (WavePointProc procedure : {transCenterWaveProc_WvT, hrz_transCenterWaveProc_WvT}) {
      const bool horizontal = procedure == hrz_transCenterWaveProc_WvT;
      if (horizontal) wave_source::gOrgPoint = transposed(wave_source::gOrgPoint);
      AIRealPoint p = horizontal ? AIRealPoint{c.v, c.h} : AIRealPoint{c.h, c.v};
      const AIRealPoint before = p;
      AIRealPoint offset = horizontal ? AIRealPoint{10, 0} : AIRealPoint{0, 10};
      ASSERT_EQ(procedure(&p, c.halfWidth, offset, 1), kNoErr);
      EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << c.name << (horizontal ? " horizontal" : "");
      if (horizontal) wave_source::gOrgPoint = transposed(wave_source::gOrgPoint);
    }
  }
  wave_source::gOrgPoint = {0, 20};
  for (AIReal v : {AIReal(20), AIReal(60)}) {
    AIRealPoint p = {huge, v};
    ASSERT_EQ(transCenterWaveProc_WvT(&p, std::numeric_limits<double>::min(), {0, 10}, 1), kNoErr);
    EXPECT_FALSE(std::isfinite(p.v)) << v;
  }
}

TEST_F(WaveProcedure, WaveShiftsByTheDragFollowingTheCosine) {
  struct Case {
    double h, cycle, v;
  };
  // d R = 0.1; a cycle of 2 puts two half-waves over the half width.
  for (Case c : {Case{0, 1, 60.1}, Case{50, 1, 60}, Case{100, 1, 59.9}, Case{50, 2, 59.9}, Case{100, 2, 60.1}}) {
    EXPECT_NEAR(run(transWaveProc_WvT, {AIReal(c.h), 60}, 100, c.cycle).v, c.v, kRealSlack)
        << c.h << " cycle " << c.cycle;
  }
}

TEST_F(WaveProcedure, SpiralWindsTheSqueezedPathOntoACoil) {
  // The coil's reduced half width at cycle 1, and its pitch ratio.
  const double hw = 100 / std::numbers::pi;
  wave_source::gDragRatio = 0.3185;
  g->currentPoint = {0, 30};
  // The points that came from the edges (squeezed to +-hw) end about the drag
  // above and below, on the coil's axis seen from the side.
  AIRealPoint right = run(transSpiralProc_WvT, {AIReal(hw), 60}, hw);
  EXPECT_NEAR(right.h, 0, 1e-6 + kRealSlack);
  EXPECT_NEAR(right.v, 60 + 10 * 0.3185 * std::numbers::pi, kRealSlack);
  AIRealPoint left = run(transSpiralProc_WvT, {AIReal(-hw), 60}, hw);
  EXPECT_NEAR(left.v, 60 - 10 * 0.3185 * std::numbers::pi, kRealSlack);
  // A quarter turn lies at the coil's radius.
  EXPECT_NEAR(run(transSpiralProc_WvT, {AIReal(hw / 2), 60}, hw).h, hw, kRealSlack);
  // Moving the drag point along turns the coil.
  g->currentPoint = {AIReal(hw / 2), 30};
  EXPECT_NEAR(run(transSpiralProc_WvT, {0, 60}, hw).h, -hw, kRealSlack);
  EXPECT_NEAR(run(transSpiralProc_WvT, {0, 60}, hw).v, 60, kRealSlack);
}

TEST_F(WaveProcedure, HorizontalTwinsExchangeTheAxes) {
  struct Twin {
    const char* name;
    WavePointProc vertical, horizontal;
  };
  const Twin twins[] = {{"centre wave", transCenterWaveProc_WvT, hrz_transCenterWaveProc_WvT},
                        {"wave", transWaveProc_WvT, hrz_transWaveProc_WvT},
                        {"spiral", transSpiralProc_WvT, hrz_transSpiralProc_WvT}};
  const AIRealPoint points[] = {{0, 60}, {37, -12}, {-150, 45}, {260, 20}};
  for (const Twin& twin : twins)
    for (AIRealPoint p : points) {
      wave_source::gOrgPoint = {3, 20};
      wave_source::gBoundsCenter = {5, 22};
      g->currentPoint = {11, 30};
      AIRealPoint vertical = p;
      EXPECT_EQ(twin.vertical(&vertical, 100, {0, 10}, 1.5), kNoErr);
      wave_source::gOrgPoint = transposed(wave_source::gOrgPoint);
      wave_source::gBoundsCenter = transposed(wave_source::gBoundsCenter);
      g->currentPoint = transposed(g->currentPoint);
      AIRealPoint horizontal = transposed(p);
      EXPECT_EQ(twin.horizontal(&horizontal, 100, {10, 0}, 1.5), kNoErr);
      EXPECT_EQ(horizontal.h, vertical.v) << twin.name;
      EXPECT_EQ(horizontal.v, vertical.h) << twin.name;
    }
}

}  // namespace
