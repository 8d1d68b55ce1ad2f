// The refit with the point procedure inlined and the probes mapped in blocks
// gives, segment for segment and bit for bit, what the piece loop gives with
// the one-piece refit behind a function pointer: every Warp and Wave kind, both
// axes, the property paths in every frame, and rings long enough to span
// several blocks of probes. A path long enough to be refit in shares on the
// worker pool gives the same segments too.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "ReferenceRefit.h"
#include "RefitProperty.h"
#include "TestPaths.h"
#include "ToolEngineTest.h"
#include "tools/common/PieceLoop.h"
#include "tools/common/PieceLoopWith.h"
#include "tools/common/WorkerPool.h"
#include "tools/warp/WarpDrivers.h"
#include "tools/warp/WarpProcedures.h"
#include "tools/wave/WaveDrivers.h"
#include "tools/wave/WaveProcedures.h"

namespace {

// Closed rings of n smooth anchors with a ripple, about the unit square's centre.
TestPath ripplingRing(int n) {
  TestPath ring{"ring of " + std::to_string(n), {}, true};
  for (int k = 0; k < n; ++k) {
    const double a = 2 * std::numbers::pi * k / n, r = 0.4 * (1 + 0.1 * std::sin(17 * a));
    ring.segments.push_back(smooth(0.5 + r * std::cos(a), 0.5 + r * std::sin(a), -0.3 * std::sin(a) / n * r * 6,
                                   0.3 * std::cos(a) / n * r * 6));
  }
  return ring;
}

std::vector<TestPath> cases() {
  std::vector<TestPath> out = unitPaths();
  for (int n : {129, 300}) out.push_back(ripplingRing(n));
  TestPath open = ripplingRing(300);
  open.name = "open " + open.name;
  open.closed = false;
  out.push_back(open);
  return out;
}

void setDrag(const Frame& f, bool horizontal, double towardTop) {
  AIRealRect bounds = boundsOf(f);
  AIRealPoint down = {AIReal(f.left + 0.3 * f.size), AIReal(f.bottom + 0.5 * f.size)};
  AIRealPoint current = {AIReal(f.left + 0.35 * f.size), AIReal(down.v + towardTop * std::min(f.size, 1000.0))};
  g->bounds = horizontal ? transposed(bounds) : bounds;
  g->downPoint = horizontal ? transposed(down) : down;
  g->currentPoint = horizontal ? transposed(current) : current;
}

void expectSameBits(const std::vector<AIPathSegment>& got, const std::vector<AIPathSegment>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) {
    const AIPathSegment &a = got[k], &b = want[k];
    const AIReal ga[] = {a.p.h, a.p.v, a.in.h, a.in.v, a.out.h, a.out.v};
    const AIReal wa[] = {b.p.h, b.p.v, b.in.h, b.in.v, b.out.h, b.out.v};
    EXPECT_EQ(std::memcmp(ga, wa, sizeof ga), 0) << "segment " << k;
    EXPECT_EQ(a.corner, b.corner) << "segment " << k;
  }
}

// Runs both refits on copies of path; the inlined one's output first. In
// single precision some huge frames leave the path as it was (count 0): both
// must then say so.
template <class Inlined, class Scalar>
void expectSameRefit(const TestPath& path, Inlined inlined, Scalar scalar) {
  std::vector<AIPathSegment> source = path.segments, out(kSegmentBufferCount);
  const int32_t count = inlined(std::span<AIPathSegment>(source), out.data());
  if (sizeof(AIReal) == sizeof(double)) {
    ASSERT_GT(count, 0);
  }
  std::vector<AIPathSegment> fast(out.begin(), out.begin() + count), fastSource = source;
  source = path.segments;
  ASSERT_EQ(scalar(std::span<AIPathSegment>(source), out.data()), count);
  expectSameBits(fast, std::vector<AIPathSegment>(out.begin(), out.begin() + count));
  expectSameBits(fastSource, source);
}

class InlinedWarpRefit : public ToolEngineParamTest<int16_t> {};

