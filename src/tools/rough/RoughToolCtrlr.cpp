/*
 * Ties the tool's record to its panel for as long as the controller lives. Construction makes the
 * record and then starts the panel, the setters write the panel's values into the record, and
 * destruction ends the panel first. The drag code reads its settings through gRhTpp, the pointer
 * handed to the record here.
 */
#include "RoughToolCtrlr.h"

#include <memory>

#include "core/KALDORIX4Globals.h"
#include "tools/common/ToolPanel.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolSetters.h"
#include "ui/KALDORIX5_RoughToolViewController.h"
#include "ui/PluginBundle.h"

namespace {

constexpr ToolRecordKind kRecord = {"RoughToolParams", kPresetFileRoughTool, setupDefaultParms_RoughTool};

}  // namespace

// The record is built in the initializer list, so it exists before the panel starts in the body.
RoughToolCtrlr::RoughToolCtrlr(void** entry) : record_(kRecord, gRhTpp, entry, params) {
  startToolPanel(*this, std::make_unique<KALDORIX5_RoughToolViewController>(pluginBundle()));
}

// The view goes before the record is saved and freed.
RoughToolCtrlr::~RoughToolCtrlr() { endPanel(); }

void RoughToolCtrlr::set_roughStyle(short style) { record_->roughStyle = style; }

void RoughToolCtrlr::set_radius(const std::string& text, int precision, std::string& out) {
  setLength(record_->radius, text, kBrushRadiusRange, precision, out);
}

void RoughToolCtrlr::set_trace_f(unsigned char on) { setTraceSwitch(record_->trace_f, on); }

void RoughToolCtrlr::set_traceKind(short kind) { record_->traceKind = kind; }

void RoughToolCtrlr::set_traceStep(long& steps) {
  // heldCount works on the caller's steps, so the panel gets back the number that was stored.
  record_->traceStep = static_cast<AIReal>(heldCount(steps, kTraceStepRange));
}

void RoughToolCtrlr::set_traceChangeRndSeed_f(unsigned char on) { record_->traceChangeRndSeed_f = on; }

AIErr RoughToolCtrlr::getCurrentValuesInfo(ai::UnicodeString& text) {
  text = ai::UnicodeString(annotatedLength(record_->radius).c_str());
  return kNoErr;
}
