/*
 * Checks the host's Bezier suite by measurement and by playing its calls against one another. The
 * fixture builds a fresh host for each test and takes the suite's function table from it, so every
 * call goes through the pointers a plug-in would use. Evaluate is checked first against known
 * points; Divide is then compared with it, Length with a fine polyline, and TAtLength with the
 * length of the piece Divide cuts off. The remaining cases cover degenerate curves, refused
 * arguments and very large sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AIErrors.h"
#include "AIRealBezier.h"
#include "Host.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

namespace {

class RealBezierSuite : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table comes back as an untyped pointer, so the cast is right only for the version asked
    // for here. A failed ASSERT in SetUp keeps the test body from running, so no body meets a null
    // suite.
    const void* table = nullptr;
    ASSERT_EQ(host.basicSuite()->AcquireSuite(kAIRealBezierSuite, 4, &table), kNoErr);
    suite = static_cast<const AIRealBezierSuite*>(table);
  }

  // The length of a polyline through many points of the curve.
  double polylineLength(const AIRealBezier& b, int samples = 200000) {
    double length = 0;
    AIRealPoint previous = b.p0;
    for (int k = 1; k <= samples; ++k) {
      AIRealPoint p;
      // EXPECT, since ASSERT returns without a value and can't be used in a function that returns
      // double.
      EXPECT_EQ(suite->Evaluate(&b, AIReal(double(k) / samples), &p), kNoErr);
      length += std::hypot(p.h - previous.h, p.v - previous.v);
      previous = p;
    }
    return length;
  }

  // Declared before host, so the folder exists when the host is given its path and is removed only
  // after the host is destroyed.
  TempFolder home;
  kxhost::Host host{testHostOptions({home.path()})};
  const AIRealBezierSuite* suite = nullptr;
};

const AIRealBezier kArc = {{100, 0}, {100, 55.23}, {55.23, 100}, {0, 100}};  // about a quarter circle
const AIRealBezier kLoop = {{0, 0}, {150, 100}, {-50, 100}, {100, 0}};       // crosses itself
// At t = 0.5 the derivative's weights 1/4, 1/2, 1/4 give 25 - 50 + 25 = 0 across and 25 - 25 = 0
// upward.
const AIRealBezier kCusp = {{0, 0}, {100, 100}, {0, 100}, {100, 0}};         // speed falls to 0
const AIRealBezier kLine = {{0, 0}, {0, 0}, {30, 40}, {30, 40}};             // handles on the anchors

TEST_F(RealBezierSuite, IsOfferedAtTheVersionsTheBuildsAskFor) {
  const void* table = nullptr;
  EXPECT_EQ(host.basicSuite()->AcquireSuite(kAIRealBezierSuite, 3, &table), kNoErr);
  EXPECT_NE(host.basicSuite()->AcquireSuite(kAIRealBezierSuite, 5, &table), kNoErr);
}

TEST_F(RealBezierSuite, EvaluateRunsFromEndToEnd) {
  AIRealPoint p;
  ASSERT_EQ(suite->Evaluate(&kArc, 0, &p), kNoErr);
  EXPECT_TRUE(p.h == 100 && p.v == 0);
  ASSERT_EQ(suite->Evaluate(&kArc, 1, &p), kNoErr);
  EXPECT_TRUE(p.h == 0 && p.v == 100);
  // The weights at 0.5 are 1/8, 3/8, 3/8, 1/8, so half of (30, 40) remains: (15, 20).
  ASSERT_EQ(suite->Evaluate(&kLine, 0.5, &p), kNoErr);
  EXPECT_DOUBLE_EQ(p.h, 15);
  EXPECT_DOUBLE_EQ(p.v, 20);
}

TEST_F(RealBezierSuite, DivideGivesTwoHalvesThatRetraceTheCurve) {
  // At 0 and 1 one of the halves shrinks to a point, and must still meet the other exactly.
  for (AIReal t : {0.0, 0.3, 0.5, 0.9, 1.0}) {
    AIRealBezier first, second;
    ASSERT_EQ(suite->Divide(&kLoop, t, &first, &second), kNoErr);
    AIRealPoint at;
    ASSERT_EQ(suite->Evaluate(&kLoop, t, &at), kNoErr);
    EXPECT_TRUE(first.p3.h == second.p0.h && first.p3.v == second.p0.v);
    EXPECT_NEAR(first.p3.h, at.h, 1e-12);
    EXPECT_NEAR(first.p3.v, at.v, 1e-12);
    // A parameter s in the first half is s * t on the whole curve, and in the second t + s * (1 -
    // t). With t = 0.3 and s = 0.25 these are 0.075 and 0.475.
    for (double s : {0.25, 0.75}) {
      AIRealPoint a, b;
      ASSERT_EQ(suite->Evaluate(&first, AIReal(s), &a), kNoErr);
      ASSERT_EQ(suite->Evaluate(&kLoop, AIReal(s * t), &b), kNoErr);
      EXPECT_NEAR(a.h, b.h, 1e-9);
      EXPECT_NEAR(a.v, b.v, 1e-9);
      ASSERT_EQ(suite->Evaluate(&second, AIReal(s), &a), kNoErr);
      ASSERT_EQ(suite->Evaluate(&kLoop, AIReal(t + s * (1 - t)), &b), kNoErr);
      EXPECT_NEAR(a.h, b.h, 1e-9);
      EXPECT_NEAR(a.v, b.v, 1e-9);
    }
  }
}

TEST_F(RealBezierSuite, LengthIsWithinTheFlatness) {
  for (const AIRealBezier* b : {&kArc, &kLoop, &kCusp, &kLine}) {
    const double truth = polylineLength(*b);
    for (AIReal flatness : {0.1, 0.001}) {
      AIReal length = 0;
      ASSERT_EQ(suite->Length(b, flatness, &length), kNoErr);
      EXPECT_NEAR(length, truth, flatness) << b->p1.h << " at " << flatness;
    }
  }
  // Starts at -1, so that a 0 shows the call wrote it.
  AIReal length = -1;
  const AIRealBezier point = {{5, 5}, {5, 5}, {5, 5}, {5, 5}};
  ASSERT_EQ(suite->Length(&point, 0.1, &length), kNoErr);
  EXPECT_EQ(length, 0);
}

TEST_F(RealBezierSuite, TAtLengthInvertsTheLength) {
  for (const AIRealBezier* b : {&kArc, &kLoop, &kCusp}) {
    AIReal total = 0;
    ASSERT_EQ(suite->Length(b, 0.0001, &total), kNoErr);
    for (double share : {0.1, 0.5, 0.77}) {
      AIReal t = 0, length = 0;
      ASSERT_EQ(suite->TAtLength(b, AIReal(share * total), 0.001, &t), kNoErr);
      AIRealBezier first;
      ASSERT_EQ(suite->Divide(b, t, &first, nullptr), kNoErr);
      ASSERT_EQ(suite->Length(&first, 0.0001, &length), kNoErr);
      // 0.001 allowed to TAtLength plus 0.0001 to the Length that measures the piece.
      EXPECT_NEAR(length, share * total, 0.0011) << b->p1.h << " at " << share;
    }
    // Lengths before the start or past the end are no error: t is held to 0 or 1.
    AIReal t = -1;
    ASSERT_EQ(suite->TAtLength(b, -5, 0.001, &t), kNoErr);
    EXPECT_EQ(t, 0);
    ASSERT_EQ(suite->TAtLength(b, total + 1, 0.001, &t), kNoErr);
    EXPECT_EQ(t, 1);
  }
}

TEST_F(RealBezierSuite, TangentPointsAlongTheTravelAlsoAtRetractedHandles) {
  AIRealPoint v;
  ASSERT_EQ(suite->Tangent(&kArc, 0, &v), kNoErr);
  EXPECT_TRUE(v.h == 0 && v.v > 0);
  // Handles on their anchors: leaving toward the far handle, arriving from it.
  ASSERT_EQ(suite->Tangent(&kLine, 0, &v), kNoErr);
  // Only the direction is compared; the vector's size is left open.
  EXPECT_NEAR(std::atan2(v.v, v.h), std::atan2(40, 30), 1e-12);
  ASSERT_EQ(suite->Tangent(&kLine, 1, &v), kNoErr);
  EXPECT_NEAR(std::atan2(v.v, v.h), std::atan2(40, 30), 1e-12);
  // A curve that is a single point has no direction: the call succeeds with a zero vector.
  const AIRealBezier point = {{5, 5}, {5, 5}, {5, 5}, {5, 5}};
  ASSERT_EQ(suite->Tangent(&point, 0.5, &v), kNoErr);
  EXPECT_TRUE(v.h == 0 && v.v == 0);
}

TEST_F(RealBezierSuite, BadArgumentsAreRefusedAndOutputsLeft) {
  // One coordinate that is not a number is enough for the whole curve to be refused.
  AIRealBezier bad = kArc;
  bad.p2.v = static_cast<AIReal>(NAN);
  AIRealPoint p = {7, 7};
  AIReal value = 7;
  AIRealBezier first = kLine;
  EXPECT_EQ(suite->Evaluate(nullptr, 0.5, &p), kBadParameterErr);
  EXPECT_EQ(suite->Evaluate(&bad, 0.5, &p), kBadParameterErr);
  EXPECT_EQ(suite->Evaluate(&kArc, 1.5, &p), kBadParameterErr);
  EXPECT_EQ(suite->Evaluate(&kArc, static_cast<AIReal>(NAN), &p), kBadParameterErr);
  EXPECT_EQ(suite->Tangent(&kArc, -0.1, &p), kBadParameterErr);
  EXPECT_EQ(suite->Divide(&kArc, 2, &first, nullptr), kBadParameterErr);
  EXPECT_EQ(suite->Length(&kArc, 0, &value), kBadParameterErr);
  EXPECT_EQ(suite->Length(&kArc, -1, &value), kBadParameterErr);
  EXPECT_EQ(suite->Length(&bad, 0.1, &value), kBadParameterErr);
  EXPECT_EQ(suite->TAtLength(&kArc, static_cast<AIReal>(NAN), 0.1, &value), kBadParameterErr);
  EXPECT_EQ(suite->TAtLength(&kArc, 10, 0.1, nullptr), kBadParameterErr);
  EXPECT_TRUE(p.h == 7 && p.v == 7 && value == 7);
  // kLine has 0 here, while any first part of kArc would have 100, so a write would show.
  EXPECT_TRUE(first.p1.h == kLine.p1.h);
}

// A line's length is its chord, whatever its size: the tolerance is relative
// to the curve as well, so a very long line is measured as quickly as a short
// one (with an absolute tolerance alone, rounding kept a 1e15 pt line halving
// for minutes).
TEST_F(RealBezierSuite, LengthOfLinesFromAThousandthToAQuadrillionPointsIsTheirChord) {
  // Repeated multiplying by 10 can land slightly above 1e15; the factor 1.5 still lets that last
  // size in and keeps 1e16 out.
  for (double size = 1e-3; size <= 1e15 * 1.5; size *= 10) {
    const AIReal h = AIReal(size * 0.6), v = AIReal(size * 0.8);
    const double chord = std::hypot(double(h), double(v));
    // The same segment twice: with handles on the anchors the speed varies along it, with handles
    // at the thirds it is constant.
    for (const AIRealBezier& line : {AIRealBezier{{0, 0}, {0, 0}, {h, v}, {h, v}},
                                     AIRealBezier{{0, 0}, {h / 3, v / 3}, {2 * h / 3, 2 * v / 3}, {h, v}}}) {
      AIReal length = 0;
      ASSERT_EQ(suite->Length(&line, AIReal(0.001), &length), kNoErr) << size;
      // The relative share takes over above 1000 pt; at 1e15 it allows 1e9.
      EXPECT_NEAR(length, chord, std::max(0.001, chord * 1e-6)) << size;
      AIReal t = 0;
      ASSERT_EQ(suite->TAtLength(&line, AIReal(chord / 2), AIReal(0.001), &t), kNoErr) << size;
      AIRealPoint at;
      ASSERT_EQ(suite->Evaluate(&line, t, &at), kNoErr);
      // The line starts at the origin, so the point's distance from there is the length travelled.
      EXPECT_NEAR(std::hypot(double(at.h), double(at.v)), chord / 2, std::max(0.001, chord * 1e-6)) << size;
    }
  }
}

}  // namespace
