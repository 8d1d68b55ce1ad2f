// The bound on a path's coordinates kept with its geometry
// (document/CoordinateBound.h): every way the geometry changes keeps one no
// smaller than the path's largest coordinate, a change that keeps none leaves
// none, the bound a move maps covers apply's rounding at the extremes, and a
// loose bound decides transforms near the largest real as the points do.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "DocumentFixture.h"
#include "docfile/DocumentFile.h"
#include "document/CoordinateBound.h"
#include "document/Finite.h"
#include "document/Matrix.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;

constexpr AIReal kLargest = std::numeric_limits<AIReal>::max();
// The smallest positive real. At this scale a result is a whole number of these steps, so rounding
// can change it by a large fraction of itself.
constexpr AIReal kSubnormal = std::numeric_limits<AIReal>::denorm_min();

// Puts the in handle to the left of the point and the out handle above it, each at the given
// distance, so the largest coordinate is often a handle's: segment(-40, 5, 1) has its in handle at
// -41. A negative distance swaps the sides.
AIPathSegment segment(AIReal h, AIReal v, AIReal handle) { return {{h, v}, {h - handle, v}, {h, v + handle}, false}; }

class PathBound : public DocumentTest {
 public:
  using DocumentTest::art;
  using DocumentTest::document;
  using DocumentTest::path;
  using DocumentTest::transform;

  // The largest coordinate is 44, from the third segment's in handle at 6 - 50; the second
  // segment's 41 comes next.
  PathBound() { start = newPath({segment(1, 2, 3), segment(-40, 5, 1), segment(6, -7, 50)}, true); }

  ArtId id(AIArtHandle a) const { return document.resolve(a); }
  AIErr move(AIArtHandle a, const AIRealMatrix& m) { return transform.TransformArt(a, &m, 1, kTransformObjects); }

  AIArtHandle start = nullptr;
  // Owns the document that ReadFromItsFile reads back, so the pointer that row answers stays good
  // while the test looks at it.
  std::unique_ptr<Document> read;
};

// The bound kept with the geometry, which may be looser than the points; infinity stands for none
// kept.
AIReal boundOf(const Document& d, ArtId id) { return kxhost::doc::coordinateBound(d.node(id).geometry); }

// Reads the points themselves, which makes it the measure the kept bound is held against.
AIReal largestOf(const Document& d, ArtId id) {
  const std::vector<AIPathSegment>& s = d.node(id).geometry->segments;
  return kxhost::doc::largestCoordinate(s.data(), s.size());
}

struct Change {
  const char* name;
  // Changes the fixture's path; answers the document and art to look at.
  std::function<std::pair<const Document*, ArtId>(PathBound&)> make;
};

std::pair<const Document*, ArtId> inFixture(PathBound& f, AIArtHandle a) { return {&f.document, f.id(a)}; }

