// The rounds of a path driver through the host: what a path takes from the
// host is taken on the host's thread in path order, and what it finishes with
// it is done before the path is written, alone or on the workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ToolEngineTest.h"
#include "tools/common/PathDriverRun.h"
#include "tools/common/WorkerPool.h"

namespace {

class PathDriverRunTest : public ToolEngineTest {
 protected:
  void SetUp() override { host().newDocument(); }

  // Open lines of anchors points, path k's anchors at h = k.
  static std::vector<AIArtHandle> lines(int count, int anchors) {
    std::vector<AIArtHandle> arts;
    for (int k = 0; k < count; ++k) {
      std::vector<AIPathSegment> segments(size_t(anchors), AIPathSegment{});
      for (int a = 0; a < anchors; ++a) {
        const AIRealPoint p = {AIReal(k), AIReal(a)};
        segments[size_t(a)] = {p, p, p, true};
      }
      AIArtHandle art = nullptr;
      EXPECT_EQ(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &art), kNoErr);
      EXPECT_EQ(sAIPath->SetPathSegments(art, 0, int16_t(anchors), segments.data()), kNoErr);
      arts.push_back(art);
    }
    return arts;
  }
};

// The slots a drag keeps, one a worker.
struct PathDriverSlots {
  std::vector<std::vector<AIPathSegment>> sources, outs;
  std::vector<RefitSlot> slots;

  PathDriverSlots() {
    const size_t workers = std::min(WorkerPool::shared().size(), WorkerPool::kMaxWorkers);
    sources.assign(workers, std::vector<AIPathSegment>(kSlotSources));
    outs.assign(workers, std::vector<AIPathSegment>(size_t(kSegmentBufferCount + kPackedRoom)));
    for (size_t w = 0; w < workers; ++w) slots.push_back({sources[w].data(), outs[w].data(), kPackedRoom});
  }
};

// A driver that records what the rounds do: its refit copies the path (path
// k's anchors at h = k), take draws the next of a counter for the path,
// finish moves the path's anchors down by 1000 and what was drawn, after
// notes which path is written. With kFirstRefit, the first path's refit
// ends only once later paths are refit (on a pool of one, nothing can, so
// it does not wait); with kFirstTake, the first take is slow, so that the
// workers run out of work and wait for the host's thread to wake them.
enum class Slow { kNothing, kFirstRefit, kFirstTake };

