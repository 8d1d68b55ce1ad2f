/*
 * Decides which symbol path objects are rebuilt when the host reports a change, and leaves the
 * rebuilding to updateMetaBrush. An update message concerns one object and passes a null symbol,
 * which rebuilds it whatever symbols it uses; a symbol change searches the document's plug-in art
 * and passes the symbol, so that objects not using it are left alone. Notify messages need no
 * work.
 */
#include "MetaBrushPGHandlers.h"

#include <iterator>

#include "AISymbol.h"
#include "MetaBrushRegeneration.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"

namespace {

constexpr int32_t kSymbolArtReplaced = 3;

// Every plug-in art of the document, hidden and locked art included.
const AIMatchingArtSpec kEveryPluginArt[] = {
    {kPluginArt, 0, 0},
    {kPluginArt, kArtSelected, kArtSelected},
    {kPluginArt, kArtLocked, kArtLocked},
    {kPluginArt, kArtHidden, kArtHidden},
};

[[nodiscard]] AIErr regenerateUsersOf(AISymbolHandle symbol) {
  AIArtHandle** list = nullptr;
  int32_t count = 0;
  AIErr err = sAIMatchingArt->GetMatchingArt(kEveryPluginArt, int16_t(std::size(kEveryPluginArt)), &list, &count);
  for (int32_t k = 0; !err && k < count; ++k) {
    AIPluginGroupHandle entry = nullptr;
    err = sAIPluginGroup->GetPluginArtPluginGroup((*list)[k], &entry);
    // An error also takes this continue, and the loop's own test then ends the search.
    if (err || entry != g->pgHandles[kPGSymbolPath]) continue;
    g->first_f = 1;
    err = updateMetaBrush((*list)[k], symbol);
  }
  // The host's list is given back after a failure too, and an earlier error takes precedence over
  // one from the disposal.
  if (AIErr disposed = list ? sAIBlockAlloc->DisposeBlock(list) : kNoErr; !err) err = disposed;
  return err;
}

}  // namespace

AIErr goNotify_Mbr(AIPluginGroupMessage*) { return kNoErr; }

AIErr goUpdate_Mbr(AIPluginGroupMessage* message) {
  int32_t selected = 0;
  if (AIErr err = sAIArt->GetArtUserAttr(message->art, kArtSelected, &selected)) return err;
  // An unselected object is answered with success and not rebuilt.
  if (!(selected & kArtSelected)) return kNoErr;
  g->first_f = 1;
  return updateMetaBrush(message->art, nullptr);
}

AIErr checkAIDocumentSymbol(AISymbolSetChangeNotifierData* data) {
  if (!data || data->count <= 0 || !data->changes || data->changes[0] != kSymbolArtReplaced) return kNoErr;
  AIErr first = kNoErr;
  for (int32_t i = 0; i < data->count; ++i) {
    // The current effect index is borrowed for the regeneration and put back after each symbol,
    // failed or not. One symbol's failure does not keep the next from being handled.
    const int16_t saved = g->pgObjectIndex;
    g->pgObjectIndex = kPGSymbolPath;
    if (AIErr err = regenerateUsersOf(data->symbols[i]); err && !first) first = err;
    g->pgObjectIndex = saved;
  }
  // Nobody reads a notification's answer: the person is told here.
  if (first) qvr::report_error(first);
  return kNoErr;
}
