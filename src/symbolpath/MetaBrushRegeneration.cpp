/*
 * Rebuilds the result art of a symbol path object: copies of its symbols set along its paths.
 * updateMetaBrush loads the object's symbol entries into shared globals, hands the object to
 * updateLiveObject and releases the entries again. generateMetaBrush does the drawing: it copies
 * the paths, takes over the record, makes one art per symbol in a temporary group, measures these
 * and arranges them path by path. The steps pass their results through file-wide and engine
 * globals, so their order is fixed and one regeneration must end before another begins.
 */
#include "MetaBrushRegeneration.h"

#include <cstring>
#include <limits>

#include "AIUser.h"
#include "MetaBrushArrange.h"
#include "MetaBrushPGParams.h"
#include "MetaBrushSymbols.h"
#include "core/ArtChildren.h"
#include "core/ExpandInGroup.h"
#include "core/HostBlock.h"
#include "core/KALDORIX4Globals.h"
#include "core/LiveObjectData.h"
#include "core/PresetRecordHeader.h"
#include "framework/Suites.h"
#include "livegroups/common/LiveEffectObjects.h"
#include "livegroups/common/WorkBound.h"

// Filled from the front by instantiateSymbols; only the first gSymbolCount_Mbr places are in use
// after it.
AIArtHandle gSymbolArt[kMaxSymbols_Mbr];
AIArtHandle gSymbolArtGroup = nullptr;
// A one-time permit: arrangeOnePath clears it on showing the pattern alert, and no further alert
// comes until it is set to 1 again.
uint8_t gSymbolsPathAlertMsg_f = 1;

namespace {

// Anchors of each instantiated symbol, and the anchors the regeneration has
// committed to so far: the work bound counts copies times their anchors.
int64_t gSymbolAnchors[kMaxSymbols_Mbr];
double gAnchorsMade = 0;

[[nodiscard]] AIErr symbolOfEntry(int i, AISymbolHandle* symbol) { return sAIDictionary->EntryToSymbol(gSymbolEntry[i], symbol); }

// Compares handles over the loaded entries, so getSymbolsFromMetaBrushPG has to have run for the
// object first.
[[nodiscard]] AIErr usesSymbol(AISymbolHandle symbol, bool& uses) {
  uses = false;
  for (int i = 0; i < gSymbolCount_Mbr && !uses; ++i) {
    AISymbolHandle listed = nullptr;
    if (AIErr err = symbolOfEntry(i, &listed)) return err;
    uses = listed == symbol;
  }
  return kNoErr;
}

// Needs gSymbolCount_Mbr to be set already, as the object index starts at the last symbol: 2 when
// there are three. The anchors counted so far also return to 0, which gives each regeneration its
// full work bound.
void resetArrangement() {
  gPrvPath_Mbr = gUpperPath_Mbr = nullptr;
  gFirstAngle_Mbr = 0;
  gCurrentScale_Mbr = {1, 1};
  gFlop_Mbr = 1;
  gDupObjCountMax_Mbr = 0;
  gDupSum_Mbr = 0;
  gObjectIndex_Mbr = int16_t(gSymbolCount_Mbr - 1);
  for (AIArtHandle& art : gSymbolArt) art = nullptr;
  gAnchorsMade = 0;
}

[[nodiscard]] AIErr newSymbolArtGroup() {
  AILayerHandle layer = nullptr;
  if (AIErr err = sAILayer->GetCurrentLayer(&layer)) return err;
  AIArtHandle layerGroup = nullptr;
  if (AIErr err = sAILayer->GetLayerGroup(layer, &layerGroup)) return err;
  return sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, layerGroup, &gSymbolArtGroup);
}

// Each symbol as an instance, or as its own art with what it holds of live
// objects, text and instances expanded; a symbol that gives no art is left out.
[[nodiscard]] AIErr instantiateSymbols(const MetaBrushPGParams& p) {
  const int32_t listed = gSymbolCount_Mbr;
  int made = 0;
  for (int i = 0; i < listed; ++i) {
    AISymbolHandle symbol = nullptr;
    if (AIErr err = symbolOfEntry(i, &symbol)) return err;
    AIArtHandle art = nullptr;
    AIErr err = p.expandedSymbol_f ? sAISymbol->CopySymbolArt(symbol, kPlaceInsideOnTop, gSymbolArtGroup, &art)
                                   : sAISymbol->NewInstance(symbol, kPlaceInsideOnTop, gSymbolArtGroup, &art);
    if (err) return err;
    if (!art) continue;
    if (p.expandedSymbol_f)
      if ((err = expandObjectInGroup(art))) return err;
    // Packed without gaps: if the second of three symbols gives no art, the third lands in place 1
    // and the count becomes 2. From here on an index into gSymbolArt need not match one into
    // gSymbolEntry.
    gSymbolArt[made++] = art;
  }
  gSymbolCount_Mbr = made;
  return kNoErr;
}

