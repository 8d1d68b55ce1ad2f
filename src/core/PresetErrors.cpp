#include "PresetErrors.h"

#include "ErrorReport.h"

void reportPresetFileError(AIErr err) {
  if (err != kCancelledByUserErr) qvr::report_error(err, kPresetFileErrorMessage);
}
