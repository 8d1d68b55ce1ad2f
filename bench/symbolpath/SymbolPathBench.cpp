// The symbol path's per-copy work for 10,000 copies: the values of every copy
// (sizes, offsets, rotation, shears and colours random), and the reshaping and
// repainting of a 40-anchor copy with colour changes and fading. Then whole
// regenerations through the host: one path of 1,000 or 10,000 copies, as
// instances or as expanded 20-anchor symbols, and an apply to 100 paths of
// 100 copies each. The counter "per copy" is the time of one copy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "../BenchChecks.h"
#include "../livegroups/EffectBenchDocument.h"
#include "core/KALDORIX4Globals.h"
#include "document/Symbols.h"
#include "symbolpath/MetaBrushCopyTransform.h"
#include "symbolpath/MetaBrushLiveObjects.h"
#include "symbolpath/MetaBrushRegeneration.h"
#include "symbolpath/MetaBrushSymbols.h"
#include "symbolpath/MetaBrushPGBlock.h"
#include "symbolpath/MetaBrushState.h"
#include "symbolpath/MetaBrushVariation.h"

namespace {

constexpr int kCopies = 10000;

void everythingVaries() {
  MetaBrushPGParams& p = *gMbrGpp;
  p = kMetaBrushPGDefaults;
  std::snprintf(p.header.fileName, sizeof p.header.fileName, "KALDORIX5_PST_SymbolPath.txt");
  p.size = p.offset = p.shear = {0.3f, 0.3f};
  p.rotate = 0.5;
  p.sizeForm = 1;
  p.randRatio = 0.5;
  for (AIReal& c : p.rndFourColor) c = 0.2f;
  for (AIReal& c : p.rndThreeColor) c = 0.2f;
  p.rndGrayColor = 0.2f;
  for (int item = 1; item < kSymbolItemCount; ++item) p.commonYuragi_f[kVaryRnd * kSymbolItemCount + item] = 1;
  p.colorFill_f = p.colorStroke_f = 1;
  p.fadeKind = 1;
  p.fadeColorSW_f = 1;
  p.fadeColor.kind = kThreeColor;
  p.fadeColor.c.rgb = {1, 1, 1};
  gBound_Mbr[0] = {40, 30};
  gDupObjCountMax_Mbr = 1;
  gDupObjIndex_Mbr[0] = 0;
  gStrokeWidthMax_Mbr = 2;
}

void BM_StoreArrangedSymbolInfo(benchmark::State& state) {
  EffectBenchDocument doc;
  everythingVaries();
  std::vector<SymbolInfo_Mbr> table(kCopies);
  for (auto _ : state) {
    clearRandomSlots_Mbr();
    gFlop_Mbr = 1;
    for (int k = 0; k < kCopies; ++k) {
      gDupSum_Mbr = k;
      storeArrangedSymbolInfo(table.data(), k, 1.5);
    }
    benchmark::DoNotOptimize(table.data());
  }
  state.counters["per copy"] =
      benchmark::Counter(double(kCopies) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// kCopies copies of a coloured 40-anchor ring in a new document.
std::vector<AIArtHandle> copiesInANewDocument(EffectBenchDocument& doc) {
  doc.host().newDocument();
  std::vector<AIArtHandle> copies;
  const AIArtHandle symbol = doc.addSelectedRing(40, 0, 0);
  AIPathStyle style{};
  mustSucceed(sAIPathStyle->GetPathStyle(symbol, &style));
  style.fill.color.kind = kThreeColor;
  style.fill.color.c.rgb = {0.2f, 0.5f, 0.8f};
  mustSucceed(sAIPathStyle->SetPathStyle(symbol, &style));
  for (int k = 0; k < kCopies; ++k) {
    AIArtHandle copy = nullptr;
    mustSucceed(sAIArt->DuplicateArt(symbol, kPlaceAbove, symbol, &copy));
    copies.push_back(copy);
  }
  doc.document().undo().commit();
  return copies;
}

// Each batch transforms the copies of a new document, so that the styles
// earlier batches left in the document's pool weigh on none.
void BM_TransformPath(benchmark::State& state) {
  EffectBenchDocument doc;
  everythingVaries();
  gMbrGpp->distort = {0.1f, 0.1f};
  const AIRealMatrix turn{0.8f, 0.6f, -0.6f, 0.8f, 10, 5};
  const AIRealPoint distortion{2, 2};
  const AIFourColorStyle cmyk{0.1f, 0.1f, 0.1f, 0.1f};
  const AIThreeColorStyle rgb{0.1f, -0.1f, 0.05f};
  const AIGrayColorStyle gray{0.1f};
  short pattern = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<AIArtHandle> copies = copiesInANewDocument(doc);
    state.ResumeTiming();
    gFade_Mbr = 1;
    gFadeDecrement_Mbr = 1.0 / kCopies;
    for (AIArtHandle copy : copies) {
      benchmark::DoNotOptimize(transformPath_Mbr(copy, &turn, &distortion, &cmyk, &rgb, &gray, 1, &pattern));
      gFade_Mbr -= gFadeDecrement_Mbr;
    }
  }
  state.counters["per copy"] =
      benchmark::Counter(double(kCopies) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A 20-anchor ring as the one symbol, chosen in the Symbols panel; the
// spacing of its copies, its width with the stroke.
struct SymbolDocument {
  SymbolDocument() {
    MetaBrushPGParams& p = *gMbrGpp;
    p = kMetaBrushPGDefaults;
    std::snprintf(p.header.fileName, sizeof p.header.fileName, "KALDORIX5_PST_SymbolPath.txt");
    p.adjustTerminal = 0;
    p.reProRandom_f = 1;
    const AIArtHandle ring = doc.addSelectedRing(20, 0, 0);
    AIRealRect r{};
    mustSucceed(sAIArt->GetArtBounds(ring, &r));
    spacing = r.right - r.left;
    mustSucceed(kxhost::doc::defineSymbol(doc.document(), doc.document().resolve(ring), "Ring", &symbol));
    mustSucceed(sAIArt->DisposeArt(ring));
    doc.document().chooseSymbols({symbol});
  }
  // A straight path along which copies copies fit.
  AIArtHandle line(int copies, double v) {
    const AIReal length = AIReal(spacing * (copies - 1) + spacing / 2);
    const AIPathSegment s[] = {{{0, AIReal(v)}, {0, AIReal(v)}, {0, AIReal(v)}, true},
                               {{length, AIReal(v)}, {length, AIReal(v)}, {length, AIReal(v)}, true}};
    AIArtHandle path = nullptr;
    mustSucceed(sAIArt->NewArt(kPathArt, kPlaceAboveAll, nullptr, &path));
    mustSucceed(sAIPath->SetPathSegments(path, 0, 2, s));
    mustSucceed(sAIArt->SetArtUserAttr(path, kArtSelected, kArtSelected));
    return path;
  }
  void apply() {
    mustSucceed(getSelectedSymbolPattern());
    mustSucceed(applyMetaBrush());
    mustSucceed(doc.host().idle());
  }
  EffectBenchDocument doc;
  AISymbolHandle symbol = nullptr;
  double spacing = 0;
};

// range(0): copies; range(1): 1 for expanded symbols.
void BM_RegenerateOnePath(benchmark::State& state) {
  SymbolDocument d;
  gMbrGpp->expandedSymbol_f = uint8_t(state.range(1));
  d.line(int(state.range(0)), 0);
  d.apply();
  const AIArtHandle object = d.doc.layerArt().front();
  for (auto _ : state) {
    g->first_f = 1;
    benchmark::DoNotOptimize(updateMetaBrush(object, nullptr));
    state.PauseTiming();
    d.doc.document().undo().commit();
    state.ResumeTiming();
  }
  state.counters["copies"] = double(gDupSum_Mbr);
  state.counters["per copy"] = benchmark::Counter(double(state.range(0)) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ApplyTo100PathsOf100Copies(benchmark::State& state) {
  SymbolDocument d;
  for (auto _ : state) {
    state.PauseTiming();
    for (AIArtHandle art : d.doc.layerArt()) mustSucceed(sAIArt->DisposeArt(art));
    for (int k = 0; k < 100; ++k) d.line(100, 40.0 * k);
    d.doc.document().undo().commit();
    state.ResumeTiming();
    d.apply();
  }
  state.counters["per copy"] = benchmark::Counter(10000.0 * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_StoreArrangedSymbolInfo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateOnePath)->Args({1000, 0})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyTo100PathsOf100Copies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformPath)->Unit(benchmark::kMillisecond);

}  // namespace
