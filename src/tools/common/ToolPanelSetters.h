// The setters behind the controls that the Warp, Wave, Lens, Craft and Broom
// panels share: the row of transform buttons and the trace block.
#pragma once
#include <string>

#include "ToolRecordLimits.h"
#include "ToolSetters.h"

class ToolPanelSetters {
 public:
  virtual void set_transform(short kind) = 0;
  // On shows the trace caution first.
  virtual void set_trace_f(unsigned char on) = 0;
  virtual void set_traceKind(short kind) = 0;
  // Typed length text; out is the kept distance as ruler text.
  virtual void set_traceLeave(const std::string& text, int precision, std::string& out) = 0;
  // Held to 1..4000 in place.
  virtual void set_traceStep(long& steps) = 0;

 protected:
  ~ToolPanelSetters() = default;
};

// The shared setters for a controller whose record() has the shared fields.
template <class Ctrlr>
class RecordPanelSetters : public ToolPanelSetters {
 public:
  void set_transform(short kind) override { fields().transform = kind; }
  void set_trace_f(unsigned char on) override { setTraceSwitch(fields().trace_f, on); }
  void set_traceKind(short kind) override { fields().traceKind = kind; }
  void set_traceLeave(const std::string& text, int precision, std::string& out) override {
    setLength(fields().traceLeave, text, kTraceLeaveRange, precision, out);
  }
  void set_traceStep(long& steps) override {
    fields().traceStep = static_cast<AIReal>(heldCount(steps, kTraceStepRange));
  }

 protected:
  ~RecordPanelSetters() = default;

 private:
  auto& fields() { return static_cast<Ctrlr*>(this)->record(); }
};
