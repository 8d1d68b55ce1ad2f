/*
 * Chooses the seed by the global working record's switch, not the passed record's own.
 */
#include "TilingObjectData.h"

#include "TilingPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "core/Seeds.h"

void completeTilingObjectData(void* record) {
  auto& r = *static_cast<TilingPGParams*>(record);
  r.seed = gTilGpp->reProRandom_f ? gTilGpp->seed : getRndSeedByTickCount();
}
