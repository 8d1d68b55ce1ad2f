/*
 * Chooses which text accompanies a preset error code on its way to the report.
 */
#include "PresetErrors.h"

#include "ErrorReport.h"

void reportPresetFileError(AIErr err) {
  // Only a cancel stops here; 0 is passed on too.
  if (err != kCancelledByUserErr) qvr::report_error(err, kPresetFileErrorMessage);
}

void reportPresetError(AIErr err, const std::string& why) {
  if (why.empty())
    qvr::report_error(err);
  else
    qvr::report_error(err, why.c_str());
}