const Change kChanges[] = {
    {"WholePathSet",
     [](PathBound& f) {
       // Replaces two of the three segments. The new largest is 909, from the first one's out
       // handle at 9 + 900.
       const AIPathSegment s[] = {segment(9, 9, 900), segment(0, 0, 0)};
       EXPECT_EQ(f.path.SetPathSegments(f.start, 0, 2, s), kNoErr);
       return inFixture(f, f.start);
     }},
    {"SomeSegmentsSetPastTheEnd",
     [](PathBound& f) {
       // Writes indices 2 and 3 of a path with three segments, so the -700 lies in the one added
       // past the old end.
       const AIPathSegment s[] = {segment(1, 1, 1), segment(0, -700, 0)};
       EXPECT_EQ(f.path.SetPathSegments(f.start, 2, 2, s), kNoErr);
       return inFixture(f, f.start);
     }},
    {"SegmentsInserted",
     [](PathBound& f) {
       const AIPathSegment s = segment(0, 0, -800);
       EXPECT_EQ(f.path.InsertPathSegments(f.start, 0, 1, &s), kNoErr);
       return inFixture(f, f.start);
     }},
    {"TheLargestDeleted",
     [](PathBound& f) {
       // Removes the segment that holds the 44 and leaves 41 as the largest. The bound may stay
       // where it was, since the test only asks that it is not too small.
       EXPECT_EQ(f.path.DeletePathSegments(f.start, 2, 1), kNoErr);
       return inFixture(f, f.start);
     }},
    {"CountGrownThenShrunk",
     [](PathBound& f) {
       EXPECT_EQ(f.path.SetPathSegmentCount(f.start, 9), kNoErr);
       EXPECT_EQ(f.path.SetPathSegmentCount(f.start, 1), kNoErr);
       return inFixture(f, f.start);
     }},
    {"Opened",
     [](PathBound& f) {
       EXPECT_EQ(f.path.SetPathClosed(f.start, false), kNoErr);
       return inFixture(f, f.start);
     }},
    {"MovedAndScaled",
     [](PathBound& f) {
       // The new h is 3h - 2v + 1e6 and the new v is h + 5v - 1e6, so both the products and the
       // shift have to enter the bound: the point (1, 2) goes to (999999, -999989).
       EXPECT_EQ(f.move(f.start, {3, 1, -2, 5, 1e6, -1e6}), kNoErr);
       return inFixture(f, f.start);
     }},
    {"TurnedThousandsOfTimes",
     [](PathBound& f) {
       const AIRealMatrix turn = kxhost::doc::rotateMatrix(std::atan(1.0));
       // The points only go round, but a bound that covers a point with both coordinates at it
       // must grow by about √2 with each turn of 45 degrees. Over 3000 turns that is 2^1500, past
       // the largest double, so the bound has to be tightened on the way to stay finite.
       for (int i = 0; i < 3000; ++i) EXPECT_EQ(f.move(f.start, turn), kNoErr);
       return inFixture(f, f.start);
     }},
    {"ScaledNearTheLargestReal",
     [](PathBound& f) {
       // 44 / 128 is about 0.34, so the scaled path still fits below the largest real and the
       // bound must not overflow.
       EXPECT_EQ(f.move(f.start, {kLargest / 128, 0, 0, kLargest / 128, 0, 0}), kNoErr);
       return inFixture(f, f.start);
     }},
    {"ScaledDownIntoTheSubnormals",
     [](PathBound& f) {
       // The coordinates become small whole multiples of the smallest real, where an allowance
       // made only in proportion to the value could round away.
       EXPECT_EQ(f.move(f.start, {kSubnormal, 0, 0, kSubnormal * 3, 0, 0}), kNoErr);
       return inFixture(f, f.start);
     }},
    {"DuplicatedThenMoved",
     [](PathBound& f) {
       AIArtHandle copy = nullptr;
       // The copy may share its geometry with the original when it is moved; the answer looked at
       // is the copy's, which must have a bound of its own.
       EXPECT_EQ(f.art.DuplicateArt(f.start, kPlaceAboveAll, nullptr, &copy), kNoErr);
       EXPECT_EQ(f.move(copy, {2, 0, 0, 2, 0, 0}), kNoErr);
       return inFixture(f, copy);
     }},
    {"MoveUndone",
     [](PathBound& f) {
       // The commits put the move in a step of its own, so that undoing the last step brings back
       // the points from before it and leaves the path itself in place.
       f.document.undo().commit();
       EXPECT_EQ(f.move(f.start, {1e3, 0, 0, 1e3, 0, 0}), kNoErr);
       f.document.undo().commit();
       EXPECT_TRUE(f.document.undo().undoLastStep());
       return inFixture(f, f.start);
     }},
    {"ReadFromItsFile",
     [](PathBound& f) {
       f.read = kxhost::readDocumentFile(kxhost::documentFile(f.document, {}), {});
       // The path is the only art in the document, so it is the first child of the front layer in
       // the one read back.
       const ArtId layer = f.read->node(f.read->layers().front()).first;
       return std::pair<const Document*, ArtId>{f.read.get(), layer};
     }},
};

class GeometryChange : public PathBound, public ::testing::WithParamInterface<Change> {};

TEST_P(GeometryChange, KeepsABoundNoSmallerThanTheLargestCoordinate) {
  const auto [doc, id] = GetParam().make(*this);
  const AIReal bound = boundOf(*doc, id);
  // An infinite bound would pass the next check whatever the points are, so it is ruled out first.
  EXPECT_TRUE(std::isfinite(bound)) << "a bound is kept";
  EXPECT_GE(bound, largestOf(*doc, id));
}

