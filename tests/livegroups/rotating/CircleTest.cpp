// Circle: copies about the datum point, placed where P + S(1, r)·R(a)·(c - P)
// puts the source's centre, turning with the circle or keeping their angle.
#include "RotatingDocument.h"
#include "core/Angles.h"
#include "livegroups/circle/CircleLiveObjects.h"
#include "livegroups/common/ArtMoves.h"
#include "livegroups/circle/CirclePGLimits.h"

namespace {

// One placement with its expected centre. The origin index counts the bounds' nine points row by
// row from the upper left, and the offsets are added to that point: index 8 is (20, 0), and with
// offsets 5 and -7 the centre is (25, -7).
struct PlaceCase {
  const char* name;
  int32_t origin;
  double hrz, vrt;
  double ratio;
  bool keepAngle;
  double px, py;  // the centre the datum and offsets give, for the 20 x 10 source at (0, 0)
};

class CirclePlaces : public RotatingDocument, public ::testing::WithParamInterface<PlaceCase> {};

// Four copies, at 0, 90, 180 and 270 degrees: their centres and sizes tell
// the transform apart.
TEST_P(CirclePlaces, PutEachCopyOnTheEllipseAboutTheCentre) {
  const PlaceCase& c = GetParam();
  CirclePGParams& p = *gCirGpp;
  p.copyNum = 4;
  p.originIndex = c.origin;
  p.hrzOffset = AIReal(c.hrz);
  p.vrtOffset = AIReal(c.vrt);
  p.ovalRatio = AIReal(c.ratio);
  p.keepAngle_f = c.keepAngle;
  // The mark would be a further child of the result and shift the indices, so it is off and
  // exactly four copies remain.
  p.crossHairs_f = 0;
  const auto copies = made(applied(rectangle(0, 0, 20, 10), applyCircle));
  ASSERT_EQ(copies.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double a = i * kPi / 2;
    // The vector from the circle's centre to the source's centre (10, 5). For UpperLeft it is (10,
    // -5), so the quarter turn of copy 1 puts its centre at (5, 20).
    const double dx = 10 - c.px, dy = 5 - c.py;
    expectNear(centreOf(copies[i]), c.px + std::cos(a) * dx - std::sin(a) * dy,
               c.py + c.ratio * (std::sin(a) * dx + std::cos(a) * dy));
    // Odd copies are turned by a quarter or three quarters, which swaps width and height unless
    // the angle is kept. The ratio then scales the height alone: at 0.5 a turned copy is 10 by 10,
    // an unturned one 20 by 5.
    const bool turned = !c.keepAngle && i % 2 == 1;
    EXPECT_NEAR(widthOf(copies[i]), turned ? 10 : 20, 0.01);
    EXPECT_NEAR(heightOf(copies[i]), (turned ? 20 : 10) * c.ratio, 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Circle, CirclePlaces,
    ::testing::Values(PlaceCase{"CenterDefault", 4, -100, 0, 1, false, -90, 5},
                      PlaceCase{"UpperLeft", 0, 0, 0, 1, false, 0, 10},
                      PlaceCase{"LowerRightOffset", 8, 5, -7, 1, false, 25, -7},
                      PlaceCase{"UpperCenterHalfHeight", 1, -30, 0, 0.5, false, -20, 10},
                      PlaceCase{"CenterLeftKeepAngle", 3, -40, 10, 1, true, -40, 15},
                      PlaceCase{"LowerCenterKeepAngleHalfHeight", 7, 0, -20, 0.5, true, 10, -20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RotatingDocument, CircleDefaultsMakeTwelveCopiesAndAMarkOnTop) {
  AIArtHandle source = rectangle(0, 0, 20, 10);
  const auto copies = made(applied(source, applyCircle));
  // Twelve copies and the mark, which comes first and moves each copy's index up by one. So
  // copies[4] is copy 3, at 3 · 30 = 90 degrees, 100 above the centre (-90, 5).
  ASSERT_EQ(copies.size(), 13u);
  EXPECT_EQ(typeOf(copies[0]), kGroupArt) << "the cross-hair mark";
  expectNear(markCentre(copies[0]), -90, 5);
  expectNear(centreOf(copies[1]), 10, 5);
  expectNear(centreOf(copies[4]), -90, 105);
}

// The group's bounds run from 0 to 40, so its centre is (20, 5) and the default offset of -100
// puts the circle's centre at (-80, 5). The half turn takes the squares' centres from 5 and 35 to
// -165 and -195, which holds only if both turn about one common point.
TEST_F(RotatingDocument, CircleMovesAGroupAsOnePiece) {
  AIArtHandle both = group();
  square(0, 0, 10, both);
  square(30, 0, 10, both);
  gCirGpp->copyNum = 2;
  gCirGpp->crossHairs_f = 0;
  const auto copies = made(applied(both, applyCircle));
  ASSERT_EQ(copies.size(), 2u);
  const auto turned = children(copies[1]);
  ASSERT_EQ(turned.size(), 2u);
  // Half a turn about (-80, 5): the group's far square comes nearest.
  expectNear(centreOf(turned[0]), -165, 5);
  expectNear(centreOf(turned[1]), -195, 5);
}

TEST_F(RotatingDocument, CircleGivesEachFurtherChildOfTheEditArtItsOwnCircle) {
  AIArtHandle source = square(0, 0, 10);
  gCirGpp->copyNum = 3;
  AIArtHandle object = applied(source, applyCircle);
  AIArtHandle second = nullptr;
  ASSERT_EQ(sAIArt->DuplicateArt(source, kPlaceBelow, source, &second), kNoErr);
  ASSERT_EQ(translateArt(second, 100, 0), kNoErr);
  // The result follows the edit art only once the host's update has run, so the count is taken
  // after it.
  ASSERT_EQ(hostUpdates(), kNoErr);
  // Each of the two children gets three copies and a cross-hair mark of its own, eight pieces in
  // all.
  EXPECT_EQ(made(object).size(), 2u * (3 + 1));
}

}  // namespace