TEST_P(InlinedWarpRefit, GivesTheScalarRefitsSegments) {
  const int16_t kind = GetParam();
  const bool anchoredAtTop = kind == 2 || kind == 5 || kind == 9 || kind == 12 || kind == 17 || kind == 20;
  for (const TestPath& unit : cases())
    for (const Frame& frame : kFrames)
      for (uint8_t perspective_f : {0, 1})
        for (bool horizontal : {false, true}) {
          SCOPED_TRACE(unit.name + " " + frame.name + (perspective_f ? " perspective" : "") +
                       (horizontal ? " horizontal" : " vertical"));
          setDrag(frame, horizontal, anchoredAtTop ? -0.3 : 0.3);
          WarpDrag drag;
          ASSERT_TRUE(horizontal ? hrz_setUpDrag_WpT(kind, 0.1, perspective_f, &drag)
                                 : setUpDrag_WpT(kind, 0.1, perspective_f, &drag));
          const auto refit = [&](AIPathSegment pair[2], uint8_t check) {
            return transPointsOnBezier2_WpT(kind, drag.procedure, pair, check, drag.width, drag.offset, perspective_f);
          };
          expectSameRefit(
              placed(unit, frame, horizontal),
              [&](std::span<AIPathSegment> s, AIPathSegment* out) {
                return refitPath_WpT(kind, drag.procedure, drag.step, s, unit.closed, out, drag.width, drag.offset,
                                     perspective_f);
              },
              [&](std::span<AIPathSegment> s, AIPathSegment* out) {
                return referenceRefit(s, unit.closed, out, refit);
              });
        }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, InlinedWarpRefit, ::testing::Range<int16_t>(0, kWarpTransformCount));

class InlinedWaveRefit : public ToolEngineParamTest<int16_t> {};

TEST_P(InlinedWaveRefit, GivesTheScalarRefitsSegments) {
  const int16_t kind = GetParam();
  for (const TestPath& unit : cases())
    for (const Frame& frame : kFrames)
      for (double cycle : {0.5, 2.5})
        for (bool horizontal : {false, true}) {
          SCOPED_TRACE(unit.name + " " + frame.name + " cycle " + std::to_string(cycle) +
                       (horizontal ? " horizontal" : " vertical"));
          setDrag(frame, horizontal, 0.3);
          WaveDrag drag;
          ASSERT_TRUE(horizontal ? hrz_setUpDrag_WvT(kind, cycle, &drag) : setUpDrag_WvT(kind, cycle, &drag));
          const auto refit = [&](AIPathSegment pair[2], uint8_t check) {
            return transPointsOnBezier2_WvT(kind, drag.procedure, pair, check, drag.halfWidth, drag.offset, cycle);
          };
          expectSameRefit(
              placed(unit, frame, horizontal),
              [&](std::span<AIPathSegment> s, AIPathSegment* out) {
                return refitPath_WvT(kind, drag.procedure, drag.step, s, unit.closed, out, drag.halfWidth, drag.offset,
                                     cycle);
              },
              [&](std::span<AIPathSegment> s, AIPathSegment* out) {
                return referenceRefit(s, unit.closed, out, refit);
              });
        }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, InlinedWaveRefit, ::testing::Range<int16_t>(0, kWaveTransformCount));

// Long paths are refit in shares on the worker pool (when it has more than
// one worker): their segments still come out as the one-piece refit's.
std::vector<TestPath> longCases() {
  std::vector<TestPath> out;
  for (int n : {2500, 9000}) out.push_back(ripplingRing(n));
  TestPath open = ripplingRing(9001);
  open.name = "open " + open.name;
  open.closed = false;
  out.push_back(open);
  return out;
}

// The first's output against the second's, bit for bit; both start from the path.
template <class Shared, class Scalar>
void expectSameLongRefit(const TestPath& path, Shared shared, Scalar scalar) {
  std::vector<AIPathSegment> source = path.segments, out(kSegmentBufferCount);
  const int32_t count = shared(std::span<AIPathSegment>(source), out.data());
  std::vector<AIPathSegment> fast(out.begin(), out.begin() + count);
  source = path.segments;
  ASSERT_EQ(scalar(std::span<AIPathSegment>(source), out.data()), count);
  expectSameBits(fast, std::vector<AIPathSegment>(out.begin(), out.begin() + count));
}

using LongPathRefit = ToolEngineTest;

