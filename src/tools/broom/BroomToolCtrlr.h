// The Broom tool's controller, alive while the tool is selected: it owns the
// tool's record and panel and holds every value the panel sends to the record's range.
#pragma once
#include <string>

#include "BroomToolParams.h"
#include "core/ToolCtrlr.h"
#include "tools/common/ToolPanelSetters.h"
#include "tools/common/ToolRecord.h"

class BroomToolCtrlr : public ToolCtrlr, public RecordPanelSetters<BroomToolCtrlr> {
 public:
  // entry is the tool's slot of the globals' toolParams.
  explicit BroomToolCtrlr(void** entry);
  ~BroomToolCtrlr() override;

  void set_resist(short resist);
  // Typed length, held to 1..40000 points.
  void set_radius(const std::string& text, int precision, std::string& out);
  void set_group_f(unsigned char on);

  // The radius, for the label beside an Option-drag.
  [[nodiscard]] AIErr getCurrentValuesInfo(ai::UnicodeString& text) override;

  BroomToolParams& record() const { return *record_; }

 private:
  ToolRecord<BroomToolParams> record_;
};
