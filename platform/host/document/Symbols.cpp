/*
 * Defines, redefines, places and expands symbols, whose art is kept as detached trees that the
 * resource table points to by handle. Changes to the table go through editResources and leave a
 * revert closure with the undo log, while changes to placed art go through the document's own
 * calls. Handles are resolved by symbolArt, whose kNoArt answer is how the other functions notice
 * a symbol that is gone.
 */
#include "Symbols.h"

#include <set>

#include "AISymbol.h"
#include "AITransformArt.h"
#include "ArtGeometry.h"

namespace kxhost::doc {
namespace {

// Whether art holds an instance of symbol, directly, in plug-in art's edit or
// result art, or through the art of other symbols.
bool holdsInstanceOf(const Document& doc, ArtId art, AISymbolHandle symbol) {
  std::vector<ArtId> walk{art};
  // Symbols whose art is already queued: each one is walked once, so shared symbols cost nothing
  // extra and a cycle still ends.
  std::set<AISymbolHandle> seen;
  while (!walk.empty()) {
    const ArtId top = walk.back();
    walk.pop_back();
    for (ArtId each : doc.subtree(top)) {
      const ArtNode& n = doc.node(each);
      if (n.kind != kSymbolArt) continue;
      if (n.props->symbol == symbol) return true;
      // If B's art holds an instance of A, redefining A with art that holds B is caught here: B's
      // art is queued and A is found in it.
      const ArtId inner = symbolArt(doc, n.props->symbol);
      if (inner != kNoArt && seen.insert(n.props->symbol).second) walk.push_back(inner);
    }
  }
  return false;
}

}  // namespace

ArtId symbolArt(const Document& doc, AISymbolHandle symbol) {
  const Symbol* s = doc.resources().symbols.get(symbol);
  return s ? s->art : kNoArt;
}

AISymbolHandle findSymbol(const Document& doc, const std::string& name) {
  const auto& table = doc.resources().symbols;
  for (size_t i = 0; i < table.size(); ++i)
    if (table.nthValue(i).name == name) return table.nth(i);
  return nullptr;
}

AIErr defineSymbol(Document& doc, ArtId art, const std::string& name, AISymbolHandle* symbol) {
  if (!symbol) return kBadParameterErr;
  *symbol = nullptr;
  // The name check keeps names unique, which lets findSymbol stop at its first match.
  if (name.empty() || findSymbol(doc, name)) return kBadParameterErr;
  if (!doc.isLive(art)) return kInvalidArtErr;
  if (doc.node(art).layerGroup) return kWrongArtTypeErr;
  const AISymbolHandle made = doc.editResources().symbols.add(Symbol{name, doc.detachedCopy(art)});
  doc.undo().recordResource([&doc, made] {
    // The art is looked up before the removal, since afterwards the handle no longer leads to it.
    const ArtId defined = symbolArt(doc, made);
    doc.editResources().symbols.remove(made);
    doc.freeDetached(defined);
    doc.pending().symbolsChanged.emplace_back(made, kSymbolDeleted);
  });
  *symbol = made;
  return kNoErr;
}

AIErr redefineSymbol(Document& doc, AISymbolHandle symbol, ArtId art) {
  if (!doc.resources().symbols.get(symbol)) return kBadParameterErr;
  if (!doc.isLive(art)) return kInvalidArtErr;
  if (doc.node(art).layerGroup) return kWrongArtTypeErr;
  if (holdsInstanceOf(doc, art, symbol)) return kBadParameterErr;
  Symbol* s = doc.editResources().symbols.get(symbol);
  const ArtId old = s->art;
  s->art = doc.detachedCopy(art);
  // The old art stays until the step can no longer be undone.
  doc.undo().recordResource(
      [&doc, symbol, old] {
        Symbol* undone = doc.editResources().symbols.get(symbol);
        doc.freeDetached(undone->art);
        undone->art = old;
        doc.pending().symbolsChanged.emplace_back(symbol, kSymbolChanged);
      },
      [&doc, old] { doc.freeDetached(old); });
  return kNoErr;
}

AIErr copySymbolArt(Document& doc, AISymbolHandle symbol, int16_t paintOrder, ArtId prep, ArtId* copy) {
  const ArtId art = symbolArt(doc, symbol);
  if (art == kNoArt) return kBadParameterErr;
  return doc.duplicateArt(art, paintOrder, prep, copy);
}

AIErr newSymbolInstance(Document& doc, AISymbolHandle symbol, int16_t paintOrder, ArtId prep, ArtId* instance) {
  if (symbolArt(doc, symbol) == kNoArt) return kBadParameterErr;
  if (AIErr err = doc.newArt(kSymbolArt, paintOrder, prep, instance)) return err;
  doc.editProps(*instance).symbol = symbol;
  return kNoErr;
}

AIErr expandSymbolInstance(Document& doc, ArtId instance) {
  const ArtNode& n = doc.node(instance);
  const ArtId art = symbolArt(doc, n.props->symbol);
  if (art == kNoArt) return kNoErr;
  const AIRealMatrix matrix = n.props->matrix;
  const AIReal opacity = n.props->opacity;
  constexpr int32_t kOptions = kTransformObjects | kTransformFillGradients | kTransformFillPatterns |
                               kTransformStrokePatterns | kTransformStrokeGradients;
  // Art the instance would carry past the largest real is refused before anything is made.
  if (!transformStaysFinite(doc, art, matrix, 1, kOptions)) return kBadParameterErr;
  ArtId copy;
  if (AIErr err = doc.duplicateArt(art, kPlaceAbove, instance, &copy)) return err;
  if (AIErr err = transformArt(doc, copy, matrix, 1, kOptions)) return err;
  // Opacities multiply: art at 0.5 in an instance at 0.5 ends at 0.25.
  if (opacity < 1) doc.editProps(copy).opacity *= opacity;
  // Disposed last, because the copy is placed relative to the instance.
  return doc.disposeArt(instance);
}

std::vector<AISymbolHandle> selectedSymbols(const Document& doc) {
  std::vector<AISymbolHandle> out;
  // The stored list is left untrimmed; only the answer is filtered.
  for (AISymbolHandle s : doc.resources().selectedSymbols)
    if (symbolArt(doc, s) != kNoArt) out.push_back(s);
  return out;
}

}  // namespace kxhost::doc
