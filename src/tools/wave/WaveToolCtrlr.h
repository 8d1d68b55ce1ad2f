// The Wave tool's controller, alive while the tool is selected: it owns the
// tool's record and panel and holds every value the panel sends to the
// record's range.
#pragma once
#include <string>

#include "WaveToolParams.h"
#include "core/ToolCtrlr.h"
#include "tools/common/ToolPanelSetters.h"
#include "tools/common/ToolRecord.h"

class WaveToolCtrlr : public ToolCtrlr, public RecordPanelSetters<WaveToolCtrlr> {
 public:
  // entry is the tool's slot of the globals' toolParams.
  explicit WaveToolCtrlr(void** entry);
  ~WaveToolCtrlr() override;

  // Held to 0.1..4000.
  void set_cycle(double* cycle);

  WaveToolParams& record() const { return *record_; }

 private:
  ToolRecord<WaveToolParams> record_;
};
