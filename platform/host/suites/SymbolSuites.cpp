/*
 * Lets plug-ins count, look up, define, redefine and place symbols, and ask which are selected in
 * the palette. The entries check their output pointers where they have them, then mostly run
 * inside withDocument or withArt and leave the work to the doc functions. Both placing calls share
 * placeArt. Redefinition takes its own path through changeSymbolArt, since it needs the host for
 * undo and for telling plug-ins.
 */
#include "../SuiteSupport.h"
#include "../SymbolChanges.h"
#include "DocumentSuites.h"
#include "document/Symbols.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::Document;
using doc::kNoArt;

// The art of prep, which may be null (kNoArt) for the placing calls.
[[nodiscard]] AIErr prepArt(const Document& d, AIArtHandle prep, ArtId& id) {
  // A null prep and a stale one both leave id as kNoArt; only the returned error tells them apart.
  id = kNoArt;
  if (!prep) return kNoErr;
  id = d.resolve(prep);
  return id == kNoArt ? kInvalidArtErr : kNoErr;
}

// Place is the doc function that makes the art, called with the document, symbol, paint order,
// resolved prep and a slot for the new id. The caller's handle is nulled first and set only on
// success, so a failed call never leaves an old handle in it.
template <typename Place>
[[nodiscard]] AIErr placeArt(const char* call, AISymbolHandle symbol, int16_t paintOrder, AIArtHandle prep, AIArtHandle* made,
               Place&& place) {
  if (!made) return kBadParameterErr;
  *made = nullptr;
  return withDocument(call, [&](Document& d) {
    ArtId at, id;
    if (AIErr err = prepArt(d, prep, at)) return err;
    if (AIErr err = place(d, symbol, paintOrder, at, &id)) return err;
    *made = d.handle(id);
    return kNoErr;
  });
}

}  // namespace

AIErr changeSymbolArt(Host& host, AISymbolHandle symbol, ArtId art) {
  Document* d = host.document();
  if (!d) return kNoDocumentErr;
  // The new definition and what the plug-ins redraw for it are undone together.
  Host::UserAction action(host);
  // A failed redefinition returns here, so plug-ins are notified only of a definition that took
  // hold.
  if (AIErr err = doc::redefineSymbol(*d, symbol, art)) return err;
  const int32_t change = kSymbolChanged;
  // The record holds one symbol and points at this call's own parameter and local, so it must not
  // be kept after the return.
  AISymbolSetChangeNotifierData data{1, &symbol, &change};
  return host.postNotification(kAIArtSymbolSetChangedNotifier, &data);
}

extern const AISymbolSuite kSymbolSuite = {
    [](int32_t* count) {
      if (!count) return kBadParameterErr;
      return withDocument("CountSymbols", [&](Document& d) {
        *count = static_cast<int32_t>(d.resources().symbols.size());
        return kNoErr;
      });
    },
    [](int32_t n, AISymbolHandle* symbol) {
      if (!symbol) return kBadParameterErr;
      return withDocument("GetNthSymbol", [&](Document& d) {
        const auto& table = d.resources().symbols;
        // The sign is tested before the cast, which would turn -1 into a huge index.
        if (n < 0 || size_t(n) >= table.size()) return kBadParameterErr;
        *symbol = table.nth(n);
        return kNoErr;
      });
    },
    [](AISymbolHandle symbol, char* name, size_t capacity) {
      return withDocument("GetSymbolName", [&](Document& d) {
        const doc::Symbol* s = d.resources().symbols.get(symbol);
        return s ? copyOut(s->name, name, capacity) : kBadParameterErr;
      });
    },
    [](AIArtHandle art, const char* name, AISymbolHandle* symbol) {
      if (!name || !symbol) return kBadParameterErr;
      return withArt("NewSymbol", art,
                     [&](Document& d, ArtId id) { return doc::defineSymbol(d, id, name, symbol); });
    },
    [](AISymbolHandle symbol, AIArtHandle art) {
      // The failure, document and handle checks are written out here because the work is not run
      // through withArt.
      if (AIErr err = host().failures().take("SetSymbolArt")) return err;
      Document* d = host().document();
      if (!d) return kNoDocumentErr;
      const ArtId id = d->resolve(art);
      if (id == kNoArt) return kInvalidArtErr;
      return changeSymbolArt(host(), symbol, id);
    },
    [](AISymbolHandle symbol, int16_t paintOrder, AIArtHandle prep, AIArtHandle* copy) {
      return placeArt("CopySymbolArt", symbol, paintOrder, prep, copy, doc::copySymbolArt);
    },
    [](AISymbolHandle symbol, int16_t paintOrder, AIArtHandle prep, AIArtHandle* instance) {
      return placeArt("NewInstance", symbol, paintOrder, prep, instance, doc::newSymbolInstance);
    },
    [](AIArtHandle instance, AISymbolHandle* symbol) {
      if (!symbol) return kBadParameterErr;
      return withArt("GetSymbolOfInstance", instance, [&](Document& d, ArtId id) {
        // Only symbol instances are accepted; for other art the output is left untouched.
        if (d.node(id).kind != kSymbolArt) return kWrongArtTypeErr;
        *symbol = d.node(id).props->symbol;
        return kNoErr;
      });
    },
};

extern const AISymbolPaletteSuite kSymbolPaletteSuite = {
    [](int32_t* count) {
      if (!count) return kBadParameterErr;
      return withDocument("CountSelectedSymbols", [&](Document& d) {
        *count = static_cast<int32_t>(doc::selectedSymbols(d).size());
        return kNoErr;
      });
    },
    [](AISymbolHandle symbol) -> ASBoolean {
      bool selected = false;
      ignoreError(withDocument("IsSymbolSelected", [&](Document& d) {
        for (AISymbolHandle s : doc::selectedSymbols(d)) selected = selected || s == symbol;
        return kNoErr;
      }), DropReason::nobodyToAnswer);
      // Still false if the document call failed, so the caller cannot tell that from an unselected
      // symbol.
      return selected;
    },
};

}  // namespace kxhost