TEST_F(LongPathRefit, WarpAndWaveGiveTheScalarRefitsSegments) {
  const Frame frame = {"large", 1000, 0, 0};
  for (const TestPath& unit : longCases())
    for (bool horizontal : {false, true}) {
      const TestPath path = placed(unit, frame, horizontal);
      for (int16_t kind : {0, 6, 14, 18}) {
        SCOPED_TRACE(unit.name + " warp " + std::to_string(kind) + (horizontal ? " horizontal" : " vertical"));
        setDrag(frame, horizontal, 0.3);
        WarpDrag drag;
        ASSERT_TRUE(horizontal ? hrz_setUpDrag_WpT(kind, 0.1, 1, &drag) : setUpDrag_WpT(kind, 0.1, 1, &drag));
        const auto refit = [&](AIPathSegment pair[2], uint8_t check) {
          return transPointsOnBezier2_WpT(kind, drag.procedure, pair, check, drag.width, drag.offset, 1);
        };
        expectSameLongRefit(
            path,
            [&](std::span<AIPathSegment> s, AIPathSegment* out) {
              return refitPath_WpT(kind, drag.procedure, drag.step, s, unit.closed, out, drag.width, drag.offset, 1);
            },
            [&](std::span<AIPathSegment> s, AIPathSegment* out) { return referenceRefit(s, unit.closed, out, refit); });
      }
      for (int16_t kind : {0, 4}) {
        SCOPED_TRACE(unit.name + " wave " + std::to_string(kind) + (horizontal ? " horizontal" : " vertical"));
        setDrag(frame, horizontal, 0.3);
        WaveDrag drag;
        ASSERT_TRUE(horizontal ? hrz_setUpDrag_WvT(kind, 2.5, &drag) : setUpDrag_WvT(kind, 2.5, &drag));
        const auto refit = [&](AIPathSegment pair[2], uint8_t check) {
          return transPointsOnBezier2_WvT(kind, drag.procedure, pair, check, drag.halfWidth, drag.offset, 2.5);
        };
        expectSameLongRefit(
            path,
            [&](std::span<AIPathSegment> s, AIPathSegment* out) {
              return refitPath_WvT(kind, drag.procedure, drag.step, s, unit.closed, out, drag.halfWidth, drag.offset,
                                   2.5);
            },
            [&](std::span<AIPathSegment> s, AIPathSegment* out) { return referenceRefit(s, unit.closed, out, refit); });
      }
    }
}

// Lifts by 10 the right half of every point-wide step along h below `stepsBelow`:
// each piece across a step is halved to the end.
struct SteppedMember : piece_refit::EverywhereMember {
  double stepsBelow;
  // Given, counts the points mapped on the calling thread alone, outside the shares.
  std::atomic<int>* mappedAlone = nullptr;
  bool exitsEarly() const { return false; }
  double tolerance(double) const { return 0.1; }
  AIErr map(AIRealPoint* p) const {
    if (mappedAlone && !WorkerPool::onWorker()) ++*mappedAlone;
    if (p->h < stepsBelow && p->h - std::floor(p->h) > 0.5) p->v += 10;
    return kNoErr;
  }
};

// A straight line of anchors a point apart along h.
std::vector<AIPathSegment> straightLine(int anchors) {
  std::vector<AIPathSegment> line;
  for (int k = 0; k < anchors; ++k) line.push_back(corner(k, 0));
  return line;
}

// A case's name as a test's: its spaces as underscores.
constexpr auto caseName = [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
};

struct SteppedCase {
  const char* name;
  int anchors;
  double stepsBelow;  // within the path's first half, or past its end
  bool keeps;         // the path stays as it was (the cap)
};

class SteppedRefit : public ToolEngineParamTest<SteppedCase> {};

TEST_P(SteppedRefit, GivesTheScalarRefitsSegments) {
  const SteppedCase& c = GetParam();
  std::atomic<int> mappedAlone = 0;
  const SteppedMember member{{}, c.stepsBelow, &mappedAlone};
  std::vector<AIPathSegment> source = straightLine(c.anchors), out(kSegmentBufferCount);
  const int32_t count = refitPathWith(member, std::span<AIPathSegment>(source), false, out.data());
  // A path past the cap is found so by its shares, not mapped again here alone.
  if (c.keeps && WorkerPool::shared().size() > 1) {
    EXPECT_EQ(mappedAlone.load(), 0);
  }
  std::vector<AIPathSegment> fast(out.begin(), out.begin() + count);
  source = straightLine(c.anchors);
  const auto scalar = [&](AIPathSegment pair[2], uint8_t check) {
    return piece_refit::refitPiece(member, pair, check);
  };
  ASSERT_EQ(referenceRefit(source, false, out.data(), scalar), count);
  if (c.keeps) {
    EXPECT_EQ(count, 0);
  } else {
    // The plain half of the path adds one segment an anchor: the stepped half
    // made more than half the buffer holds, more than any share's part.
    EXPECT_GT(count - c.anchors / 2, kSegmentBufferCount / 2);
  }
  expectSameBits(fast, std::vector<AIPathSegment>(out.begin(), out.begin() + count));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteppedRefit,
    ::testing::Values(
        // The first share makes more segments than its part of the buffer holds.
        SteppedCase{"crowded first share", 8192, 300, false},
        // Every share makes many; together they pass the cap.
        SteppedCase{"crowded everywhere", 8192, 8192, true},
        // The first share alone passes the cap, the others make few.
        SteppedCase{"first share past the cap", 8192, 1000, true}),
    caseName);

