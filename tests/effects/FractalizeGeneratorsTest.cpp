/*
 * Checks the table of generator shapes by reading entries through getGeneratorSegs_FrF and
 * comparing anchors, handles and corner flags. Each record starts from the defaults with a
 * generator number set, and some tests then add mirroring or a height. An entry that is neither
 * mirrored nor stretched comes back in its table coordinates, while a changed one is moved so that
 * its chord lies on the zero line. Numbers count from 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FractalizeTestSupport.h"
#include "effects/FractalizeGenerators.h"

namespace {

// The function is called twice: with no buffer it only answers the count, which sizes the vector
// for the second call that fills it. Both calls must agree on the count.
std::vector<AIPathSegment> generator(const FractalFilterParams& r) {
  int16_t n = 0;
  EXPECT_EQ(getGeneratorSegs_FrF(&r, nullptr, &n), kNoErr);
  std::vector<AIPathSegment> segs(static_cast<size_t>(n));
  EXPECT_EQ(getGeneratorSegs_FrF(&r, segs.data(), &n), kNoErr);
  EXPECT_EQ(size_t(n), segs.size());
  return segs;
}

FractalFilterParams withGenerator(int32_t number) {
  FractalFilterParams r{};
  setFractalDefaults(r);
  r.generator = number;
  return r;
}

TEST(FractalizeGenerators, EveryEntryIsAnOpenPathWithAHorizontalChord) {
  const int16_t anchors[14] = {3, 3, 3, 3, 4, 5, 4, 5, 6, 4, 5, 6, 6, 3};
  for (int32_t k = 1; k <= 14; ++k) {
    SCOPED_TRACE(k);
    const auto segs = generator(withGenerator(k));
    ASSERT_EQ(segs.size(), size_t(anchors[k - 1]));
    EXPECT_NEAR(segs.front().p.v, segs.back().p.v, 1e-3);
    EXPECT_LT(segs.front().p.h, segs.back().p.h);
  }
}

TEST(FractalizeGenerators, ParsesAnchorsThroughSinglePrecision) {
  const auto segs = generator(withGenerator(1));
  // The expected value goes through float first: where AIReal is double, 84.9849 read directly
  // would differ from the float widened to double, and this exact comparison would fail.
  EXPECT_EQ(double(segs[0].p.h), double(AIReal(84.9849f)));
  EXPECT_EQ(double(segs[1].p.v), double(AIReal(673.2764f)));
  const AIBoolean corners[] = {0, 1, 1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(segs[i].corner, corners[i]);
    EXPECT_EQ(segs[i].in.h, segs[i].p.h);
    EXPECT_EQ(segs[i].out.v, segs[i].p.v);
  }
  expectPoint(segs[2].p, 226.4058, 602.5654);
}

TEST(FractalizeGenerators, CurvedEntryKeepsItsHandles) {
  const auto segs = generator(withGenerator(14));
  ASSERT_EQ(segs.size(), 3u);
  expectPoint(segs[1].p, 160.0435, 615.6089);
  expectPoint(segs[1].in, 132.4292, 615.6089);
  expectPoint(segs[1].out, 187.6577, 615.6089);
  EXPECT_EQ(segs[1].corner, 0);
  expectPoint(segs[0].out, 110.0435, 593.2231);
}

TEST(FractalizeGenerators, MirrorsOnlyReversibleEntries) {
  FractalFilterParams r = withGenerator(3);
  r.reverseV = 1;
  const auto mirrored = generator(r);
  // The mirrored shape runs from -100 to 0, so its chord still goes left to right.
  expectPoint(mirrored[0].p, -100, 0);
  expectPoint(mirrored[1].p, -100, 50);
  expectPoint(mirrored[2].p, 0, 0);

  FractalFilterParams fixed = withGenerator(1);
  fixed.reverseV = 1;
  // Entry 1 cannot be reversed, so the flag is ignored and the anchor keeps its table position.
  expectPoint(generator(fixed)[1].p, 155.6948, 673.2764);
}

TEST(FractalizeGenerators, HeightStretchesAcrossTheChord) {
  FractalFilterParams half = withGenerator(1);
  half.genHeight = -50;
  FractalFilterParams turned = withGenerator(1);
  turned.genHeight = 50;
  turned.reverseH = 1;
  const auto a = generator(half), b = generator(turned);
  expectPoint(a[0].p, 0, 0);
  // The apex is 70.711 above the chord in the table; a height of -50 halves that and turns it
  // over, giving about -35.36. Height 50 with reverseH must give the same points.
  expectPoint(a[1].p, 155.6948 - 84.9849, -(673.2764 - 602.5654) / 2);
  for (size_t i = 0; i < a.size(); ++i) expectPoint(b[i].p, a[i].p.h, a[i].p.v);
}

// Stored or typed numbers outside the table must not index past it.
TEST(FractalizeGenerators, NumberOutsideTheTableIsTheFirst) {
  const auto first = generator(withGenerator(1));
  // 0 and 15 lie just outside the two ends of the table.
  for (int32_t bad : {0, -3, 15, 1 << 30}) {
    FractalFilterParams r = withGenerator(1);
    r.generator = bad;
    const auto segs = generator(r);
    ASSERT_EQ(segs.size(), first.size());
    expectPoint(segs[1].p, first[1].p.h, first[1].p.v);
  }
}

}  // namespace
