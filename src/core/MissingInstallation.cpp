/*
 * Tests presetsEnabled on every call, so the alert returns at each refused entry point.
 */
#include "MissingInstallation.h"

#include "AIErrors.h"
#include "KALDORIX4Globals.h"
#include "framework/Suites.h"

AIErr checkMissingInstallation() {
  if (g->presetsEnabled) return kNoErr;
  ignoreError(sAIUser->ErrorAlert(kMissingFilesMessage), DropReason::alertCannotReport);
  return kCanceledErr;
}
