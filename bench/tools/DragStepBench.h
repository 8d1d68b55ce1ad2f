// What the drag step benchmarks share: rings of many anchors laid out in rows,
// the core started in-process with the drivers' output buffer, a drag over the
// rings' bounds, and the counters reported.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "../BenchChecks.h"
#include "core/Angles.h"
#include "core/InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"

struct BenchPath {
  std::vector<AIPathSegment> segments;
  std::vector<AIPathSegment> written;
};

// A closed wavy ring of n smooth anchors about (h, v), radius about r.
inline BenchPath wavyRing(int n, double h, double v, double r) {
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
inline double ringRadius(int anchors) { return anchors / kPi; }
inline double cellSize(int anchors) { return 2.5 * ringRadius(anchors); }

inline std::vector<BenchPath> makePaths(int pathCount, int anchors) {
  std::vector<BenchPath> paths;
  const double cell = cellSize(anchors);
  for (int k = 0; k < pathCount; ++k)
    paths.push_back(wavyRing(anchors, cell * (k % 10 + 0.5), cell * (k / 10 + 0.5), ringRadius(anchors)));
  return paths;
}

inline AIRealRect unionBounds(int pathCount, int anchors) {
  const double cell = cellSize(anchors);
  int columns = std::min(pathCount, 10), rows = (pathCount + 9) / 10;
  return {0, static_cast<AIReal>(cell * rows), static_cast<AIReal>(cell * columns), 0};
}

class Core {
 public:
  Core() {
    plugin_.start();
    void* block = nullptr;
    mustSucceed(sAIBlockAlloc->AllocateBlock(sizeof(AIPathSegment) * kSegmentBufferCount, "g buffer for segments", &block));
    g->segmentBuffer = static_cast<AIPathSegment*>(block);
  }
  ~Core() {
    mustSucceed(sAIBlockAlloc->DisposeBlock(g->segmentBuffer));
    g->segmentBuffer = nullptr;
    mustSucceed(plugin_.host.quitApplication());
  }

 private:
  InProcessPlugin plugin_;
};

// A drag over the bounds from left of their centre, upward by a quarter of their
// height; step alternates between two drag points.
inline void setDrag(const AIRealRect& bounds, int64_t step) {
  double width = bounds.right - bounds.left, height = bounds.top - bounds.bottom;
  g->bounds = bounds;
  g->downPoint = {static_cast<AIReal>(bounds.left + 0.4 * width), static_cast<AIReal>(bounds.bottom + 0.5 * height)};
  g->currentPoint = {static_cast<AIReal>(bounds.left + 0.45 * width),
                     static_cast<AIReal>(g->downPoint.v + (0.25 + 0.01 * (step & 1)) * height)};
}

// The anchors a step works on, and its time per anchor.
inline void reportAnchors(benchmark::State& state, int64_t anchors) {
  state.counters["anchors"] = double(anchors);
  state.counters["time_per_anchor"] =
      benchmark::Counter(double(anchors), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline void reportCounters(benchmark::State& state, int64_t segmentsIn, int64_t segmentsOut) {
  reportAnchors(state, segmentsIn);
  state.counters["segments_out"] = double(segmentsOut);
}

// Drag steps over state.range(1) rings of state.range(0) anchors, as the tool
// runs one on every path: read the path's segments, run the driver, write
// what it answers. driver(source) answers the count of segments to write.
template <class Driver>
void runDragSteps(benchmark::State& state, Driver driver) {
  const int anchors = static_cast<int>(state.range(0)), pathCount = static_cast<int>(state.range(1));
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
      int32_t count = driver(std::span<AIPathSegment>(source));
      if (count > 0) path.written.assign(g->segmentBuffer, g->segmentBuffer + count);
      segmentsOut += count;
    }
  }
  reportCounters(state, int64_t(anchors) * pathCount, segmentsOut);
}
