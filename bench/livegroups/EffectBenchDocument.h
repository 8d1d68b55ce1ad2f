// A document of the stand-in host with the core started in-process, for the
// live effects' benchmarks: selected wavy rings and the layer's art.
#pragma once
#include <vector>

#include "../BenchChecks.h"
#include "../tools/DragStepBench.h"
#include "core/InProcessPlugin.h"

// Starts the core in-process with a new document and quits the host when destroyed, so a benchmark
// that declares one can call the suites for its whole scope. Rings are added already selected,
// ready for an effect to be applied, and layerArt then yields the objects that took their place on
// the layer.
class EffectBenchDocument {
 public:
  EffectBenchDocument() {
    plugin_.start();
    plugin_.host.newDocument();
  }
  ~EffectBenchDocument() { mustSucceed(plugin_.host.quitApplication()); }

  AIArtHandle addSelectedRing(int anchors, double h, double v) {
    const BenchPath ring = wavyRing(anchors, h, v, ringRadius(anchors));
    AIArtHandle path = nullptr;
    mustSucceed(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path));
    // The count is narrowed to 16 bits, so a ring can hold at most 32,767 segments.
    mustSucceed(sAIPath->SetPathSegments(path, 0, int16_t(ring.segments.size()), ring.segments.data()));
    mustSucceed(sAIPath->SetPathClosed(path, true));
    mustSucceed(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected));
    return path;
  }
  // The handles are gathered before the caller acts on them, so it may dispose of or change art
  // while it walks the list.
  std::vector<AIArtHandle> layerArt() {
    std::vector<AIArtHandle> out;
    AIArtHandle art = nullptr;
    mustSucceed(sAIArt->GetArtFirstChild(document().handle(document().currentLayer()), &art));
    for (; art; mustSucceed(sAIArt->GetArtSibling(art, &art))) out.push_back(art);
    return out;
  }
  void selectLayer() {
    for (AIArtHandle art : layerArt()) mustSucceed(sAIArt->SetArtUserAttr(art, kArtSelected, kArtSelected));
  }
  kxhost::Host& host() { return plugin_.host; }
  kxhost::doc::Document& document() { return *plugin_.host.document(); }

 private:
  InProcessPlugin plugin_;
};
