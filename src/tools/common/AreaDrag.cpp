/*
 * Housekeeping around an area tool's drag step: the earlier feedback goes, the cursor is shown and
 * a resized area is reported, all by way of the shared state in g.
 */
#include "AreaDrag.h"

#include "AIUndo.h"
#include "AreaOval.h"
#include "core/Cursors.h"
#include "core/KALDORIX4Globals.h"
#include "core/Notifications.h"
#include "framework/Suites.h"

AIErr clearPreviousStep() {
  if (g->first_f) return disposeAreaOval(&g->feedbackArt);
  // The undo takes the oval away.
  g->feedbackArt = nullptr;
  return sAIUndo->UndoChanges();
}

AIErr referencePoint(AIArtHandle art, AIRealPoint* centre) {
  AIRealRect b;
  if (AIErr err = sAIArt->GetArtBounds(art, &b)) return err;
  *centre = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  return kNoErr;
}

void showCursor(int16_t cursor) {
  g->cursorID = cursor;
  ignoreError(setCursor_qvr(cursor), DropReason::optional);
}

void seedRoughRandom(int64_t seed) { sAIRandom->SetRndSeed(static_cast<int32_t>(static_cast<uint32_t>(seed))); }

// The flag is cleared whether or not the notice succeeds, so one resize is reported at most once.
void reportResizedArea() {
  if (!g->optionDrag_f) return;
  ignoreError(notifyForSendDataToFlashUI(), DropReason::optional);
  g->optionDrag_f = 0;
}