// Sizes, centres and anchor counts are taken from the finished art, so expansion must come first.
// Constant spacing is the mean width times the scale: widths of 20 and 40 at scale 1.5 give 60 / 2
// x 1.5 = 45.
[[nodiscard]] AIErr measureSymbols(const MetaBrushPGParams& p) {
  const int32_t options = p.stroke_f ? kVisibleBounds : kNoStrokeBounds;
  double widths = 0;
  for (int i = 0; i < gSymbolCount_Mbr; ++i) {
    gBound_Mbr[i] = {0, 0};
    gOrgPoint_Mbr[i] = {0, 0};
    gSymbolAnchors[i] = 0;
    if (AIErr err = countAnchors(gSymbolArt[i], gSymbolAnchors[i])) return err;
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(gSymbolArt[i], &type)) return err;
    // Art of another type keeps the zero size and centre set above.
    if (type != kGroupArt && type != kPathArt && type != kCompoundPathArt && type != kSymbolArt) continue;
    AIRealRect r{};
    if (AIErr err = sAIArt->GetArtTransformBounds(gSymbolArt[i], nullptr, options, &r)) return err;
    gBound_Mbr[i] = {r.right - r.left, r.top - r.bottom};
    gOrgPoint_Mbr[i] = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    widths += gBound_Mbr[i].h;
  }
  if (p.constantSpace_f && gSymbolCount_Mbr > 0) gConstSpace_Mbr = widths / gSymbolCount_Mbr * p.scale;
  gDupObjCountMax_Mbr = int16_t(gSymbolCount_Mbr);
  for (int k = 0; k < gSymbolCount_Mbr; ++k) gDupObjIndex_Mbr[k] = int16_t(k);
  return kNoErr;
}

// The path copies: the converted copy and the siblings after it.
[[nodiscard]] AIErr copyPaths(const GeneratorArt& art) {
  for (AIArtHandle source = art.copy; source;) {
    AIArtHandle shown = nullptr;
    // The siblings come from top to bottom, so placing each at the bottom of the group keeps their
    // stacking order.
    if (AIErr err = sAIArt->DuplicateArt(source, kPlaceInsideOnBottom, art.workGroup, &shown)) return err;
    if (AIErr err = sAIArt->GetArtSibling(source, &source)) return err;
  }
  return kNoErr;
}

[[nodiscard]] AIErr disposeSymbolArtGroup() {
  if (!gSymbolArtGroup) return kNoErr;
  const AIErr err = sAIArt->DisposeArt(gSymbolArtGroup);
  // The handle is forgotten only once the host has disposed of the group; a null handle means
  // there is nothing to remove.
  if (!err) gSymbolArtGroup = nullptr;
  return err;
}

// The copies of one path counted against the work bound.
[[nodiscard]] AIErr chargeWork(const _PreArrangeInfo_Mbr_* table, short count) {
  double anchors = 0;
  // The sum runs on over all paths of one regeneration: 200 copies of a 50-anchor symbol add 10000
  // to what earlier paths have used.
  for (short k = 0; k < count; ++k) anchors += double(gSymbolAnchors[table[k].symbolIndex]);
  gAnchorsMade += anchors;
  return checkWork(gAnchorsMade, 1);
}

// Plans the copies of one path in a table, then makes them in a group of their own inside the
// result. The table has room for kMaxCopiesPerPath_Mbr entries, whatever the path needs.
[[nodiscard]] AIErr arrangeOnePath(ArtObject* resultArt, ArtObject* path) {
  HostBlock block(sizeof(_PreArrangeInfo_Mbr_) * kMaxCopiesPerPath_Mbr, "arrange info");
  if (AIErr err = block.error()) return err;
  auto* table = reinterpret_cast<_PreArrangeInfo_Mbr_*>(block.get());
  short count = 0;
  double ratio = 1;
  if (AIErr err = preArrangeAlongPath(nullptr, path, &count, table, &ratio)) return err;
  // Charged from the plan, before any copy exists, so that too large a job stops without first
  // making its art.
  if (AIErr err = chargeWork(table, count)) return err;
  const MetaBrushPGParams& p = *gMbrGpp;
  gFade_Mbr = 1.0;
  // The share of fading lost per copy: kind 2 with a fadeCount of 4 gives 0.25, kind 1 on a path
  // of 10 copies gives 0.1. A path without copies gets 0, which avoids dividing by zero.
  gFadeDecrement_Mbr = p.fadeKind == 2 ? 1.0 / p.fadeCount : p.fadeKind == 1 && count > 0 ? 1.0 / count : 0;
  clearRandomSlots_Mbr();
  AIArtHandle group = nullptr;
  if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, resultArt, &group)) return err;
  gUpperPath_Mbr = gPrvPath_Mbr = group;
  short pattern = 0;
  // A path whose copies fail part-way fails the whole update: the caller
  // empties the result rather than leave some paths without their copies.
  if (AIErr err = arrangeAlongPath(nullptr, gSymbolArt, path, count, table, &ratio, &pattern)) {
    // The caller empties the result, so these handles into it must not be kept.
    gPrvPath_Mbr = gUpperPath_Mbr = nullptr;
    return err;
  }
  // A path gets at most kMaxCopiesPerPath_Mbr copies.
  static_assert(kMaxCopiesPerPath_Mbr <= std::numeric_limits<int16_t>::max());
  // Relies on generateMetaBrush setting the count to 0 before the first path. If gDupSum_Mbr is 12
  // after that path, 12 is stored; the next path finds it nonzero and stores -1, which later paths
  // keep.
  gMbrGpp->arrangedCount = gMbrGpp->arrangedCount == 0 ? int16_t(gDupSum_Mbr) : int16_t(-1);
  if (gSymbolsPathAlertMsg_f && pattern) {
    gSymbolsPathAlertMsg_f = 0;
    return sAIUser->MessageAlert(kPatternAlert_Mbr);
  }
  return kNoErr;
}

}  // namespace

