#include "MissingInstallation.h"

#include "AIErrors.h"
#include "KALDORIX4Globals.h"
#include "framework/Suites.h"

AIErr checkMissingInstallation() {
  if (g->presetsEnabled) return kNoErr;
  sAIUser->ErrorAlert(
      "Unable to find a part of necessary files for KALDORIX 5. Please refer the manual and re-install the plug-in.");
  return kCanceledErr;
}
