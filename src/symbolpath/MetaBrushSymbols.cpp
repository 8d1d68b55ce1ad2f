/*
 * Carries a set of symbols from the Symbols panel into an object's dictionary and back.
 * getSelectedSymbolPattern fills gSymbolPattern, storeSymbolList_Mbr turns those handles into
 * dictionary entries and stores them, and getSymbolsFromMetaBrushPG reads an object's entries into
 * gSymbolEntry. gSymbolCount_Mbr serves both arrays, so reading an object's list also changes how
 * many collected symbols the next store would take. Entries held in gSymbolEntry have to be
 * released before their slots are overwritten.
 */
#include "MetaBrushSymbols.h"

#include <algorithm>
#include <cstdio>

#include "AIUser.h"
#include "framework/Suites.h"

AISymbolHandle gSymbolPattern[kMaxSymbols_Mbr];
AIEntryRef gSymbolEntry[kMaxSymbols_Mbr];
int32_t gSymbolCount_Mbr = 0;

namespace {

// The longest key, MbrPG_SymbolEntry_15, takes 21 bytes with its terminator, so 32 hold any index
// below kMaxSymbols_Mbr.
struct EntryKey {
  explicit EntryKey(int i) { std::snprintf(text, sizeof text, kSymbolEntryKeyFormat_Mbr, i); }
  char text[32];
};

// The art's dictionary, released however the work ends.
class ArtDictionary {
 public:
  explicit ArtDictionary(ArtObject* art) { error_ = sAIArt->GetDictionary(art, &ref_); }
  ~ArtDictionary() {
    if (ref_) ignoreError(sAIDictionary->Release(ref_), DropReason::nobodyToAnswer);
  }
  // A copy would release the same reference twice.
  ArtDictionary(const ArtDictionary&) = delete;
  ArtDictionary& operator=(const ArtDictionary&) = delete;
  AIErr error() const { return error_; }
  AIDictionaryRef get() const { return ref_; }

 private:
  AIDictionaryRef ref_ = nullptr;
  AIErr error_ = kNoErr;
};

}  // namespace

void releaseSymbolEntries_Mbr() {
  for (AIEntryRef& entry : gSymbolEntry) {
    if (entry) ignoreError(sAIDictionary->EntryRelease(entry), DropReason::nobodyToAnswer);
    // Cleared so that a repeated call does not release the same reference again.
    entry = nullptr;
  }
}

AIErr getSelectedSymbolPattern() {
  releaseSymbolEntries_Mbr();
  std::fill(std::begin(gSymbolPattern), std::end(gSymbolPattern), nullptr);
  gSymbolCount_Mbr = 0;
  int32_t selected = 0;
  if (AIErr err = sAISymbolPalette->CountSelectedSymbols(&selected)) return err;
  if (selected > kMaxSymbols_Mbr) {
    char text[64];
    std::snprintf(text, sizeof text, kTooManySymbolsAlert_Mbr, kMaxSymbols_Mbr);
    if (AIErr err = sAIUser->MessageAlert(text)) return err;
  } else if (selected == 0) {
    return sAIUser->MessageAlert(kNoSymbolAlert_Mbr);
  }
  int32_t count = 0;
  if (AIErr err = sAISymbol->CountSymbols(&count)) return err;
  for (int32_t n = 0; n < count && gSymbolCount_Mbr < kMaxSymbols_Mbr; ++n) {
    AISymbolHandle symbol = nullptr;
    if (AIErr err = sAISymbol->GetNthSymbol(n, &symbol)) return err;
    if (sAISymbolPalette->IsSymbolSelected(symbol)) gSymbolPattern[gSymbolCount_Mbr++] = symbol;
  }
  // The panel's question answers no error of its own: a symbol it counted
  // and did not name means it failed, never that fewer were chosen.
  if (gSymbolCount_Mbr < std::min(selected, int32_t(kMaxSymbols_Mbr))) return kCantHappenErr;
  return kNoErr;
}

AIErr setSymbolsToMetaBrushPG(ArtObject* art) {
  if (gSymbolCount_Mbr == 0) return kNoErr;
  ArtDictionary dict(art);
  if (dict.error()) return dict.error();
  if (sAIDictionary->IsKnown(dict.get(), kSymbolCountKey_Mbr))
    if (AIErr err = sAIDictionary->DeleteEntry(dict.get(), kSymbolCountKey_Mbr)) return err;
  // All 16 possible keys are cleared, not just those of the new count: going from 5 symbols to 2
  // would otherwise leave entries 2 to 4 behind.
  for (int i = 0; i < kMaxSymbols_Mbr; ++i) {
    const EntryKey key(i);
    if (sAIDictionary->IsKnown(dict.get(), key.text))
      if (AIErr err = sAIDictionary->DeleteEntry(dict.get(), key.text)) return err;
  }
  if (AIErr err = sAIDictionary->SetIntegerEntry(dict.get(), kSymbolCountKey_Mbr, gSymbolCount_Mbr)) return err;
  // Set stores the entry's value; the caller's reference stays its own.
  for (int i = 0; i < gSymbolCount_Mbr; ++i)
    if (AIErr err = sAIDictionary->Set(dict.get(), EntryKey(i).text, gSymbolEntry[i])) return err;
  return kNoErr;
}

AIErr getSymbolsFromMetaBrushPG(ArtObject* art) {
  releaseSymbolEntries_Mbr();
  gSymbolCount_Mbr = 0;
  ArtDictionary dict(art);
  if (dict.error()) return dict.error();
  int32_t count = 0;
  if (AIErr err = sAIDictionary->GetIntegerEntry(dict.get(), kSymbolCountKey_Mbr, &count)) return err;
  // The count comes from the document: only the keys that can exist are read.
  for (int i = 0; i < std::min(count, int32_t(kMaxSymbols_Mbr)); ++i) {
    AIEntryRef entry = nullptr;
    const AIErr err = sAIDictionary->Get(dict.get(), EntryKey(i).text, &entry);
    if (err == kNoSuchKeyErr) continue;
    // Entries read before the error stay in gSymbolEntry until the next release.
    if (err) return err;
    // Packed without gaps: with keys 0 and 2 present and a count of 3, key 2 lands in slot 1 and
    // gSymbolCount_Mbr ends at 2.
    if (entry) gSymbolEntry[gSymbolCount_Mbr++] = entry;
  }
  return kNoErr;
}

AIErr storeSymbolList_Mbr(AIArtHandle object) {
  releaseSymbolEntries_Mbr();
  AIErr err = kNoErr;
  for (int i = 0; i < gSymbolCount_Mbr && !err; ++i)
    err = sAIDictionary->EntryFromSymbol(gSymbolPattern[i], &gSymbolEntry[i]);
  if (!err) err = setSymbolsToMetaBrushPG(object);
  // gSymbolEntry is empty afterwards while gSymbolCount_Mbr keeps its value, so the entries must
  // be made anew before setSymbolsToMetaBrushPG is called again.
  releaseSymbolEntries_Mbr();
  return err;
}
