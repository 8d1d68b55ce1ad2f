// The Craft tool's controller, alive while the tool is selected: it owns the
// tool's record and panel and holds every value the panel sends to the record's range.
#pragma once
#include <string>

#include "CraftToolParams.h"
#include "core/ToolCtrlr.h"
#include "tools/common/ToolPanelSetters.h"
#include "tools/common/ToolRecord.h"

class CraftToolCtrlr : public ToolCtrlr, public RecordPanelSetters<CraftToolCtrlr> {
 public:
  // entry is the tool's slot of the globals' toolParams.
  explicit CraftToolCtrlr(void** entry);
  ~CraftToolCtrlr() override;

  void set_resist(short resist);
  // Typed length, held to 1..40000 points.
  void set_radius(const std::string& text, int precision, std::string& out);

  // The radius, for the label beside an Option-drag.
  [[nodiscard]] AIErr getCurrentValuesInfo(ai::UnicodeString& text) override;

  CraftToolParams& record() const { return *record_; }

 private:
  ToolRecord<CraftToolParams> record_;
};
