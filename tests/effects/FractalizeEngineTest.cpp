/*
 * Runs the Fractalize engine on short paths and compares the anchors it leaves. A path is first
 * cut into pieces whose length follows the density, then each piece is replaced by the generator's
 * shape, once per level. cut stops after the first step, while run goes through both and changes
 * the path in place. Jitter takes its random numbers from the host's seeded suite, and the filter
 * keeps its seed and the flag to reuse it in the shared g.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FractalizeTestSupport.h"
#include "appkit/Clock.h"
#include "effects/FractalizeEngine.h"
#include "effects/FractalizeGenerators.h"
#include "framework/Suites.h"

namespace {

// Asks twice: the call with a null buffer gives only the number of segments, and the second fills
// a buffer of that size.
std::vector<AIPathSegment> generatorOf(const FractalFilterParams& r) {
  int16_t n = 0;
  EXPECT_EQ(getGeneratorSegs_FrF(&r, nullptr, &n), kNoErr);
  std::vector<AIPathSegment> segs(static_cast<size_t>(n));
  EXPECT_EQ(getGeneratorSegs_FrF(&r, segs.data(), &n), kNoErr);
  return segs;
}

class FractalizeEngine : public FractalizeTest {
 protected:
  // The cutter writes into a buffer of fixed capacity and reports how many entries it used. A
  // count of 0 means the path was not cut.
  std::vector<FractPathSegment> cut(const FractalFilterParams& r, AIArtHandle path) {
    std::vector<FractPathSegment> out(kFractalCutCapacity);
    int32_t count = 0;
    EXPECT_EQ(roughenPath_FrF(r, path, out.data(), &count), kNoErr);
    out.resize(size_t(count));
    return out;
  }
  AIErr run(const FractalFilterParams& r, AIArtHandle path) {
    auto gen = generatorOf(r);
    return fractalize_path(r, gen.data(), int16_t(gen.size()), path);
  }
};

// Expected cuts of one line. A flag of 1 marks a part that the generator replaces, 0 a gap or a
// remainder that stays plain.
struct CutCase {
  const char* name;
  bool constantSize;
  AIReal gap, shift;
  std::vector<double> lengths;  // of the parts along the line
  std::vector<int> flags;       // of the parts
};

class FractalizeCuts : public FractalizeEngine, public ::testing::WithParamInterface<CutCase> {};

// A straight 100-point segment at density 5 (pieces of 14.4 points).
TEST_P(FractalizeCuts, CutStraightSegment) {
  const CutCase& c = GetParam();
  FractalFilterParams r = record(1, 1, 5);
  r.constantSize = c.constantSize;
  r.gapSpaceRatio = c.gap;
  r.shiftGapRatio = c.shift;
  const auto out = cut(r, line(0, 0, 100, 0));
  // The list holds the cut points, so there is one more than there are parts. The last one is the
  // end of the line and has no length or flag to check.
  ASSERT_EQ(out.size(), c.lengths.size() + 1);
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(out[i + 1].p.h - out[i].p.h, c.lengths[i], 1e-2);
    EXPECT_EQ(out[i].fractal, c.flags[i]);
  }
  expectPoint(out.back().p, 100, 0);
}

const double kSixth = 100.0 / 6;

// At density 5 a piece is 72 / 5 = 14.4 points, and 100 / 14.4 is 6.9. Even pieces are stretched
// so that six fill the line; constant ones keep 14.4 and leave 100 - 6 * 14.4 = 13.6 plain. A gap
// setting of 50 takes a quarter of each piece. A shift of 50 moves half a gap to the start, so the
// line begins and ends with an eighth of a piece and has 13 parts instead of 12.
INSTANTIATE_TEST_SUITE_P(
    Pieces, FractalizeCuts,
    ::testing::Values(
        CutCase{"even", false, 0, 0, std::vector<double>(6, kSixth), std::vector<int>(6, 1)},
        CutCase{"constant", true, 0, 0, {14.4, 14.4, 14.4, 14.4, 14.4, 14.4, 13.6}, {1, 1, 1, 1, 1, 1, 0}},
        CutCase{"gaps",
                false,
                50,
                0,
                {kSixth * .75, kSixth * .25, kSixth * .75, kSixth * .25, kSixth * .75, kSixth * .25, kSixth * .75,
                 kSixth * .25, kSixth * .75, kSixth * .25, kSixth * .75, kSixth * .25},
                {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
        CutCase{"shifted gaps",
                false,
                50,
                50,
                {kSixth * .125, kSixth * .75, kSixth * .25, kSixth * .75, kSixth * .25, kSixth * .75, kSixth * .25,
                 kSixth * .75, kSixth * .25, kSixth * .75, kSixth * .25, kSixth * .75, kSixth * .125},
                {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}}),
    [](const auto& info) {
      // Test names may not contain spaces, so "shifted gaps" becomes "shifted_gaps".
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(FractalizeMeasures, PieceLengthFollowsTheDensity) {
  // The step is 72 divided by the density, which is held to 0.01 through 144. So 200 gives the
  // same 0.5 as 144, and both 0 and 0.005 give 7200, which also keeps the division away from zero.
  const struct {
    AIReal density;
    double step;
  } cases[] = {{5, 14.4}, {144, 0.5}, {200, 0.5}, {0, 7200}, {0.005f, 7200}};
  for (const auto& c : cases) {
    FractalFilterParams r{};
    setFractalDefaults(r);
    r.density = c.density;
    EXPECT_NEAR(fractalMeasures(r).step, c.step, 1e-9) << c.density;
  }
}

// Generator 1 has one inner anchor and so makes two pieces of each. The line is a single piece at
// this density, and three levels make eight.
TEST_F(FractalizeEngine, LevelsMultiplyThePieces) {
  AIArtHandle path = line(0, 0, 100, 0);
  ASSERT_EQ(run(record(1, 3), path), kNoErr);
  EXPECT_EQ(segmentsOf(path).size(), 9u);  // 2^3 + 1
}

// Each level reads the list the previous one wrote; writing into the list
// being read would corrupt the second level.
TEST_F(FractalizeEngine, SecondLevelReplacesEveryPieceOfTheFirst) {
  AIArtHandle path = line(0, 0, 100, 0);
  ASSERT_EQ(run(record(1, 2), path), kNoErr);
  const auto segs = segmentsOf(path);
  ASSERT_EQ(segs.size(), 5u);
  // The first level puts its apex at (50, 50). The second raises each half by half its length on
  // its left side: the middle (25, 25) of the first half moves to (0, 50), and (75, 25) moves to
  // (100, 50).
  const double expected[5][2] = {{0, 0}, {0, 50}, {50, 50}, {100, 50}, {100, 0}};
  for (size_t i = 0; i < 5; ++i) expectPoint(segs[i].p, expected[i][0], expected[i][1]);
}

// The corner flags of each generator's inner anchors as its path text gives
// them (L and C make corners, l and c smooth ones); its two ends are the
// joints between replaced pieces and are always corners.
TEST_F(FractalizeEngine, JointsAreCornersAndInnerAnchorsKeepTheGeneratorsFlags) {
  const std::vector<int> inner[kFractalGeneratorCount] = {
      {1},       {0},          {0},    {0},       {0, 0},       {1, 1, 1},    {0, 0},
      {0, 0, 0}, {0, 0, 0, 0}, {0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0},
  };
  for (int32_t generator = 1; generator <= kFractalGeneratorCount; ++generator) {
    for (int32_t level = 1; level <= 2; ++level) {
      SCOPED_TRACE(testing::Message() << "generator " << generator << ", level " << level);
      const std::vector<int>& flags = inner[generator - 1];
      std::vector<int> expected;
      // A generator with n inner anchors turns a piece into n + 1. Generator 5 has two smooth
      // ones, so level 2 expects the pattern 1, 0, 0 three times and a final 1, ten anchors in
      // all.
      const size_t pieces = level == 1 ? 1 : flags.size() + 1;
      for (size_t piece = 0; piece < pieces; ++piece) {
        expected.push_back(1);
        expected.insert(expected.end(), flags.begin(), flags.end());
      }
      expected.push_back(1);
      AIArtHandle path = line(0, 0, 100, 0);
      ASSERT_EQ(run(record(generator, level), path), kNoErr);
      std::vector<int> corners;
      for (const AIPathSegment& s : segmentsOf(path)) corners.push_back(s.corner ? 1 : 0);
      EXPECT_EQ(corners, expected);
    }
  }
}

TEST_F(FractalizeEngine, ClosingPieceJoinsTheFirstAnchor) {
  AIArtHandle path = square(100);
  ASSERT_EQ(run(record(1, 1), path), kNoErr);
  const auto segs = segmentsOf(path);
  // Four corners and four apexes. A closed path has no extra last anchor, because the closing
  // piece ends at the first one.
  ASSERT_EQ(segs.size(), 8u);
  expectPoint(segs[0].p, 0, 0);
  // The closing side runs from (100, 0) to (0, 0); its apex lies below it.
  expectPoint(segs[7].p, 50, -50);
  expectPoint(segs[0].in, 0, 0);
  EXPECT_EQ(segs[0].corner, 1);
}

// The anchor count has to be worked out in more than 16 bits: the wrapped 12589 would look like a
// number that fits. The path must still have its two anchors after the error.
TEST_F(FractalizeEngine, TooManyAnchorsLeavesThePathAndSaysSo) {
  struct {
    int32_t generator, level;
  } cases[] = {
      {1, 15},  // 2^15 + 1
      {9, 7},   // 5^7 = 78125, which 16-bit arithmetic wraps to 12589
  };
  for (const auto& c : cases) {
    AIArtHandle path = line(0, 0, 100, 0);
    FractalFilterParams r = record(c.generator, 1);
    r.level = c.level;
    EXPECT_EQ(run(r, path), kTooManySegmentsErr) << c.generator;
    EXPECT_EQ(segmentsOf(path).size(), 2u);
  }
}

TEST_F(FractalizeEngine, PathsThatCannotBeCutAreLeftAlone) {
  // A single anchor has no segment to cut, which counts as success and not as an error.
  AIArtHandle single = newPath({corner(5, 5)}, false);
  EXPECT_EQ(run(record(1, 1), single), kNoErr);
  EXPECT_EQ(segmentsOf(single).size(), 1u);

  // Level 0 would replace the path by no anchors at all.
  AIArtHandle levelZero = line(0, 0, 100, 0);
  FractalFilterParams r = record(1, 1);
  r.level = 0;
  EXPECT_EQ(run(r, levelZero), kNoErr);
  EXPECT_EQ(segmentsOf(levelZero).size(), 2u);
}

// One segment long enough for 40,000 pieces of 0.5 points: the cut list holds
// 32,000, and every cut is checked, not only each segment's first.
TEST_F(FractalizeEngine, SegmentTooLongForTheCutListIsLeftAlone) {
  AIArtHandle path = line(0, 0, 20000, 0);
  std::vector<FractPathSegment> out(kFractalCutCapacity);
  // Starts at -1 to show that the cutter itself writes the 0.
  int32_t count = -1;
  EXPECT_EQ(roughenPath_FrF(record(1, 1, 144), path, out.data(), &count), kNoErr);
  EXPECT_EQ(count, 0);
  // The run has to take an empty cut list as nothing to do, and not write a path without anchors.
  EXPECT_EQ(run(record(1, 1, 144), path), kNoErr);
  EXPECT_EQ(segmentsOf(path).size(), 2u);
}

TEST_F(FractalizeEngine, DensestLineAtLevelOne) {
  AIArtHandle path = line(0, 0, 7900, 0);
  ASSERT_EQ(run(record(1, 1, 144), path), kNoErr);
  EXPECT_EQ(segmentsOf(path).size(), 31601u);  // 15,800 pieces, each two
}

// The line is cut into six pieces, and two levels of generator 1 give each three inner anchors. So
// index 0 is a cut anchor and index 1 a generated one.
TEST_F(FractalizeEngine, JitterRepeatsFromItsSeedAndMovesOnlyCutAnchorsWhenAsked) {
  FractalFilterParams r = record(1, 2, 5);
  r.uneven_f = 1;
  r.uneven = 50;
  r.unevenGen_f = 0;
  auto runSeeded = [&](int32_t seed) {
    AIArtHandle path = line(0, 0, 100, 0);
    // The seed is set just before the run because jitter draws from this shared sequence; any draw
    // in between would shift the results.
    sAIRandom->SetRndSeed(seed);
    EXPECT_EQ(run(r, path), kNoErr);
    return segmentsOf(path);
  };
  const auto a = runSeeded(7), b = runSeeded(7), c = runSeeded(8);
  ASSERT_EQ(a.size(), b.size());
  bool differs = false;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].p.h, b[i].p.h);
    differs |= a[i].p.h != c[i].p.h;
  }
  EXPECT_TRUE(differs);
  // Generated anchors stay where the generator puts them between moved cut anchors.
  r.unevenGen_f = 1;
  // The same seed as a, so the difference at index 1 comes from the switch and not from other
  // random numbers.
  const auto moved = runSeeded(7);
  ASSERT_EQ(moved.size(), a.size());
  EXPECT_NE(moved[1].p.h, a[1].p.h);
}

TEST_F(FractalizeEngine, ArtTreeWalksGroupsAndSkipsOtherArt) {
  AIArtHandle group = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
  AIArtHandle a = newPath({corner(0, 0), corner(100, 0)}, false, group);
  AIArtHandle b = newPath({corner(0, 50), corner(100, 50)}, false, group);
  const FractalFilterParams r = record(1, 1);
  auto gen = generatorOf(r);
  // The group is passed rather than the paths, and both lines inside it have to gain their apex.
  ASSERT_EQ(fractalizeArtTree(r, gen.data(), int16_t(gen.size()), group), kNoErr);
  EXPECT_EQ(segmentsOf(a).size(), 3u);
  EXPECT_EQ(segmentsOf(b).size(), 3u);
}

TEST_F(FractalizeEngine, FilterWantsASelectedPath) {
  // The line exists but is not selected, so the filter has art it could work on and must still
  // refuse.
  line(0, 0, 100, 0);
  EXPECT_EQ(go_fractalizeFilter(record(1, 1), 0), kNoSelectionErr);
}

// The filter's final run repeats the last preview: keepSeed_f hands the seed
// on once, and the next run takes a new one.
TEST_F(FractalizeEngine, FilterReusesTheKeptSeedOnce) {
  FractalFilterParams r = record(1, 1, 5);
  r.uneven_f = 1;
  r.uneven = 80;
  AIArtHandle path = line(0, 0, 100, 0);
  ASSERT_EQ(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected), kNoErr);
  g->keepSeed_f = 1;
  g->randSeed = 1234;
  // The clock is fixed at two different times, so a run that takes a new seed gets a predictable
  // one. The first run has to ignore the clock, keep 1234 and clear the flag; the second finds the
  // flag cleared and draws its own.
  appkit::Clock::fix(100.000001);
  ASSERT_EQ(go_fractalizeFilter(r, 0), kNoErr);
  EXPECT_EQ(g->randSeed, 1234);
  EXPECT_EQ(g->keepSeed_f, 0);
  appkit::Clock::fix(100.000002);
  ASSERT_EQ(go_fractalizeFilter(r, 0), kNoErr);
  EXPECT_NE(g->randSeed, 1234);
}

}  // namespace