// Leaves that are not paths are passed over without error.
AIErr _constMB(ArtObject* resultArt, ArtObject* art) {
  return forEachLeafOf(art, [resultArt](AIArtHandle leaf, int16_t type) {
    return type == kPathArt ? arrangeOnePath(resultArt, leaf) : kNoErr;
  });
}

AIErr generateMetaBrush(const GeneratorArt& art, const void* record) {
  MetaBrushPGParams local;
  // This copy, not the working record, is what goes back into the object at the end, with its own
  // header and only the arranged count renewed.
  std::memcpy(&local, record, sizeof local);
  if (AIErr err = copyPaths(art)) return err;
  // The working record takes the object's values, which the panel shows next.
  constexpr size_t kHeader = sizeof(PresetRecordHeader);
  // The working count is held over the copying, so that a return for lack of symbols leaves it as
  // it was.
  const int16_t arranged = gMbrGpp->arrangedCount;
  std::memcpy(reinterpret_cast<char*>(gMbrGpp) + kHeader, reinterpret_cast<const char*>(&local) + kHeader,
              sizeof local - kHeader);
  gMbrGpp->arrangedCount = arranged;
  // Seeding from the object's own record before anything is arranged lets a later regeneration
  // draw the same random numbers again.
  sAIRandom->SetRndSeed(local.seed);
  // Without symbols the result holds just the copied paths, and the object's stored data stays
  // untouched.
  if (gSymbolCount_Mbr < 1) return kNoErr;
  resetArrangement();
  if (AIErr err = newSymbolArtGroup()) return err;
  clearRandomSlots_Mbr();
  AIErr err = instantiateSymbols(*gMbrGpp);
  if (!err) err = measureSymbols(*gMbrGpp);
  if (!err && gSymbolCount_Mbr > 0) {
    gMbrGpp->arrangedCount = 0;
    err = _constMB(art.resultArt, art.workGroup);
    local.arrangedCount = gMbrGpp->arrangedCount;
  }
  // The symbols' group never stays in the user's layer, whatever happened.
  const AIErr disposal = disposeSymbolArtGroup();
  // The data is stored only if both the arranging and the clean-up succeeded; the arranging error
  // is the one reported when both fail.
  if (err || disposal) return err ? err : disposal;
  return setPluginArtData(art.object, &local);
}

// A null symbol rebuilds the object in any case; otherwise it is rebuilt only if it uses that
// symbol. The loaded entries are released on every way out.
AIErr updateMetaBrush(ArtObject* art, AISymbolHandle symbol) {
  AIErr err = getSymbolsFromMetaBrushPG(art);
  if (err) {
    // Without its symbols the object cannot be drawn: it ends as any failed update does.
    AIArtHandle result = nullptr;
    if (sAIPluginGroup->GetPluginArtResultArt(art, &result) == kNoErr) ignoreError(emptyResultArt(result), DropReason::cleanupAfterFirstError);
    releaseSymbolEntries_Mbr();
    return err;
  }
  if (symbol) {
    bool uses = false;
    err = usesSymbol(symbol, uses);
    if (!err && !uses) {
      releaseSymbolEntries_Mbr();
      return kNoErr;
    }
  }
  // Skipped when the search for the symbol failed, yet the release below still runs.
  if (!err) err = updateLiveObject(*liveEffectOf(kPGSymbolPath), art);
  releaseSymbolEntries_Mbr();
  return err;
}
