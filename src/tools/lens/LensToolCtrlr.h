// The Lens tool's controller, alive while the tool is selected: it owns the
// tool's record and panel and holds every value the panel sends to the record's range.
#pragma once
#include <string>

#include "LensToolParams.h"
#include "core/ToolCtrlr.h"
#include "tools/common/ToolPanelSetters.h"
#include "tools/common/ToolRecord.h"

class LensToolCtrlr : public ToolCtrlr, public RecordPanelSetters<LensToolCtrlr> {
 public:
  // entry is the tool's slot of the globals' toolParams.
  explicit LensToolCtrlr(void** entry);
  ~LensToolCtrlr() override;

  // Percents: fish-eye -100..100, lupe 100..40000, optical 0..100.
  void set_fishEyeAmount(double* percent);
  void set_lupeAmount(double* percent);
  // Degrees, held to -36000..36000; kept in radians.
  void set_twirlAmount(double* degrees);
  void set_twirlCycle(long& cycles);
  void set_opticalAmountH(double* percent);
  void set_opticalAmountV(double* percent);
  // Typed lengths, held to 1..40000 points.
  void set_areaSizeH(const std::string& text, int precision, std::string& out);
  void set_areaSizeV(const std::string& text, int precision, std::string& out);
  void set_group_f(unsigned char on);

  // The area's width and height, for the label beside an Option-drag.
  [[nodiscard]] AIErr getCurrentValuesInfo(ai::UnicodeString& text) override;

  LensToolParams& record() const { return *record_; }

 private:
  ToolRecord<LensToolParams> record_;
};
