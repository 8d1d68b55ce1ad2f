// The stand-in document under the loads the features put on it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchChecks.h"
#include "Host.h"
#include "apps/kxhost/LargeDocumentScripts.h"
#include "core/InProcessPlugin.h"
#include "docfile/DocumentFile.h"
#include "script/ScriptRunner.h"
#include "document/Document.h"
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

// A live effect's copies faded one by one: 10,000 paths alike but for their
// opacity, each given its style again, as a regeneration does; undone between
// batches. Each style is looked up among those pooled before.
void RestyleOf10000PathsDifferingInOpacityAlone(benchmark::State& state) {
  Fixture f;
  kxhost::doc::Document& d = *f.host.document();
  std::vector<AIArtHandle> paths;
  for (int i = 0; i < 10000; ++i) {
    paths.push_back(f.path(4));
    d.editProps(d.resolve(paths.back())).opacity = AIReal(i + 1) / 10000;
  }
  mustSucceed(f.host.idle());
  AIPathStyle style{};
  mustSucceed(kxhost::kPathStyleSuite.GetPathStyle(paths.front(), &style));
  style.stroke.width = 2;
  for (auto _ : state) {
    for (AIArtHandle path : paths) mustSucceed(kxhost::kPathStyleSuite.SetPathStyle(path, &style));
    state.PauseTiming();
    mustSucceed(kxhost::kUndoSuite.UndoChanges());
    state.ResumeTiming();
  }
}
BENCHMARK(RestyleOf10000PathsDifferingInOpacityAlone)->Unit(benchmark::kMillisecond);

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

// The save streams the file: its speed is set beside plain large writes of
// as many bytes (PlainWritesOfAFlatDocumentsBytes).
// One of its own for each run, so that runs side by side do not meet.
const std::filesystem::path kSavedFile =
    std::filesystem::temp_directory_path() / ("kxbench-save-" + std::to_string(::getpid()) + ".svg");
// Removed when the run ends.
const struct SavedFileRemoval {
  ~SavedFileRemoval() {
    std::error_code ignored;
    std::filesystem::remove(kSavedFile, ignored);
  }
} kSavedFileRemoval;

// A field of /proc/self/status, in KiB.
double statusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
  return 0;
}

// A step's seconds, and the resident memory it adds at its peak: the
// process's high-water mark (VmHWM) set back to what it holds first.
struct Step {
  double seconds;
  double peakMiB;
};

template <typename Run>
Step measured(Run run) {
  std::ofstream("/proc/self/clear_refs") << "5";
  const double before = statusKiB("VmRSS");
  const auto start = std::chrono::steady_clock::now();
  run();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return {spent.count(), (statusKiB("VmHWM") - before) / 1024};
}

// The resident memory one save adds at its peak.
double saveMemoryMiB(kxhost::Host& host) {
  AIErr err = kNoErr;
  const Step save = measured([&] { err = host.saveDocument(kSavedFile); });
  return err ? -1 : save.peakMiB;
}

void saveAndCount(benchmark::State& state, kxhost::Host& host) {
  state.counters["peakMiB"] = saveMemoryMiB(host);
  for (auto _ : state)
    if (host.saveDocument(kSavedFile) != kNoErr) state.SkipWithError("the save failed");
  const auto bytes = std::filesystem::file_size(kSavedFile);
  state.SetBytesProcessed(int64_t(state.iterations() * bytes));
  state.SetLabel(std::to_string(bytes / (1024 * 1024)) + " MiB");
}

