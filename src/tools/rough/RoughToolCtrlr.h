// The Roughening tool's controller, alive while the tool is selected: it owns
// the tool's record and panel and holds every value the panel sends to the
// record's range.
#pragma once
#include <string>

#include "RoughToolParams.h"
#include "core/ToolCtrlr.h"
#include "tools/common/ToolRecord.h"

class RoughToolCtrlr : public ToolCtrlr {
 public:
  // entry is the tool's slot of the globals' toolParams.
  explicit RoughToolCtrlr(void** entry);
  ~RoughToolCtrlr() override;

  void set_roughStyle(short style);
  // Typed length, held to 1..40000 points.
  void set_radius(const std::string& text, int precision, std::string& out);
  // On shows the trace caution first.
  void set_trace_f(unsigned char on);
  void set_traceKind(short kind);
  // Held to 1..4000 in place.
  void set_traceStep(long& steps);
  void set_traceChangeRndSeed_f(unsigned char on);

  // The radius, for the label beside an Option-drag.
  [[nodiscard]] AIErr getCurrentValuesInfo(ai::UnicodeString& text) override;

  RoughToolParams& record() const { return *record_; }

 private:
  ToolRecord<RoughToolParams> record_;
};
