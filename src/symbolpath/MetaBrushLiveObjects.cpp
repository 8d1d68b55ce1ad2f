/*
 * Hands the symbol path effect to the shared live effect routines. Two checks are added here:
 * applying does nothing without collected symbols, and releasing can first look through the
 * selection and ask the person, which must happen before any object is touched.
 */
#include "MetaBrushLiveObjects.h"

#include "AIUser.h"
#include "core/KALDORIX4Globals.h"
#include "core/SelectedArtList.h"
#include "livegroups/common/LiveEffectObjects.h"
#include "symbolpath/MetaBrushSymbols.h"

namespace {

const LiveEffect& symbolPath() { return *liveEffectOf(kPGSymbolPath); }

[[nodiscard]] AIErr selectionHoldsSymbolPaths(bool& found) {
  found = false;
  SelectedArtList list;
  if (AIErr err = list.fetch()) return err;
  for (int32_t k = 1; k < list.count && !found; ++k) {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(list[k], &type)) return err;
    if (type != kPluginArt) continue;
    // Plugin art may belong to another live effect, so its group handle is compared with the one
    // registered for symbol paths.
    AIPluginGroupHandle entry = nullptr;
    if (AIErr err = sAIPluginGroup->GetPluginArtPluginGroup(list[k], &entry)) return err;
    found = entry == g->pgHandles[kPGSymbolPath];
  }
  return kNoErr;
}

}  // namespace

AIErr applyMetaBrush() {
  if (gSymbolCount_Mbr == 0) return kNoErr;
  return applyLiveEffect(symbolPath());
}

AIErr releaseMetaBrush(int mode, int* answer) {
  // Without a slot the caller gets no question, and the release goes ahead at once.
  if (answer) {
    bool found = false;
    if (AIErr err = selectionHoldsSymbolPaths(found)) return err;
    *answer = 1;
    if (found) {
      ASBoolean yes = false;
      if (AIErr err = sAIUser->YesNoAlert(kReplaceSymbolsQuestion_Mbr, &yes)) return err;
      *answer = yes ? 1 : 0;
      if (!yes) return kNoErr;
    }
  }
  return releaseLiveEffect(symbolPath(), mode);
}

AIErr liveUpdateMetaBrush() { return liveUpdateLiveEffect(symbolPath()); }

AIErr setMetaBrushObjectData(ArtObject* art, MetaBrushPGParams* rec) { return setLiveObjectData(symbolPath(), art, rec); }