// 1,000 paths of 1,000 anchors on one layer.
void SaveOfAFlatDocumentOf1000000Anchors(benchmark::State& state) {
  Fixture f;
  for (int i = 0; i < 1000; ++i) f.path(1000);
  mustSucceed(f.host.idle());
  saveAndCount(state, f.host);
}
BENCHMARK(SaveOfAFlatDocumentOf1000000Anchors)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same document opened from the disk by the host, as a person opens it;
// the counter is the resident memory one open adds at its peak, beside the
// document it replaces.
void OpenFromTheDiskOfAFlatDocumentOf1000000Anchors(benchmark::State& state) {
  Fixture f;
  for (int i = 0; i < 1000; ++i) f.path(1000);
  mustSucceed(f.host.idle());
  mustSucceed(f.host.saveDocument(kSavedFile));
  state.counters["peakMiB"] = measured([&] { f.host.openDocument(kSavedFile); }).peakMiB;
  for (auto _ : state) f.host.openDocument(kSavedFile);
  state.SetBytesProcessed(int64_t(state.iterations() * std::filesystem::file_size(kSavedFile)));
}
BENCHMARK(OpenFromTheDiskOfAFlatDocumentOf1000000Anchors)->Unit(benchmark::kMillisecond)->UseRealTime();

// Groups nested so deep (3,000 unless told), a path of 4 anchors in each.
struct DeepGroupFixture : Fixture {
  explicit DeepGroupFixture(int depth = 3000) {
    AIArtHandle into = nullptr;
    for (int i = 0; i < depth; ++i) {
      AIArtHandle group = nullptr;
      mustSucceed(kxhost::kArtSuite.NewArt(kGroupArt, into ? kPlaceInsideOnBottom : kPlaceAboveAll, into, &group));
      path(4, group);
      into = group;
    }
    mustSucceed(host.idle());
  }
};

void SaveOfAGroupNested3000Deep(benchmark::State& state) {
  DeepGroupFixture f;
  saveAndCount(state, f.host);
}
BENCHMARK(SaveOfAGroupNested3000Deep)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenOfAGroupNested3000Deep(benchmark::State& state) {
  DeepGroupFixture f;
  const std::string file = kxhost::documentFile(*f.host.document(), kLiveClasses);
  for (auto _ : state) benchmark::DoNotOptimize(kxhost::readDocumentFile(file, kLiveClasses));
}
BENCHMARK(OpenOfAGroupNested3000Deep)->Unit(benchmark::kMillisecond);

std::string fileOfAGroupNested(int depth) {
  DeepGroupFixture f(depth);
  return kxhost::documentFile(*f.host.document(), kLiveClasses);
}

// Opening costs what the file holds, whatever its nesting: each batch opens a
// group 10,000 deep, then one 100,000 deep (the time shown); the counter ratio
// is the deeper's time over the other's (goal: at most 12).
void OpenOfAGroupNested100000DeepAgainst10000Deep(benchmark::State& state) {
  const std::string shallow = fileOfAGroupNested(10000);
  const std::string deep = fileOfAGroupNested(100000);
  using Clock = std::chrono::steady_clock;
  Clock::duration shallowTime{}, deepTime{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(kxhost::readDocumentFile(shallow, kLiveClasses));
    const Clock::time_point between = Clock::now();
    benchmark::DoNotOptimize(kxhost::readDocumentFile(deep, kLiveClasses));
    const Clock::time_point end = Clock::now();
    shallowTime += between - start;
    deepTime += end - between;
    state.SetIterationTime(std::chrono::duration<double>(end - between).count());
  }
  state.counters["ratio"] = std::chrono::duration<double>(deepTime) / std::chrono::duration<double>(shallowTime);
  state.counters["ms10000"] = std::chrono::duration<double, std::milli>(shallowTime).count() / double(state.iterations());
}
BENCHMARK(OpenOfAGroupNested100000DeepAgainst10000Deep)->Unit(benchmark::kMillisecond)->UseManualTime();

