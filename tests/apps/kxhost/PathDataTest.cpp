// SVG path data read as host paths.
#include <gtest/gtest.h>

#include "script/PathData.h"
#include "script/ScriptError.h"

namespace {

using kxscript::parsePathData;

// One row of the table. Only the first path is examined beyond the count, so TwoSubpaths expects
// closed to be false although its second subpath ends in Z.
struct PathCase {
  const char* name;
  const char* data;
  size_t paths;
  size_t anchors;  // of the first path
  bool closed;
  // Absolute position, even for relative commands: the Relative row goes (5, 5), (15, 5), (20, 5),
  // (20, 0).
  AIRealPoint lastAnchor;
};

class PathDataCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathDataCases, AreRead) {
  const PathCase& c = GetParam();
  auto paths = parsePathData(c.data);
  // Both size checks are fatal because the lines after them index paths[0] and call back(), which
  // need a non-empty vector.
  ASSERT_EQ(paths.size(), c.paths);
  ASSERT_EQ(paths[0].segments.size(), c.anchors);
  EXPECT_EQ(paths[0].closed, c.closed);
  EXPECT_NEAR(paths[0].segments.back().p.h, c.lastAnchor.h, 1e-9);
  EXPECT_NEAR(paths[0].segments.back().p.v, c.lastAnchor.v, 1e-9);
}

// Extra coordinates repeat the command, and after M they draw a line: "M1e1,0,2e1,0" gives anchors
// (10, 0) and (20, 0). In ClosedOnItsStart the final L0 0 lands on the first anchor and is merged
// into it, leaving three anchors with (10, 10) last.
INSTANTIATE_TEST_SUITE_P(
    Script, PathDataCases,
    ::testing::Values(PathCase{"Lines", "M0 0 L10 0 20 10", 1, 3, false, {20, 10}},
                      PathCase{"Relative", "m5 5 l10 0 h5 v-5", 1, 4, false, {20, 0}},
                      PathCase{"ClosedOnItsStart", "M0 0 L10 0 L10 10 L0 0 Z", 1, 3, true, {10, 10}},
                      PathCase{"Closed", "M0 0 H10 V10 Z", 1, 3, true, {10, 10}},
                      PathCase{"TwoSubpaths", "M0 0 L1 1 M5 5 L6 6 Z", 2, 2, false, {1, 1}},
                      PathCase{"Curves", "M0 0 C0 10 10 10 10 0 S20 -10 20 0", 1, 3, false, {20, 0}},
                      PathCase{"Quadratics", "M0 0 Q5 10 10 0 T20 0", 1, 3, false, {20, 0}},
                      PathCase{"ExponentsAndCommas", "M1e1,0,2e1,0", 1, 2, false, {20, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathData, SmoothCurvesMirrorTheLastHandleAndQuadraticsBecomeCubics) {
  auto paths = parsePathData("M0 0 C0 10 10 10 10 0 S20 -10 20 0");
  const auto& s = paths[0].segments;
  EXPECT_EQ(s[1].out.h, 10);  // reflection of (10, 10) about (10, 0)
  EXPECT_EQ(s[1].out.v, -10);
  EXPECT_FALSE(s[1].corner);
  EXPECT_TRUE(s[0].corner);
  auto q = parsePathData("M0 0 Q6 9 12 0");
  // A cubic's handles lie two thirds of the way from each end to the quadratic's control point (6,
  // 9): out is (4, 6), and in.h is 12 - 2/3 * 6 = 8.
  EXPECT_NEAR(q[0].segments[0].out.h, 4, 1e-9);
  EXPECT_NEAR(q[0].segments[0].out.v, 6, 1e-9);
  EXPECT_NEAR(q[0].segments[1].in.h, 8, 1e-9);
}

struct BadPath {
  const char* data;
  // Compared with the whole of what(), so any rewording in the parser must be repeated here.
  // Character positions count from 1: the x in "M0 0 L5 x" is character 9.
  const char* message;
};

class BadPathData : public ::testing::TestWithParam<BadPath> {};

TEST_P(BadPathData, IsRefusedWithWhereItWentWrong) {
  try {
    parsePathData(GetParam().data);
    // Reached only when nothing was thrown. An exception of another type passes the catch and
    // fails the test through gtest.
    FAIL() << "accepted " << GetParam().data;
  } catch (const kxscript::ScriptError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Script, BadPathData,
    ::testing::Values(BadPath{"L0 0", "path data: a drawing command before the first M"},
                      BadPath{"M0 0 L5", "path data: expected a number at the end"},
                      BadPath{"M0 0 A5 5 0 0 1 10 10", "path data: elliptical arcs are not supported"},
                      BadPath{"M0 0 L5 x", "path data: expected a number at character 9"},
                      BadPath{"M0 0 X1 1", "path data: unknown command 'X'"}, BadPath{"", "path data: no path in it"},
                      BadPath{"12 4", "path data: expected a command at character 1"}));

}  // namespace
