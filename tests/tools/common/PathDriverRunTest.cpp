// The rounds of a path driver through the host: what a path takes from the
// host is taken on the host's thread in path order, and what it finishes with
// it is done before the path is written, alone or on the workers.
#include <gtest/gtest.h>

#include <algorithm>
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

struct RoundsCase {
  int paths;
  int anchors;
  const char* what;
};

class PathDriverRounds : public PathDriverRunTest, public ::testing::WithParamInterface<RoundsCase> {};

TEST_P(PathDriverRounds, TakeRunsHereInPathOrderAndFinishBeforeTheWrite) {
  const RoundsCase c = GetParam();
  const std::vector<AIArtHandle> arts = lines(c.paths, c.anchors);
  const size_t workers = std::min(WorkerPool::shared().size(), WorkerPool::kMaxWorkers);
  std::vector<std::vector<AIPathSegment>> sources(workers, std::vector<AIPathSegment>(kSlotSources));
  std::vector<std::vector<AIPathSegment>> outs(workers,
                                               std::vector<AIPathSegment>(size_t(kSegmentBufferCount + kPackedRoom)));
  std::vector<RefitSlot> slots;
  for (size_t w = 0; w < workers; ++w) slots.push_back({sources[w].data(), outs[w].data(), kPackedRoom});

  const std::thread::id here = std::this_thread::get_id();
  std::vector<AIReal> takenFrom;
  bool takenElsewhere = false, writtenUnfinished = false;
  PathRefitSteps steps;
  steps.refit = [](size_t, std::span<AIPathSegment> source, bool, AIPathSegment* out) {
    std::copy(source.begin(), source.end(), out);
    return int32_t(source.size());
  };
  steps.take = [&](size_t, const AIPathSegment* out, int32_t) {
    takenElsewhere = takenElsewhere || std::this_thread::get_id() != here;
    takenFrom.push_back(out[0].p.h);
  };
  steps.finish = [](size_t, AIPathSegment* out, int32_t count) {
    for (int32_t a = 0; a < count; ++a) out[a].p.v += 1000;
  };
  steps.after = [&](AIPathSegment* out, int32_t count, int32_t) {
    writtenUnfinished = writtenUnfinished || out[count - 1].p.v < 1000;
    return count;
  };
  bool written = false;
  ASSERT_EQ(refitPathRounds(arts, slots, steps, &written), kNoErr) << c.what;
  EXPECT_TRUE(written);
  EXPECT_FALSE(takenElsewhere) << c.what;
  EXPECT_FALSE(writtenUnfinished) << c.what;
  ASSERT_EQ(takenFrom.size(), size_t(c.paths)) << c.what;
  for (int k = 0; k < c.paths; ++k) {
    EXPECT_EQ(takenFrom[size_t(k)], AIReal(k)) << c.what << ": path order";
    AIPathSegment last{};
    ASSERT_EQ(sAIPath->GetPathSegments(arts[size_t(k)], int16_t(c.anchors - 1), 1, &last), kNoErr);
    EXPECT_EQ(last.p.v, AIReal(c.anchors - 1 + 1000)) << c.what << ", path " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, PathDriverRounds,
                         ::testing::Values(RoundsCase{3, 10, "a round here alone"},
                                           RoundsCase{40, 300, "a round on the workers"},
                                           RoundsCase{600, 20, "two rounds"}));

}  // namespace