// The largest documents the panels make at ordinary values, made by the
// plug-in in-process (apps/kxhost/LargeDocumentScripts.h): saved; read back
// by the reader alone, every class name taken as registered
// (checkDocumentFile); and opened by the host, which draws the live objects
// anew. Each step's seconds and peak resident memory (measured: VmHWM less
// VmRSS before it, freed memory handed back to the system first) are
// counters beside the file's size; the time shown is the save's. Skipped
// with less than 8 GiB free on the disk.
void SaveAndOpenOfALargeDocument(benchmark::State& state) {
  const LargeDocumentScript& made = kLargeDocumentScripts[state.range(0)];
  state.SetLabel(made.name);
  InProcessPlugin plugin;
  const std::filesystem::path file = plugin.home.path() / "large.svg";
  if (std::filesystem::space(plugin.home.path()).available < (uintmax_t(8) << 30))
    return state.SkipWithError("less than 8 GiB free on the disk");
  if (plugin.start() || plugin.host.startApplication()) return state.SkipWithError("the plug-in did not start");
  plugin.host.menuConditions = [&plugin] { return plugin.host.documentMenuFacts(); };
  std::istringstream script(made.lines);
  std::ostringstream said;
  if (!kxscript::ScriptRunner(plugin.host, said, said).run(script)) return state.SkipWithError(said.str().c_str());
  const auto handBack = [&] { ::malloc_trim(0); };
  for (auto _ : state) {
    AIErr saved = kNoErr;
    const Step save = measured([&] { saved = plugin.host.saveDocument(file); });
    if (saved) return state.SkipWithError("the save failed");
    state.SetIterationTime(save.seconds);
    plugin.host.closeDocument();
    handBack();
    const Step read = measured([&] { kxhost::checkDocumentFile(file); });
    handBack();
    const Step open = measured([&] { plugin.host.openDocument(file); });
    state.counters["save_s"] = save.seconds;
    state.counters["save_peak_MiB"] = save.peakMiB;
    state.counters["read_s"] = read.seconds;
    state.counters["read_peak_MiB"] = read.peakMiB;
    state.counters["open_s"] = open.seconds;
    state.counters["open_peak_MiB"] = open.peakMiB;
  }
  state.counters["file_MiB"] = double(std::filesystem::file_size(file)) / (1 << 20);
  std::filesystem::remove(file);
  if (plugin.host.quitApplication()) state.SkipWithError("the plug-in did not quit");
}
BENCHMARK(SaveAndOpenOfALargeDocument)->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A straight open path of the anchors, placed above all.
kxhost::doc::ArtId newPathAboveAll(kxhost::doc::Document& d, int anchors) {
  kxhost::doc::ArtId made = kxhost::doc::kNoArt;
  mustSucceed(d.newArt(kPathArt, kPlaceAboveAll, kxhost::doc::kNoArt, &made));
  std::vector<AIPathSegment> s(size_t(anchors), AIPathSegment{});
  for (int i = 0; i < anchors; ++i) s[size_t(i)].p = s[size_t(i)].in = s[size_t(i)].out = {AIReal(i), 0};
  mustSucceed(d.setGeometry(made, std::move(s), false));
  return made;
}

