// Frame's walk: where each copy lies and how it is turned, both ways round,
// with a corner offset and with Keep Angle; the copies made on the document.
#include <cmath>

#include "LiveEffectDocument.h"
#include "core/Angles.h"
#include "livegroups/frame/FrameGenerator.h"
#include "livegroups/frame/FrameLiveObjects.h"
#include "livegroups/frame/FramePGBlock.h"

namespace {

// Checks Frame's walk round a rectangle, mostly without a document: frameCopies turns a record and
// the source's width and height into a list of shifts and turns, and expectCopies compares that
// list with a hand-made one. The walk starts at the source, follows one side after another, and
// may set a corner copy between two sides. The last test takes the same path through the whole
// effect, from the working record to the copies' bounds on the document.
constexpr double kTolerance = 1e-6;

struct Placed {
  // The turn is counted in quarter turns, so a corner copy between two sides has a half, such as
  // 0.5 for 45 degrees.
  double dx, dy, quarters;
};

FramePGParams twoByTwo(int32_t roundStyle, double styleRatio) {
  FramePGParams p = kFramePGDefaults;
  p.hrzCopy = p.vrtCopy = 2;
  p.roundStyle = roundStyle;
  p.styleRatio = AIReal(styleRatio);
  return p;
}

void expectCopies(const std::vector<FrameCopy>& copies, const std::vector<Placed>& expected) {
  // Ends the helper when the counts differ, before expected is read past its end.
  ASSERT_EQ(copies.size(), expected.size());
  for (size_t k = 0; k < copies.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(copies[k].dx, expected[k].dx, kTolerance);
    EXPECT_NEAR(copies[k].dy, expected[k].dy, kTolerance);
    EXPECT_NEAR(copies[k].turn, expected[k].quarters * kPi / 2, kTolerance);
  }
}

// Twelve copies: two on each of four sides and four corners. The bottom side stands at x 0 and 10,
// its corner at 20, and the right side then climbs to y 10 and 20 with a quarter turn.
TEST(FrameWalk, CounterclockwiseFromTheSourceToTheRightWithCorners) {
  const auto copies = frameCopies(twoByTwo(1, 0), 10, 10);
  expectCopies(copies, {{0, 0, 0},     {10, 0, 0},     {20, 0, 0.5},    {20, 10, 1},  {20, 20, 1},
                        {20, 30, 1.5}, {10, 30, 2},    {0, 30, 2},      {-10, 30, 2.5}, {-10, 20, 3},
                        {-10, 10, 3},  {-10, 0, 3.5}});
  // Copy 6 opens the top side at a half turn; copy 3 opens the right side at a quarter turn.
  EXPECT_TRUE(copies[6].inTwoSteps);
  EXPECT_FALSE(copies[3].inTwoSteps);
}

// A ratio of 0.5 moves the sides by half of the source's 10 points: the right side stands at x 15
// instead of 20 and the top at y 25 instead of 30. Without corners eight copies are left.
TEST(FrameWalk, ACornerOffsetShiftsEachSideAndDropsTheCorners) {
  expectCopies(frameCopies(twoByTwo(1, 0.5), 10, 10),
               {{0, 0, 0}, {10, 0, 0}, {15, 10, 1}, {15, 20, 1}, {5, 25, 2}, {-5, 25, 2}, {-10, 15, 3}, {-10, 5, 3}});
}

// The first side goes up, and the turns are negative.
TEST(FrameWalk, ClockwiseGoesUpFromTheSourceTurningTheOtherWay) {
  expectCopies(frameCopies(twoByTwo(0, 0), 10, 10),
               {{0, 0, 0},      {0, 10, 0},    {0, 20, -0.5},  {10, 20, -1},    {20, 20, -1},   {30, 20, -1.5},
                {30, 10, -2},   {30, 0, -2},   {30, -10, -2.5}, {20, -10, -3},   {10, -10, -3},  {0, -10, -3.5}});
}

TEST(FrameWalk, KeepAngleTurnsNothingAndSpacesTheVerticalSidesByTheHeight) {
  FramePGParams p = twoByTwo(1, 0);
  p.keepAngle_f = 1;
  // With no corner offset either, this switch is what leaves the corners out.
  p.cornerArrange_f = 0;
  // Steps across are 10, the width, and steps up are 4, the height: the right side stands at y 4
  // and 8, the top at 12.
  expectCopies(frameCopies(p, 10, 4),
               {{0, 0, 0}, {10, 0, 0}, {20, 4, 0}, {20, 8, 0}, {10, 12, 0}, {0, 12, 0}, {-10, 8, 0}, {-10, 4, 0}});
}

TEST(FrameWalk, AbsoluteSpacingIsInPoints) {
  FramePGParams p = twoByTwo(1, 0);
  p.moveStyle = 1;
  p.move = 3;
  p.cornerMove = 5;
  const auto copies = frameCopies(p, 10, 10);
  EXPECT_NEAR(copies[1].dx, 3, kTolerance);
  // Copy 2 is the corner: one step of 3 and the corner's step of 5.
  EXPECT_NEAR(copies[2].dx, 8, kTolerance);
}

class FrameGeneration : public LiveEffectDocument {};

TEST_F(FrameGeneration, TheDefaultsMakeFortyFourCopiesTheRightSideTurnedAQuarter) {
  *gFraGpp = kFramePGDefaults;
  AIArtHandle source = square(0, 0, 10);
  select(source);
  ASSERT_EQ(applyFrame(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  const auto result = children(resultArt(layerArt()[0]));
  ASSERT_EQ(result.size(), 1u);
  const auto copies = children(result[0]);
  // Twelve across and eight up, on two sides each, and four corners: 2 * (12 + 8) + 4.
  ASSERT_EQ(copies.size(), 44u);
  // Each copy below the earlier ones: the source's copy on top, the corner
  // after the bottom side thirteenth.
  EXPECT_NEAR(boundsOf(copies[0]).left, 0, 1e-3);
  const AIRealRect corner = boundsOf(copies[12]);
  // The centre is checked because a turn of 45 degrees widens the bounds about it: 120 + 5 across,
  // and 10 * sqrt(2) wide.
  EXPECT_NEAR((corner.left + corner.right) / 2, 125, 1e-3);
  EXPECT_NEAR(corner.right - corner.left, 10 * std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(boundsOf(copies[13]).bottom, 10, 1e-3);
  EXPECT_NEAR(boundsOf(copies[13]).left, 120, 1e-3);
}

}  // namespace
