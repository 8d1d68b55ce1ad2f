#include "PresetErrors.h"

#include "framework/Suites.h"

void reportPresetFileError(AIErr err) {
  if (err == kNoErr || err == kCanceledErr || err == kCancelledByUserErr || !sAIUser) return;
  sAIUser->MessageAlert(kPresetFileErrorMessage);
}