// The selected art a tool gathers at its mouse-down (the kinds a drag
// reshapes, as the tools ask): a selected path of 20 anchors alone in its
// document, then the same among 100,000 unselected paths (the time shown);
// the counter ratio is the second's time over the first's (goal: at most 1.2).
void SelectedArtOfAMouseDownAmong100000PathsAgainstAlone(benchmark::State& state) {
  const AIMatchingArtSpec kinds[] = {{kGroupArt, kArtSelected, kArtSelected},
                                     {kCompoundPathArt, kArtSelected, kArtSelected},
                                     {kPathArt, kArtSelected, kArtSelected},
                                     {kPluginArt, kArtSelected, kArtSelected}};
  kxhost::doc::Document alone, among;
  for (int k = 0; k < 100000; ++k) newPathAboveAll(among, 2);
  for (kxhost::doc::Document* d : {&alone, &among}) {
    d->setUserAttr(newPathAboveAll(*d, 20), kArtSelected, kArtSelected);
    d->undo().commit();
  }
  const auto gather = [&](const kxhost::doc::Document& d) {
    for (int k = 0; k < 100; ++k) benchmark::DoNotOptimize(d.matching(kinds, 4));
  };
  using Clock = std::chrono::steady_clock;
  Clock::duration aloneTime{}, amongTime{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    gather(alone);
    const Clock::time_point between = Clock::now();
    gather(among);
    const Clock::time_point end = Clock::now();
    aloneTime += between - start;
    amongTime += end - between;
    state.SetIterationTime(std::chrono::duration<double>(end - between).count() / 100);
  }
  if (among.matching(kinds, 4).size() != 2) return state.SkipWithError("the layer and the path are the selection");
  state.counters["ratio"] = std::chrono::duration<double>(amongTime) / std::chrono::duration<double>(aloneTime);
  state.counters["us_alone"] =
      std::chrono::duration<double, std::micro>(aloneTime).count() / 100 / double(state.iterations());
}
BENCHMARK(SelectedArtOfAMouseDownAmong100000PathsAgainstAlone)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Deselecting all (a script's `select none`): a selected path of 20 anchors
// alone in its document, then the same among 100,000 unselected paths (the
// time shown); each deselect is taken back untimed. The counter ratio is the
// second's time over the first's (goal: at most 1.2).
void SelectNoneOfOneSelectedAmong100000PathsAgainstAlone(benchmark::State& state) {
  kxhost::doc::Document alone, among;
  for (int k = 0; k < 100000; ++k) newPathAboveAll(among, 2);
  for (kxhost::doc::Document* d : {&alone, &among}) {
    d->setUserAttr(newPathAboveAll(*d, 20), kArtSelected, kArtSelected);
    d->undo().commit();
  }
  using Clock = std::chrono::steady_clock;
  const auto deselect = [](kxhost::doc::Document& d) {
    Clock::duration taken{};
    for (int k = 0; k < 100; ++k) {
      const Clock::time_point start = Clock::now();
      d.deselectAll();
      taken += Clock::now() - start;
      d.undoChanges();
    }
    return taken;
  };
  const AIMatchingArtSpec selected{kAnyArt, kArtSelected, kArtSelected};
  Clock::duration aloneTime{}, amongTime{};
  for (auto _ : state) {
    aloneTime += deselect(alone);
    const Clock::duration taken = deselect(among);
    amongTime += taken;
    state.SetIterationTime(std::chrono::duration<double>(taken).count() / 100);
  }
  if (among.matching(&selected, 1).size() != 2) return state.SkipWithError("each deselect was taken back");
  among.deselectAll();
  if (!among.matching(&selected, 1).empty()) return state.SkipWithError("nothing is left selected");
  state.counters["ratio"] = std::chrono::duration<double>(amongTime) / std::chrono::duration<double>(aloneTime);
  state.counters["us_alone"] =
      std::chrono::duration<double, std::micro>(aloneTime).count() / 100 / double(state.iterations());
}
BENCHMARK(SelectNoneOfOneSelectedAmong100000PathsAgainstAlone)->Unit(benchmark::kMicrosecond)->UseManualTime();

// What the disk takes: the flat document's bytes (155 MiB) written with
// plain 1 MiB writes, as dd would.
void PlainWritesOfAFlatDocumentsBytes(benchmark::State& state) {
  const size_t total = size_t(state.range(0)) << 20;
  const std::string chunk(size_t(1) << 20, 'x');
  for (auto _ : state) {
    const int fd = ::open(kSavedFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (size_t written = 0; fd >= 0 && written < total; written += chunk.size())
      if (::write(fd, chunk.data(), chunk.size()) != ssize_t(chunk.size())) state.SkipWithError("a write failed");
    if (fd < 0 || ::close(fd) != 0) state.SkipWithError("the file failed");
  }
  state.SetBytesProcessed(int64_t(state.iterations() * total));
}
BENCHMARK(PlainWritesOfAFlatDocumentsBytes)->Arg(155)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
