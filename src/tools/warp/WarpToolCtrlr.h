// The Warp tool's controller, alive while the tool is selected: it owns the
// tool's record and panel and holds every value the panel sends to the
// record's range.
#pragma once
#include <string>

#include "WarpToolParams.h"
#include "core/ToolCtrlr.h"
#include "tools/common/ToolPanelSetters.h"
#include "tools/common/ToolRecord.h"

class WarpToolCtrlr : public ToolCtrlr, public RecordPanelSetters<WarpToolCtrlr> {
 public:
  // entry is the tool's slot of the globals' toolParams.
  explicit WarpToolCtrlr(void** entry);
  ~WarpToolCtrlr() override;

  // Percent, held to 0..4000.
  void set_marginRatio(double* percent);
  void set_perspective_f(unsigned char on);

  WarpToolParams& record() const { return *record_; }

 private:
  ToolRecord<WarpToolParams> record_;
};
