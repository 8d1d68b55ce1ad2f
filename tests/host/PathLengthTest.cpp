// The path suite's arc length of a whole path.
#include <cmath>

#include "document/DocumentFixture.h"

namespace {

// The open path measures 30 + 40 = 70; the closed one adds the side from (30, 40) back to (0, 0),
// which is 50, for 120.
TEST_F(DocumentTest, PathLengthAddsTheClosingSegmentOfAClosedPath) {
  AIArtHandle open = newPath({corner(0, 0), corner(30, 0), corner(30, 40)});
  AIArtHandle closed = newPath({corner(0, 0), corner(30, 0), corner(30, 40)}, true);
  AIReal length = 0;
  ASSERT_EQ(path.GetPathLength(open, &length, 0.001f), kNoErr);
  EXPECT_NEAR(length, 70, 0.001);
  ASSERT_EQ(path.GetPathLength(closed, &length, 0.001f), kNoErr);
  EXPECT_NEAR(length, 120, 0.001);
}

TEST_F(DocumentTest, PathLengthOfAQuarterCircleCurveIsWithinTheFlatness) {
  constexpr AIReal k = 55.228475f;  // handle length of a quarter circle of radius 100
  AIArtHandle arc = newPath({{{100, 0}, {100, 0}, {100, k}, false}, {{0, 100}, {k, 100}, {0, 100}, false}});
  AIReal length = 0;
  ASSERT_EQ(path.GetPathLength(arc, &length, 0.001f), kNoErr);
  // A quarter circle of radius 100 measures 100 * pi / 2 = 157.08.
  EXPECT_NEAR(length, 157.08, 0.05);  // the cubic is a hair longer than the true arc
}

TEST_F(DocumentTest, PathLengthIsZeroBelowTwoAnchorsAndRefusesBadInput) {
  AIReal length = -1;
  // Even closed, a single anchor has no segment to measure; starting from -1 shows that the 0 was
  // written by the call.
  ASSERT_EQ(path.GetPathLength(newPath({corner(5, 5)}, true), &length, 0.001f), kNoErr);
  EXPECT_EQ(length, 0);
  AIArtHandle line = newPath({corner(0, 0), corner(10, 0)});
  EXPECT_EQ(path.GetPathLength(line, &length, 0), kBadParameterErr);
  // NaN compares false with everything, so a test for flatness <= 0 alone would let it through.
  EXPECT_EQ(path.GetPathLength(line, &length, NAN), kBadParameterErr);
  EXPECT_EQ(path.GetPathLength(line, nullptr, 0.001f), kBadParameterErr);
  EXPECT_EQ(path.GetPathLength(newGroup(), &length, 0.001f), kWrongArtTypeErr);
}

}  // namespace
