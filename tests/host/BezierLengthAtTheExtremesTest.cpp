// The Bezier suite's Length at the extremes of the build's real: a curve near
// the largest real whose length the real can hold is measured finite and as
// exactly as a small one; one whose length it cannot hold is infinite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "AIErrors.h"
#include "AIRealBezier.h"
#include "Host.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

namespace {

constexpr AIReal kLargest = std::numeric_limits<AIReal>::max();
// For a floating type, min() is the smallest positive normal number, not the most negative one.
constexpr AIReal kSmallestNormal = std::numeric_limits<AIReal>::min();
constexpr double kInfinite = std::numeric_limits<double>::infinity();

// Scaling every coordinate by s scales the length by s too, so a huge curve can be checked against
// its small original.
AIRealBezier scaledBy(const AIRealBezier& b, AIReal s) {
  return {{b.p0.h * s, b.p0.v * s}, {b.p1.h * s, b.p1.v * s}, {b.p2.h * s, b.p2.v * s}, {b.p3.h * s, b.p3.v * s}};
}

// A quarter circle, nearly: its length is about 1.571, so at half the largest real it is about
// 0.785 of that real and still fits.
const AIRealBezier kUnitArc = {{1, 0}, {1, AIReal(0.5523)}, {AIReal(0.5523), 1}, {0, 1}};
const AIRealBezier kUnitLoop = {{0, 0}, {AIReal(1.5), 1}, {AIReal(-0.5), 1}, {1, 0}};

struct Extreme {
  const char* name;
  AIRealBezier curve;
  // Its length: times the small curve's length, or times alone when there is
  // none (infinite: more than the real holds).
  const AIRealBezier* small;
  double times;
};

// Straight, its handles on its anchors.
AIRealBezier straight(AIReal h0, AIReal v0, AIReal h1, AIReal v1) { return {{h0, v0}, {h0, v0}, {h1, v1}, {h1, v1}}; }

// Shares chosen so that the lengths fit although the squares of the coordinates would not: the
// diagonal is 0.6 times the root of 2, about 0.85 of the largest real, and six steps of 0.15 make
// 0.9.
const AIReal kNine = kLargest * AIReal(0.9), kSix = kLargest * AIReal(0.6), kStep = kLargest * AIReal(0.15);

// The line across the whole range is twice the largest real long, so it alone must be infinite. At
// the other end, 3 and 4 times the smallest normal make a 3-4-5 triangle, with a length of 5
// times.
const Extreme kExtremes[] = {
    {"LineFromTheOrigin", straight(0, 0, kNine, 0), nullptr, kNine},
    {"LineAcrossTheOriginHandlesAtThirds", scaledBy({{-3, 0}, {-1, 0}, {1, 0}, {3, 0}}, kStep), nullptr, 6.0 * kStep},
    {"DiagonalToTheCorner", straight(0, 0, kSix, kSix), nullptr, std::hypot(double(kSix), double(kSix))},
    {"QuarterCircleOfHalfTheLargestReal", scaledBy(kUnitArc, kLargest / 2), &kUnitArc, kLargest / 2},
    {"LoopOfAQuarterOfTheLargestReal", scaledBy(kUnitLoop, kLargest / 4), &kUnitLoop, kLargest / 4},
    {"LineAcrossTheWholeRange", straight(-kLargest, 0, kLargest, 0), nullptr, kInfinite},
    {"LineNearTheSmallestNormal", straight(0, 0, 3 * kSmallestNormal, 4 * kSmallestNormal), nullptr,
     5.0 * kSmallestNormal},
};

class BezierLengthAtTheExtremes : public ::testing::TestWithParam<Extreme> {
 protected:
  void SetUp() override {
    const void* table = nullptr;
    ASSERT_EQ(host.basicSuite()->AcquireSuite(kAIRealBezierSuite, 4, &table), kNoErr);
    suite = static_cast<const AIRealBezierSuite*>(table);
  }
  AIReal lengthOf(const AIRealBezier& b) {
    // Starts at -1, which no length can be, so a call that writes nothing is noticed.
    AIReal length = -1;
    EXPECT_EQ(suite->Length(&b, AIReal(0.001), &length), kNoErr);
    return length;
  }

  // Declared before the host, which is given its path: the folder is made first and removed last.
  TempFolder home;
  kxhost::Host host{testHostOptions({home.path()})};
  const AIRealBezierSuite* suite = nullptr;
};

TEST_P(BezierLengthAtTheExtremes, IsFiniteWhenTheRealHoldsIt) {
  const Extreme& e = GetParam();
  const double expected = e.small ? lengthOf(*e.small) * e.times : e.times;
  const AIReal length = lengthOf(e.curve);
  // Written as a negation so that an expected length that is not a number would also take this
  // branch.
  if (!(expected <= kLargest)) {
    EXPECT_EQ(length, std::numeric_limits<AIReal>::infinity());
    return;
  }
  ASSERT_TRUE(std::isfinite(length));
  // The quotient makes the tolerance a share of the length; an absolute 1e-6 would mean nothing at
  // either extreme.
  EXPECT_NEAR(length / expected, 1, 1e-6);
}

TEST_P(BezierLengthAtTheExtremes, TAtLengthFindsAShareOfTheLength) {
  const Extreme& e = GetParam();
  const AIReal total = lengthOf(e.curve);
  // An infinite length has no third to look for.
  if (!std::isfinite(total)) return;
  AIReal t = -1;
  // The tolerance grows with the curve, as a fixed one would be far too fine for the huge curves
  // and far too coarse for the tiny one.
  ASSERT_EQ(suite->TAtLength(&e.curve, total / 3, total * AIReal(1e-7), &t), kNoErr);
  AIRealBezier first;
  ASSERT_EQ(suite->Divide(&e.curve, t, &first, nullptr), kNoErr);
  // Measures the piece before t anew, so t is judged by the length it cuts off and not by its own
  // value.
  EXPECT_NEAR(lengthOf(first) / total, 1.0 / 3, 1e-5) << t;
}

INSTANTIATE_TEST_SUITE_P(Host, BezierLengthAtTheExtremes, ::testing::ValuesIn(kExtremes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
