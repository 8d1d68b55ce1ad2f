/*
 * Shows a tool cursor by number, from one of two sources chosen by the build profile.
 */
#include "Cursors.h"

#include "AIErrors.h"
#include "BuildProfile.h"
#include "KALDORIX4Globals.h"
#include "cs6/QVRCursor.h"

AIErr setCursor_qvr(int cursorID) {
  if (buildProfile().makesOwnCursors) return setCursorFromResources(cursorID);
  // Without a cursor manager the cursor is left as it is and the call still answers success.
  if (g->cursorManager) return sAICursor->SetCursor(cursorID, g->cursorManager);
  return kNoErr;
}
