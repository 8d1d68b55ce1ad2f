// The stand-in document under the loads the features put on it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "BenchChecks.h"
#include "Host.h"
#include "docfile/DocumentFile.h"
#include "suites/DocumentSuites.h"

namespace {

struct Fixture {
  Fixture() : host({std::filesystem::temp_directory_path() / "kxbench-home"}) { host.newDocument(); }

  AIArtHandle path(int anchors, AIArtHandle into = nullptr) {
    AIArtHandle made = nullptr;
    mustSucceed(kxhost::kArtSuite.NewArt(kPathArt, into ? kPlaceInsideOnBottom : kPlaceAboveAll, into, &made));
    std::vector<AIPathSegment> s(anchors);
    for (int i = 0; i < anchors; ++i) {
      AIReal x = AIReal(i), y = AIReal(std::sin(i * 0.1) * 50);
      s[i] = {{x, y}, {x - AIReal(0.3), y}, {x + AIReal(0.3), y}, false};
    }
    mustSucceed(kxhost::kPathSuite.SetPathSegments(made, 0, int16_t(anchors), s.data()));
    return made;
  }

  kxhost::Host host;
};

// A drag step changes a handful of paths, then is undone before the next step.
void UndoOfADragSizedChange(benchmark::State& state) {
  Fixture f;
  std::vector<AIArtHandle> paths;
  for (int i = 0; i < 1000; ++i) paths.push_back(f.path(100));
  mustSucceed(f.host.idle());
  const AIRealMatrix nudge{1, 0, 0, 1, 3, 2};
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) mustSucceed(kxhost::kTransformArtSuite.TransformArt(paths[i * 97], &nudge, 1, kTransformObjects));
    mustSucceed(kxhost::kUndoSuite.UndoChanges());
  }
  state.SetLabel("100,000 anchors, 10 paths of 100 anchors changed");
}
BENCHMARK(UndoOfADragSizedChange)->Unit(benchmark::kMicrosecond);

void TransformOfA30000AnchorPath(benchmark::State& state) {
  Fixture f;
  AIArtHandle p = f.path(30000);
  AIRealMatrix turn{};
  kxhost::kRealMathSuite.AIRealMatrixSetRotate(&turn, AIReal(0.01));
  for (auto _ : state) {
    mustSucceed(kxhost::kTransformArtSuite.TransformArt(p, &turn, 1, 0x40F));
    mustSucceed(f.host.idle());
  }
}
BENCHMARK(TransformOfA30000AnchorPath)->Unit(benchmark::kMicrosecond);

void BoundsOfA30000AnchorPath(benchmark::State& state) {
  Fixture f;
  AIArtHandle p = f.path(30000);
  AIRealRect r{};
  for (auto _ : state) {
    mustSucceed(kxhost::kArtSuite.GetArtTransformBounds(p, nullptr, kNoStrokeBounds, &r));
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BoundsOfA30000AnchorPath)->Unit(benchmark::kMicrosecond);

void DuplicateOfAGroupOf10000Paths(benchmark::State& state) {
  Fixture f;
  AIArtHandle group = nullptr;
  mustSucceed(kxhost::kArtSuite.NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group));
  for (int i = 0; i < 10000; ++i) f.path(4, group);
  mustSucceed(f.host.idle());
  for (auto _ : state) {
    AIArtHandle copy = nullptr;
    mustSucceed(kxhost::kArtSuite.DuplicateArt(group, kPlaceAbove, group, &copy));
    state.PauseTiming();
    mustSucceed(kxhost::kUndoSuite.UndoChanges());
    state.ResumeTiming();
  }
}
BENCHMARK(DuplicateOfAGroupOf10000Paths)->Unit(benchmark::kMillisecond);

// 1,000 paths of 100 anchors: 900 on the layer, 100 the sources of live
// objects carrying a Border-sized text, each with a copy as its result.
AIPluginGroupHandle const kLiveClass = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x10));
const kxhost::PluginClassNames kLiveClasses = {
    [](AIPluginGroupHandle) { return std::string("Live Border"); },
    [](const std::string& name) { return name == "Live Border" ? kLiveClass : nullptr; }};

struct SavedDocumentFixture : Fixture {
  SavedDocumentFixture() {
    kxhost::doc::Document& d = *host.document();
    for (int i = 0; i < 900; ++i) path(100);
    const std::vector<char> text(1200, 'B');
    for (int i = 0; i < 100; ++i) {
      kxhost::doc::ArtId live = kxhost::doc::kNoArt;
      mustSucceed(d.newArt(kPluginArt, kPlaceAboveAll, kxhost::doc::kNoArt, &live));
      d.editProps(live).plugin = {kLiveClass, 1, text};
      AIArtHandle source = path(100, d.handle(d.node(live).edit));
      kxhost::doc::ArtId copy = kxhost::doc::kNoArt;
      mustSucceed(d.duplicateArt(d.resolve(source), kPlaceInsideOnBottom, d.node(live).result, &copy));
    }
    mustSucceed(host.idle());
  }
};

void SaveOfADocumentOf100000AnchorsAnd100LiveObjects(benchmark::State& state) {
  SavedDocumentFixture f;
  size_t bytes = 0;
  for (auto _ : state) bytes = kxhost::documentFile(*f.host.document(), kLiveClasses).size();
  state.SetLabel(std::to_string(bytes / 1024) + " KiB");
}
BENCHMARK(SaveOfADocumentOf100000AnchorsAnd100LiveObjects)->Unit(benchmark::kMillisecond);

void OpenOfADocumentOf100000AnchorsAnd100LiveObjects(benchmark::State& state) {
  SavedDocumentFixture f;
  const std::string file = kxhost::documentFile(*f.host.document(), kLiveClasses);
  for (auto _ : state) benchmark::DoNotOptimize(kxhost::readDocumentFile(file, kLiveClasses));
}
BENCHMARK(OpenOfADocumentOf100000AnchorsAnd100LiveObjects)->Unit(benchmark::kMillisecond);

}  // namespace
