// A Warp or Wave drag through the stand-in host: the core started in-process,
// a document, and the tool selected, its controller publishing its record.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "TestPaths.h"
#include "core/InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "tools/warp/WarpDrivers.h"
#include "tools/warp/WarpToolParams.h"
#include "tools/wave/WaveDrivers.h"
#include "tools/wave/WaveToolParams.h"

struct WarpTool {
  using Record = WarpToolParams;
  static constexpr const char* kName = "KALDORIX5: Warp Tool";
  static constexpr int16_t kOutOfRange = kWarpTransformCount;
  // The bend's cursor stands out of kind order.
  static constexpr int16_t kCursorKind = 6, kCursor = 16500;
  static Record*& published() { return gWpTpp; }
  // A centre oval that works both ways.
  static void setUp(Record& r) {
    r.transform = 3;
    r.marginRatio = 0.05;
    r.perspective_f = 0;
    r.trace_f = 0;
    r.traceKind = 1;
    r.traceLeave = 10;
    r.traceStep = 4;
  }
  static int32_t drive(std::span<AIPathSegment> s, bool closed, const Record& r, bool horizontal) {
    return horizontal ? hrz_transformPath2_WpT(s, closed, r.transform, r.marginRatio, r.perspective_f)
                      : transformPath2_WpT(s, closed, r.transform, r.marginRatio, r.perspective_f);
  }
};

struct WaveTool {
  using Record = WaveToolParams;
  static constexpr const char* kName = "KALDORIX5: Wave Tool";
  static constexpr int16_t kOutOfRange = kWaveTransformCount;
  static constexpr int16_t kCursorKind = 2, kCursor = 17030;
  static Record*& published() { return gWvTpp; }
  // A wave of two half-waves over the half width.
  static void setUp(Record& r) {
    r.transform = 3;
    r.cycle = 2;
    r.trace_f = 0;
    r.traceKind = 1;
    r.traceLeave = 10;
    r.traceStep = 4;
  }
  static int32_t drive(std::span<AIPathSegment> s, bool closed, const Record& r, bool horizontal) {
    return horizontal ? hrz_transformPath2_WvT(s, closed, r.transform, r.cycle)
                      : transformPath2_WvT(s, closed, r.transform, r.cycle);
  }
};

// Enough anchors that a step refits its paths on the worker threads: rings
// of `anchors`, ten to a row 20 points apart from (100, 400) up, two of three
// closed.
inline std::vector<TestPath> manyRings(int count = 100, int anchors = 600) {
  std::vector<TestPath> rings;
  for (int k = 0; k < count; ++k) {
    TestPath ring{"ring", {}, k % 3 != 0};
    for (int a = 0; a < anchors; ++a) {
      const double t = 2 * std::numbers::pi * a / anchors, r = 8 * (1 + 0.1 * std::sin(9 * t + k));
      ring.segments.push_back(smooth(100 + 20 * (k % 10) + r * std::cos(t), 400 + 20 * (k / 10) + r * std::sin(t),
                                     -0.03 * r * std::sin(t), 0.03 * r * std::cos(t)));
    }
    rings.push_back(ring);
  }
  return rings;
}

struct DocPath {
  AIArtHandle art;
  std::vector<AIPathSegment> source;
  bool closed;
};