INSTANTIATE_TEST_SUITE_P(Host, GeometryChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

using RealOf = AIReal& (*)(AIPathSegment&);
// One accessor for each real of a segment, so that the tests can put a value at any of the six
// places by index.
const RealOf kReals[] = {
    [](AIPathSegment& s) -> AIReal& { return s.p.h; },   [](AIPathSegment& s) -> AIReal& { return s.p.v; },
    [](AIPathSegment& s) -> AIReal& { return s.in.h; },  [](AIPathSegment& s) -> AIReal& { return s.in.v; },
    [](AIPathSegment& s) -> AIReal& { return s.out.h; }, [](AIPathSegment& s) -> AIReal& { return s.out.v; }};

// The check alone and the check made while appending agree (what the
// destination held before is not counted), and the copy is the segments to
// the bit.
AIReal largestBothWays(const std::vector<AIPathSegment>& s) {
  const AIReal alone = kxhost::doc::largestCoordinate(s.data(), s.size());
  // What the destination already holds is larger than most of the values tried, so it would show
  // in the answer if it were counted. It also shifts the appended segments by one, hence the + 1
  // in the checks below.
  std::vector<AIPathSegment> copy = {segment(AIReal(1e30), 1, 1)};
  const AIReal copying = kxhost::doc::appendSegmentsBounded(copy, s.data(), s.size());
  EXPECT_EQ(copy.size(), s.size() + 1);
  EXPECT_EQ(std::memcmp(copy.data() + 1, s.data(), s.size() * sizeof(AIPathSegment)), 0) << "appended to the bit";
  // NaN is not equal to itself, so two NaN answers are let through here as agreeing; the callers
  // compare the value itself.
  EXPECT_TRUE(alone == copying || (std::isnan(alone) && std::isnan(copying)));
  return alone;
}

// The one pass that checks a write and finds its bound reads each of a
// segment's six reals: one not finite anywhere answers infinity, and the
// largest magnitude counts wherever it lies.
TEST(LargestCoordinate, ReadsEachRealOfEverySegment) {
  const AIReal kNotFinite[] = {std::numeric_limits<AIReal>::infinity(), -std::numeric_limits<AIReal>::infinity(),
                               std::numeric_limits<AIReal>::quiet_NaN()};
  const std::vector<AIPathSegment> fine = {segment(1, 2, 3), segment(-40, 5, 1), segment(6, -7, 2)};
  EXPECT_EQ(largestBothWays(fine), 41) << "the second's in handle";
  for (size_t at = 0; at < fine.size(); ++at)
    for (size_t real = 0; real < std::size(kReals); ++real) {
      // Two of the three are negative, so taking the largest value instead of the largest
      // magnitude would be caught at each place.
      for (AIReal value : {AIReal(-1e30), kLargest, -kLargest}) {
        std::vector<AIPathSegment> s = fine;
        kReals[real](s[at]) = value;
        EXPECT_EQ(largestBothWays(s), std::fabs(value)) << at << " " << real;
      }
      for (AIReal value : kNotFinite) {
        std::vector<AIPathSegment> s = fine;
        kReals[real](s[at]) = value;
        // Infinity is the answer for NaN too. Comparisons with NaN are false, so a plain running
        // maximum could pass over it and answer a finite number.
        EXPECT_EQ(largestBothWays(s), std::numeric_limits<AIReal>::infinity()) << at << " " << real << " " << value;
        EXPECT_FALSE(kxhost::doc::finiteSegments(s.data(), s.size()));
      }
    }
}

// Past the blocks the write copies in, the largest and a real that is not
// finite count wherever they lie.
TEST(LargestCoordinate, ReadsEveryBlockOfALongPath) {
  std::vector<AIPathSegment> s(1000, segment(1, 2, 3));
  // 127 and 128 lie on either side of a multiple of 128, and 999 is the last segment of a length
  // that is no such multiple, so a step missed at a seam or in the remainder would show.
  for (size_t at : {size_t(0), size_t(127), size_t(128), size_t(777), size_t(999)}) {
    std::vector<AIPathSegment> large = s;
    large[at].in.v = -900;
    EXPECT_EQ(largestBothWays(large), 900) << at;
    // Set in the segment that already holds the -900, so the real that is not finite must win over
    // a large one beside it.
    large[at].out.h = std::numeric_limits<AIReal>::quiet_NaN();
    EXPECT_EQ(largestBothWays(large), std::numeric_limits<AIReal>::infinity()) << at;
  }
}

// At the small end and the ends of the normal range, the bound is the value's
// magnitude: -0 is 0 (not negative), a denormal is finite and counts.
TEST(LargestCoordinate, TakesZeroesDenormalsAndTheNormalRangeAtTheirMagnitude) {
  using L = std::numeric_limits<AIReal>;
  const struct {
    const char* name;
    AIReal value;
  } kValues[] = {{"minus zero", AIReal(-0.0)},           {"smallest denormal", L::denorm_min()},
                 {"minus smallest denormal", -L::denorm_min()}, {"a denormal", L::min() / 4},
                 {"smallest normal", L::min()},           {"minus smallest normal", -L::min()},
                 {"largest normal", L::max()},            {"minus largest normal", L::lowest()}};
  // Everything else is zero, so the one value put in has to be the answer itself, however small it
  // is.
  const std::vector<AIPathSegment> zeroes(3, AIPathSegment{});
  for (const auto& v : kValues)
    for (size_t at = 0; at < zeroes.size(); ++at)
      for (size_t real = 0; real < std::size(kReals); ++real) {
        std::vector<AIPathSegment> s = zeroes;
        kReals[real](s[at]) = v.value;
        const AIReal largest = largestBothWays(s);
        EXPECT_EQ(largest, std::fabs(v.value)) << v.name << " " << at << " " << real;
        // Looks at the sign on its own, because the comparison above takes -0 and 0 as equal.
        EXPECT_FALSE(std::signbit(largest)) << v.name;
        EXPECT_TRUE(kxhost::doc::finiteSegments(s.data(), s.size())) << v.name;
      }
}

TEST_F(PathBound, AChangeThatKeepsNoBoundLeavesNoneAndTheCheckReadsThePoints) {
  const ArtId id = document.resolve(start);
  // Writes straight into the segments, past the path suite, so no bound is worked out for the new
  // value.
  document.editGeometry(id).segments[0].out.h = kLargest / 2;
  EXPECT_EQ(boundOf(document, id), std::numeric_limits<AIReal>::infinity());
  // Four times half the largest real overflows and must be refused, while the identity on the next
  // line must be accepted. With an infinite bound only the points can tell the two apart.
  EXPECT_EQ(move(start, {4, 0, 0, 1, 0, 0}), kBadParameterErr);
  EXPECT_EQ(move(start, {1, 0, 0, 1, 0, 0}), kNoErr);
  EXPECT_GE(boundOf(document, id), kLargest / 2) << "the move maps the points' own largest coordinate";
}

TEST_F(PathBound, ALooseBoundDecidesTransformsNearTheLargestRealAsThePointsDo) {
  const AIRealMatrix turn = kxhost::doc::rotateMatrix(std::atan(1.0));
  // Each turn can loosen the bound while the points keep their distance from the origin, so the
  // two drift apart.
  for (int i = 0; i < 400; ++i) ASSERT_EQ(move(start, turn), kNoErr);
  const std::vector<AIPathSegment> turned = segmentsOf(start);
  ASSERT_GT(boundOf(document, id(start)), 4 * largestOf(document, id(start))) << "the bound grew loose";
  const AIReal largest = largestOf(document, id(start));
  // These scales take the largest coordinate to half the largest real, to just below it and to
  // twice it. In the first two the loose bound alone would foretell an overflow that the points do
  // not have.
  for (AIReal scale : {kLargest / largest / 2, kLargest / largest * AIReal(0.999), kLargest / largest * 2}) {
    const AIRealMatrix m{scale, 0, 0, scale, 0, 0};
    bool finite = true;
    for (const AIPathSegment& s : turned)
      for (AIRealPoint p : {s.p, s.in, s.out}) finite &= kxhost::doc::finite(kxhost::doc::apply(m, p));
    AIArtHandle loose = nullptr;
    // A duplicate is moved in place of the original, so start keeps its points and its loose bound
    // for the next scale. The path on the next line has the same segments but is newly made from
    // them.
    ASSERT_EQ(art.DuplicateArt(start, kPlaceAboveAll, nullptr, &loose), kNoErr);
    AIArtHandle tight = newPath(turned, true);
    EXPECT_EQ(move(loose, m), finite ? kNoErr : kBadParameterErr) << scale;
    EXPECT_EQ(move(tight, m), finite ? kNoErr : kBadParameterErr) << scale;
    // Holds in both cases: after a move the results agree to the bit, and after a refusal both
    // paths still have their old points.
    EXPECT_EQ(segmentsOf(loose).front().p.h, segmentsOf(tight).front().p.h);
  }
}

// No coordinate apply makes is larger than the bound mapped from its point's.
void expectMappedBoundCovers(const AIRealMatrix& m, AIRealPoint p) {
  const AIRealPoint q = kxhost::doc::apply(m, p);
  // The mapping gets only the larger of the point's two magnitudes, as a path's bound does not say
  // which coordinate it came from.
  const AIReal bound = kxhost::doc::mappedBound(m, std::max(std::fabs(p.h), std::fabs(p.v)));
  EXPECT_GE(bound, std::fabs(q.h)) << m.a << " " << m.c << " " << m.tx << " at " << p.h << " " << p.v;
  EXPECT_GE(bound, std::fabs(q.v)) << m.b << " " << m.d << " " << m.ty << " at " << p.h << " " << p.v;
}

struct Mapping {
  AIRealMatrix m;
  AIRealPoint p;
};

// Chosen for their rounding at the ends of the range. In the second, half of three smallest steps
// is 1.5 steps, which rounds to 2, so a bound of 1.5 rounded down would be too small. In the
// seventh, v becomes 0.8 / 2 + 0.6 / 2 = 0.7 of the largest real, near the top but still finite.
const Mapping kMappings[] = {
    {{1, 0, 0, 1, 0, 0}, {kLargest, -kLargest}},
    {{AIReal(0.5), 0, 0, AIReal(0.5), 0, 0}, {kSubnormal * 3, -kSubnormal}},
    {{AIReal(0.75), AIReal(0.25), AIReal(-0.25), AIReal(0.75), kSubnormal, -kSubnormal},
     {kSubnormal * 5, kSubnormal * 7}},
    {{kSubnormal, 0, 0, kSubnormal, 0, 0}, {AIReal(1.5), AIReal(2.5)}},
    {{kLargest / 2, 0, 0, 1, 0, 0}, {AIReal(1.9), 0}},
    {{1, 0, 0, 1, kLargest / 2, -kLargest / 2}, {kLargest / 4, -kLargest / 4}},
    {{AIReal(0.6), AIReal(0.8), AIReal(-0.8), AIReal(0.6), 0, 0}, {kLargest / 2, kLargest / 2}},
    {{3, 7, -11, 13, AIReal(1e-3), AIReal(1e3)}, {AIReal(1e-30), AIReal(-1e30)}},
};

class MappedBound : public ::testing::TestWithParam<Mapping> {};

TEST_P(MappedBound, CoversApplysRoundingAtTheExtremes) { expectMappedBoundCovers(GetParam().m, GetParam().p); }

INSTANTIATE_TEST_SUITE_P(Host, MappedBound, ::testing::ValuesIn(kMappings));

TEST(MappedBoundSweep, CoversApplysRoundingAcrossTheRangeOfTheReal) {
  std::mt19937 random(5);
  // The exponent of the smallest subnormal: -1021 - 53 = -1074 for a double, -125 - 24 = -149 for
  // a float.
  const int lowest = std::numeric_limits<AIReal>::min_exponent - std::numeric_limits<AIReal>::digits;
  const int highest = std::numeric_limits<AIReal>::max_exponent;
  std::uniform_int_distribution<int> exponent(lowest, highest);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  // Draws the exponent evenly, so tiny and huge reals are equally likely; an even draw over the
  // values would almost never give a small one.
  const auto real = [&] { return AIReal(std::ldexp(mantissa(random), exponent(random))); };
  const auto small = [&] { return AIReal(mantissa(random) * 4); };
  for (int i = 0; i < 100000; ++i) {
    // The four factors stay within 4 in magnitude, while the shifts range over the whole real, so
    // either part may dominate the sum.
    const AIRealMatrix m{small(), small(), small(), small(), real(), real()};
    // Coordinates of one magnitude, so that the bound is tight half the time.
    const AIReal r = real();
    const AIRealPoint p{r, mantissa(random) < 0 ? -r : r};
    const AIRealPoint q = kxhost::doc::apply(m, p);
    // A point mapped past the largest real is left out, since only finite coordinates can test how
    // closely the bound covers the rounding.
    if (!kxhost::doc::finite(q)) continue;
    expectMappedBoundCovers(m, p);
  }
}

}  // namespace