// A stepped line whose member fails on a point within a point of `first.at`
// (answering first.error) or of `second.at`: a member that can fail, refit in
// shares, ends the path at its first failure in piece order, as one run does.
struct FailingMember : SteppedMember {
  struct Failure {
    double at;
    AIErr error;
  };
  Failure first, second;
  AIErr map(AIRealPoint* p) const {
    for (const Failure& f : {first, second})
      if (p->h > f.at && p->h < f.at + 1) return f.error;
    return SteppedMember::map(p);
  }
};

struct FailingCase {
  const char* name;
  double stepsBelow;
  FailingMember::Failure first, second;
  AIErr expected;  // the path's error (0: it passes the cap before any failure)
};

class FailingRefit : public ToolEngineParamTest<FailingCase> {};

TEST_P(FailingRefit, EndsAtTheFirstFailureOneRunMeets) {
  const FailingCase& c = GetParam();
  const FailingMember member{{{}, c.stepsBelow}, c.first, c.second};
  std::vector<AIPathSegment> source = straightLine(8192), out(kSegmentBufferCount);
  AIErr shared = kNoErr;
  EXPECT_EQ(refitPathWith(member, std::span<AIPathSegment>(source), false, out.data(), &shared), 0);
  source = straightLine(8192);
  const auto scalar = [&](AIPathSegment pair[2], uint8_t check) {
    return piece_refit::refitPiece(member, pair, check);
  };
  AIErr oneRun = kNoErr;
  EXPECT_EQ(referenceRefit(source, false, out.data(), scalar, &oneRun), 0);
  EXPECT_EQ(shared, oneRun);
  EXPECT_EQ(shared, c.expected);
}

constexpr AIErr kEarlyFailure = kx_fourcc("Ear!"), kLateFailure = kx_fourcc("Lat!");

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingRefit,
    ::testing::Values(
        // The later share's failure is met first on the pool.
        FailingCase{"two shares fail", -1, {7000, kLateFailure}, {1500, kEarlyFailure}, kEarlyFailure},
        FailingCase{"the first share fails", -1, {10, kEarlyFailure}, {8000, kLateFailure}, kEarlyFailure},
        // The crowded first share fills its part: one run meets the failure.
        FailingCase{"after a crowded share", 300, {5000, kLateFailure}, {9000, kEarlyFailure}, kLateFailure},
        // Crowded everywhere, one run passes the cap before the failure.
        FailingCase{"past the cap", 8192, {7000, kLateFailure}, {9000, kEarlyFailure}, kNoErr}),
    caseName);

// A stepped line whose member keeps the farthest anchor it maps: each share
// keeps its own, and together they keep what one run keeps.
struct MeasuringMember : SteppedMember {
  double* farthest;
  AIErr mapAnchor(AIRealPoint* p) const {
    const AIErr err = map(p);
    *farthest = std::max(*farthest, double(p->h) + double(p->v));
    return err;
  }
};

TEST_F(LongPathRefit, EachShareMeasuresApartAndTogetherAsOneRun) {
  // Plain, and with a crowded first share that leaves the path to one run.
  for (const double stepsBelow : {-1.0, 300.0}) {
    SCOPED_TRACE(stepsBelow);
    std::array<double, WorkerPool::kMaxWorkers> farthest;
    farthest.fill(-1);
    const auto memberOf = [&](size_t share) { return MeasuringMember{{{}, stepsBelow}, &farthest[share]}; };
    std::vector<AIPathSegment> source = straightLine(8192), out(kSegmentBufferCount);
    const int32_t count = refitPathWith(memberOf, std::span<AIPathSegment>(source), false, out.data());
    std::vector<AIPathSegment> shared(out.begin(), out.begin() + count);
    double oneRunFarthest = -1;
    const MeasuringMember member{{{}, stepsBelow}, &oneRunFarthest};
    source = straightLine(8192);
    const auto scalar = [&](AIPathSegment pair[2], uint8_t check) {
      return piece_refit::refitPiece(member, pair, check);
    };
    ASSERT_GT(count, 0);
    ASSERT_EQ(referenceRefit(source, false, out.data(), scalar), count);
    expectSameBits(shared, std::vector<AIPathSegment>(out.begin(), out.begin() + count));
    EXPECT_EQ(*std::max_element(farthest.begin(), farthest.end()), oneRunFarthest);
  }
}

}  // namespace