template <class Tool>
class ToolMouseTest : public ::testing::Test {
 protected:
  using Record = typename Tool::Record;

  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    host.newDocument();
    ASSERT_EQ(host.selectTool(Tool::kName), kNoErr);
    ASSERT_NE(Tool::published(), nullptr) << "the tool's controller publishes its record";
    Tool::setUp(record());
  }
  void TearDown() override { EXPECT_EQ(host.quitApplication(), kNoErr); }

  Record& record() { return *Tool::published(); }

  // Unit-square shapes 200 points wide about (100..300, 400..600), selected.
  std::vector<DocPath> selectedShapes() {
    std::vector<DocPath> paths;
    double h = 100;
    for (const TestPath& unit : unitPaths()) {
      paths.push_back(newPath(scaled(unit, 200, h, 400)));
      h += 10;
    }
    for (const DocPath& p : paths) select(p.art);
    return paths;
  }
  // The shapes as paths, selected, the context of their making closed.
  std::vector<DocPath> selectedPaths(const std::vector<TestPath>& shapes) {
    std::vector<DocPath> paths;
    for (const TestPath& shape : shapes) paths.push_back(newPath(shape));
    for (const DocPath& p : paths) select(p.art);
    settle();
    return paths;
  }
  DocPath newPath(const TestPath& shape, AIArtHandle into = nullptr) {
    AIArtHandle art = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kPathArt, into ? kPlaceInsideOnBottom : kPlaceAboveAll, into, &art), kNoErr);
    EXPECT_EQ(sAIPath->SetPathSegments(art, 0, int16_t(shape.segments.size()), shape.segments.data()), kNoErr);
    EXPECT_EQ(sAIPath->SetPathClosed(art, shape.closed), kNoErr);
    return {art, shape.segments, shape.closed};
  }
  void select(AIArtHandle art) { ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected), kNoErr); }
  // Closes the context of what the test made, as the host does between messages.
  void settle() { EXPECT_EQ(host.idle(), kNoErr); }

  static std::vector<AIPathSegment> segmentsOf(AIArtHandle path) {
    int16_t n = 0;
    EXPECT_EQ(sAIPath->GetPathSegmentCount(path, &n), kNoErr);
    std::vector<AIPathSegment> out(n);
    if (n) { EXPECT_EQ(sAIPath->GetPathSegments(path, 0, n, out.data()), kNoErr); }
    return out;
  }
  // What one run of the tool's driver makes of the untouched path for the drag
  // state the last step left in g: the path itself when the driver leaves it.
  std::vector<AIPathSegment> singleTransform(const DocPath& p, bool horizontal) {
    // One output buffer for all the paths a test compares, as the drag keeps
    // one for all its steps: a fresh one of this size for each of hundreds of
    // paths costs the sanitizer build minutes.
    driverOut_.resize(kSegmentBufferCount);
    std::vector<AIPathSegment> source = p.source;
    AIPathSegment* buffer = g->segmentBuffer;
    g->segmentBuffer = driverOut_.data();
    const int32_t count = Tool::drive(source, p.closed, record(), horizontal);
    g->segmentBuffer = buffer;
    if (count == 0) return p.source;
    return {driverOut_.begin(), driverOut_.begin() + count};
  }
  static bool same(const std::vector<AIPathSegment>& a, const std::vector<AIPathSegment>& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
      if (!sameSegment(a[k], b[k])) return false;
    return true;
  }
  void expectSingleTransforms(const std::vector<DocPath>& paths, bool horizontal, const std::string& step) {
    for (size_t k = 0; k < paths.size(); ++k)
      EXPECT_TRUE(same(segmentsOf(paths[k].art), singleTransform(paths[k], horizontal))) << step << ", path " << k;
  }
  void expectUntouched(const std::vector<DocPath>& paths, const std::string& step) {
    for (size_t k = 0; k < paths.size(); ++k) {
      EXPECT_TRUE(same(segmentsOf(paths[k].art), paths[k].source)) << step << ", path " << k;
      AIBoolean closed = false;
      ASSERT_EQ(sAIPath->GetPathClosed(paths[k].art, &closed), kNoErr);
      EXPECT_EQ(closed != 0, paths[k].closed) << step << ", path " << k;
    }
  }
  size_t undoSteps() { return host.document()->undo().stepCount(); }
  size_t liveBlocksNamed(const std::string& name) {
    size_t n = 0;
    for (const kxhost::BlockInfo& b : host.blocks().live()) n += b.name == name;
    return n;
  }

  InProcessPlugin plugin;
  kxhost::Host& host = plugin.host;

 private:
  std::vector<AIPathSegment> driverOut_;
};
