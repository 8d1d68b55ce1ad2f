// The host's live re-run of one effect instance over a group of zigzag paths,
// the core started in-process, as the effects' benchmarks measure it.
#pragma once
#include <benchmark/benchmark.h>

#include <vector>

#include "../BenchChecks.h"
#include "core/InProcessPlugin.h"
#include "framework/Suites.h"

inline AIPathSegment corner(double h, double v) {
  const AIRealPoint p{AIReal(h), AIReal(v)};
  return {p, p, p, true};
}

// paths of anchors each, step apart along, each path rise above the one before.
inline void liveRerun(benchmark::State& state, const char* effect, const kxhost::doc::Dictionary& parameters,
                      int paths, int anchors, double step, double rise) {
  InProcessPlugin plugin;
  plugin.start();
  mustSucceed(plugin.host.startApplication());
  kxhost::doc::Document& doc = plugin.host.newDocument();
  AIArtHandle group = nullptr;
  mustSucceed(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group));
  std::vector<AIPathSegment> zigzag;
  for (int i = 0; i < anchors; ++i) zigzag.push_back(corner(i * step, (i % 2) * 10));
  for (int k = 0; k < paths; ++k) {
    AIArtHandle path = nullptr;
    mustSucceed(sAIArt->NewArt(kPathArt, kPlaceInsideOnBottom, group, &path));
    for (auto& s : zigzag) s.p.v += AIReal(rise);
    mustSucceed(sAIPath->SetPathSegments(path, 0, int16_t(anchors), zigzag.data()));
  }
  const kxhost::doc::ArtId id = doc.resolve(group);
  doc.editProps(id).liveEffects.push_back({effect, parameters, {}});
  for (auto _ : state)
    if (plugin.host.runLiveEffects(id)) state.SkipWithError("the live run failed");
  state.counters["anchors"] = double(paths) * anchors;
  mustSucceed(plugin.host.quitApplication());
}