struct RecordingDriver {
  explicit RecordingDriver(size_t paths, bool withFinish, Slow slow) : drawn(paths) {
    const bool waits = slow == Slow::kFirstRefit && WorkerPool::shared().size() > 1;
    steps.refit = [this, waits](size_t k, std::span<AIPathSegment> source, bool, AIPathSegment* out) {
      ++inRefit;
      if (k == 0 && waits)
        while (refitLater.load() < kRefitBeforeFirst) std::this_thread::yield();
      std::copy(source.begin(), source.end(), out);
      if (k > 0) ++refitLater;
      --inRefit;
      return int32_t(source.size());
    };
    steps.take = [this, slow](size_t, const AIPathSegment* out, int32_t) {
      if (slow == Slow::kFirstTake && draws == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      takenElsewhere = takenElsewhere || std::this_thread::get_id() != here;
      takenFrom.push_back(out[0].p.h);
      drawn[size_t(out[0].p.h)] = draws++;
    };
    if (withFinish)
      steps.finish = [this](size_t, AIPathSegment* out, int32_t count) {
        const int64_t draw = drawn[size_t(out[0].p.h)];
        for (int32_t a = 0; a < count; ++a) out[a].p.v += AIReal(1000 + draw);
      };
    steps.after = [this](AIPathSegment* out, int32_t count, int32_t) {
      writtenElsewhere = writtenElsewhere || std::this_thread::get_id() != here;
      const auto path = size_t(out[0].p.h);
      const bool finished = !steps.finish || out[count - 1].p.v >= 1000;
      writtenUnfinished = writtenUnfinished || !finished;
      writtenFrom.push_back(AIReal(path));
      return count;
    };
  }

  // Where path k's anchor a ends.
  AIReal expectedV(size_t k, int a) const { return AIReal(a) + (steps.finish ? AIReal(1000 + int64_t(k)) : 0); }

  static constexpr int kRefitBeforeFirst = 20;
  const std::thread::id here = std::this_thread::get_id();
  PathRefitSteps steps;
  std::atomic<int> inRefit = 0, refitLater = 0;
  std::vector<int64_t> drawn;
  int64_t draws = 0;
  std::vector<AIReal> takenFrom, writtenFrom;
  bool takenElsewhere = false, writtenElsewhere = false, writtenUnfinished = false;
};

struct RoundsCase {
  int paths;
  int anchors;
  bool withFinish;
  Slow slow;
  const char* what;
};

class PathDriverRounds : public PathDriverRunTest, public ::testing::WithParamInterface<RoundsCase> {};

TEST_P(PathDriverRounds, TakeAndWriteRunHereInPathOrderAndFinishBetween) {
  const RoundsCase c = GetParam();
  const std::vector<AIArtHandle> arts = lines(c.paths, c.anchors);
  PathDriverSlots slots;
  RecordingDriver driver(size_t(c.paths), c.withFinish, c.slow);
  bool written = false;
  ArtPaths paths(arts, &written);
  ASSERT_EQ(refitPathRounds(paths, slots.slots, driver.steps), kNoErr) << c.what;
  EXPECT_TRUE(written);
  EXPECT_FALSE(driver.takenElsewhere) << c.what;
  EXPECT_FALSE(driver.writtenElsewhere) << c.what;
  EXPECT_FALSE(driver.writtenUnfinished) << c.what;
  ASSERT_EQ(driver.takenFrom.size(), size_t(c.paths)) << c.what;
  ASSERT_EQ(driver.writtenFrom.size(), size_t(c.paths)) << c.what;
  for (int k = 0; k < c.paths; ++k) {
    EXPECT_EQ(driver.takenFrom[size_t(k)], AIReal(k)) << c.what << ": path order";
    EXPECT_EQ(driver.writtenFrom[size_t(k)], AIReal(k)) << c.what << ": path order";
    AIPathSegment last{};
    ASSERT_EQ(sAIPath->GetPathSegments(arts[size_t(k)], int16_t(c.anchors - 1), 1, &last), kNoErr);
    EXPECT_EQ(last.p.v, driver.expectedV(size_t(k), c.anchors - 1)) << c.what << ", path " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, PathDriverRounds,
    ::testing::Values(RoundsCase{3, 10, true, Slow::kNothing, "a round here alone"},
                      RoundsCase{40, 300, true, Slow::kNothing, "a round on the workers"},
                      RoundsCase{40, 300, false, Slow::kNothing, "a round on the workers, nothing to finish"},
                      RoundsCase{600, 20, true, Slow::kNothing, "two rounds"},
                      RoundsCase{60, 200, true, Slow::kFirstRefit, "the first refit ending after later ones"},
                      RoundsCase{60, 200, false, Slow::kFirstRefit,
                                 "the first refit ending after later ones, nothing to finish"},
                      // Every worker waits for the first take, then for each take after.
                      RoundsCase{60, 200, true, Slow::kFirstTake, "the workers waiting for a slow take"}));

struct WriteErrorCase {
  int failing;  // the path whose write fails
  bool withFinish;
};

class PathDriverWriteError : public PathDriverRunTest, public ::testing::WithParamInterface<WriteErrorCase> {};

// A write failing part-way through a pass on the workers ends the run: the
// paths before it are written, none after it, and no worker is left running.
TEST_P(PathDriverWriteError, StopsTheRunAtTheFailedPath) {
  const WriteErrorCase c = GetParam();
  constexpr int kPaths = 40, kAnchors = 300;
  const std::vector<AIArtHandle> arts = lines(kPaths, kAnchors);
  PathDriverSlots slots;
  RecordingDriver driver(kPaths, c.withFinish, Slow::kNothing);
  // The last path's refit, on a worker, ends only once the failing path is
  // about to be written (or every other path is refit, where the paths are
  // written only after all refits), so that work is under way when the run
  // stops.
  std::atomic<bool> failingReached = false;
  std::atomic<int> othersRefit = 0;
  const auto refit = driver.steps.refit;
  driver.steps.refit = [&](size_t k, std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
    if (k != kPaths - 1) {
      const int32_t count = refit(k, source, closed, out);
      ++othersRefit;
      return count;
    }
    if (std::this_thread::get_id() != driver.here)
      while (!failingReached.load() && othersRefit.load() < kPaths - 1) std::this_thread::yield();
    return refit(k, source, closed, out);
  };
  const auto after = driver.steps.after;
  driver.steps.after = [&](AIPathSegment* out, int32_t count, int32_t read) {
    if (out[0].p.h == AIReal(c.failing)) failingReached = true;
    return after(out, count, read);
  };
  const std::map<std::string, int> before = host().failures().callCounts();
  host().failures().add("SetPathSegments", kOutOfMemoryErr, c.failing);
  bool written = false;
  ArtPaths paths(arts, &written);
  const AIErr err = refitPathRounds(paths, slots.slots, driver.steps);
  EXPECT_EQ(driver.inRefit.load(), 0) << "a worker still refits";
  host().failures().clear();
  failingReached = true;
  ASSERT_EQ(err, kOutOfMemoryErr);
  EXPECT_TRUE(written);

  std::map<std::string, int> made = host().failures().callCounts();
  for (const auto& [function, calls] : before) made[function] -= calls;
  EXPECT_EQ(made["GetPathSegments"], kPaths);
  EXPECT_EQ(made["SetPathSegments"], c.failing + 1);
  EXPECT_EQ(made["SetPathSegmentCount"], c.failing) << "a count is set once the segments are written";
  EXPECT_EQ(made["SetArtUserAttr"], c.failing);
  ASSERT_EQ(driver.writtenFrom.size(), size_t(c.failing + 1));
  ASSERT_GE(driver.takenFrom.size(), size_t(c.failing + 1));
  for (size_t k = 0; k < driver.takenFrom.size(); ++k) EXPECT_EQ(driver.takenFrom[k], AIReal(k)) << "path order";
  for (int k = 0; k < kPaths; ++k) {
    AIPathSegment last{};
    ASSERT_EQ(sAIPath->GetPathSegments(arts[size_t(k)], int16_t(kAnchors - 1), 1, &last), kNoErr);
    const AIReal expected = k < c.failing ? driver.expectedV(size_t(k), kAnchors - 1) : AIReal(kAnchors - 1);
    EXPECT_EQ(last.p.v, expected) << "path " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, PathDriverWriteError,
                         ::testing::Values(WriteErrorCase{0, true}, WriteErrorCase{17, true}, WriteErrorCase{17, false},
                                           WriteErrorCase{38, true}));

}  // namespace
