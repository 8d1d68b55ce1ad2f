// The Bezier refit and a Warp drag step over large paths: one path of 10,000
// or 30,000 anchors, or 100 paths of 1,000. Counters: time per input segment,
// and the segments written per step (0 for a path that would pass the cap and
// so stays as it was).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "tools/common/PieceLoop.h"
#include "tools/warp/WarpDrivers.h"

namespace {

struct BenchPath {
  std::vector<AIPathSegment> segments;
  std::vector<AIPathSegment> written;
};

// A closed wavy ring of n smooth anchors about (h, v), radius about r.
BenchPath wavyRing(int n, double h, double v, double r) {
  constexpr double kPi = 3.14159265358979323846;
  auto at = [&](double a) {
    double radius = r * (1 + 0.08 * std::sin(37 * a) + 0.03 * std::sin(211 * a));
    return AIRealPoint{static_cast<AIReal>(h + radius * std::cos(a)), static_cast<AIReal>(v + radius * std::sin(a))};
  };
  BenchPath path;
  for (int k = 0; k < n; ++k) {
    double a = 2 * kPi * k / n, step = 2 * kPi / n;
    AIRealPoint p = at(a), before = at(a - step), after = at(a + step);
    AIReal dh = static_cast<AIReal>((after.h - before.h) / 6), dv = static_cast<AIReal>((after.v - before.v) / 6);
    path.segments.push_back({p, {p.h - dh, p.v - dv}, {p.h + dh, p.v + dv}, false});
  }
  return path;
}

// Rings whose anchors lie about 2 points apart, ten to a row of square cells.
double ringRadius(int anchors) { return anchors / 3.14159265358979323846; }
double cellSize(int anchors) { return 2.5 * ringRadius(anchors); }

std::vector<BenchPath> makePaths(int pathCount, int anchors) {
  std::vector<BenchPath> paths;
  const double cell = cellSize(anchors);
  for (int k = 0; k < pathCount; ++k)
    paths.push_back(wavyRing(anchors, cell * (k % 10 + 0.5), cell * (k / 10 + 0.5), ringRadius(anchors)));
  return paths;
}

AIRealRect unionBounds(int pathCount, int anchors) {
  const double cell = cellSize(anchors);
  int columns = std::min(pathCount, 10), rows = (pathCount + 9) / 10;
  return {0, static_cast<AIReal>(cell * rows), static_cast<AIReal>(cell * columns), 0};
}

class Core {
 public:
  Core() {
    plugin_.start();
    void* block = nullptr;
    sAIBlockAlloc->AllocateBlock(sizeof(AIPathSegment) * kSegmentBufferCount, "g buffer for segments", &block);
    g->segmentBuffer = static_cast<AIPathSegment*>(block);
  }
  ~Core() {
    sAIBlockAlloc->DisposeBlock(g->segmentBuffer);
    g->segmentBuffer = nullptr;
    plugin_.host.quitApplication();
  }

 private:
  InProcessPlugin plugin_;
};

// A drag over the bounds from left of their centre, upward by a quarter of their
// height; step alternates between two drag points.
void setDrag(const AIRealRect& bounds, int64_t step) {
  double width = bounds.right - bounds.left, height = bounds.top - bounds.bottom;
  g->bounds = bounds;
  g->downPoint = {static_cast<AIReal>(bounds.left + 0.4 * width), static_cast<AIReal>(bounds.bottom + 0.5 * height)};
  g->currentPoint = {static_cast<AIReal>(bounds.left + 0.45 * width),
                     static_cast<AIReal>(g->downPoint.v + (0.25 + 0.01 * (step & 1)) * height)};
}

void reportCounters(benchmark::State& state, int64_t segmentsIn, int64_t segmentsOut) {
  state.counters["time_per_segment_in"] = benchmark::Counter(
      double(segmentsIn), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["segments_in"] = double(segmentsIn);
  state.counters["segments_out"] = double(segmentsOut);
}

// The refit alone: the piece loop with the Warp member over each path, the
// drag already set up.
void BM_Refit(benchmark::State& state) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
  const int16_t kind = static_cast<int16_t>(state.range(2));
  Core core;
  std::vector<BenchPath> paths = makePaths(pathCount, anchors);
  setDrag(unionBounds(pathCount, anchors), 0);
  WarpDrag drag;
  if (!setUpDrag_WpT(kind, 0.1, 0, &drag)) return state.SkipWithError("the drag does nothing");
  auto refit = RefitWith([&](AIPathSegment pair[2], uint8_t check) {
    return transPointsOnBezier2_WpT(kind, drag.procedure, pair, check, drag.width, drag.offset, 0);
  });
  std::vector<AIPathSegment> source;
  int64_t segmentsOut = 0;
  for (auto _ : state) {
    segmentsOut = 0;
    for (BenchPath& path : paths) {
      source = path.segments;
      segmentsOut += refitPath(source, true, g->segmentBuffer, refit);
    }
    benchmark::DoNotOptimize(g->segmentBuffer[0]);
  }
  reportCounters(state, int64_t(anchors) * pathCount, segmentsOut);
}

// A drag step as the tool runs it on every path: read the path's segments,
// run the driver, write what it answers.
void BM_WarpDragStep(benchmark::State& state) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
  const int16_t kind = static_cast<int16_t>(state.range(2));
  Core core;
  std::vector<BenchPath> paths = makePaths(pathCount, anchors);
  const AIRealRect bounds = unionBounds(pathCount, anchors);
  std::vector<AIPathSegment> source;
  int64_t segmentsOut = 0, step = 0;
  for (auto _ : state) {
    setDrag(bounds, step++);
    segmentsOut = 0;
    for (BenchPath& path : paths) {
      source = path.segments;
      int32_t count = transformPath2_WpT(source, true, kind, 0.1, 0);
      if (count > 0) path.written.assign(g->segmentBuffer, g->segmentBuffer + count);
      segmentsOut += count;
    }
  }
  reportCounters(state, int64_t(anchors) * pathCount, segmentsOut);
}

// anchors per path, paths, Warp kind (0 edge oval, 6 bend, 14 spiral, 18 centre slant)
void shapes(benchmark::internal::Benchmark* b) {
  for (int64_t kind : {0, 6, 14, 18}) {
    b->Args({10000, 1, kind});
    b->Args({30000, 1, kind});
    b->Args({1000, 100, kind});
  }
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Refit)->Apply(shapes);
BENCHMARK(BM_WarpDragStep)->Apply(shapes);

}  // namespace

BENCHMARK_MAIN();
