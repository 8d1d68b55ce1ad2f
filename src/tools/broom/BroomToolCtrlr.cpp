/*
 * Joins the Broom's panel to its record: construction sets up the record and then the panel, and
 * the setters write what the user enters straight into that record.
 */
#include "BroomToolCtrlr.h"

#include <memory>

#include "core/KALDORIX4Globals.h"
#include "tools/common/ToolPanel.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolSetters.h"
#include "ui/KALDORIX5_BroomToolViewController.h"
#include "ui/PluginBundle.h"

namespace {

constexpr ToolRecordKind kRecord = {"BroomToolParams", kPresetFileBroomTool, setupDefaultParms_BroomTool};

}  // namespace

// record_ is a member, so it is built before the body starts the panel.
BroomToolCtrlr::BroomToolCtrlr(void** entry) : record_(kRecord, gBmTpp, entry, params) {
  startToolPanel(*this, std::make_unique<KALDORIX5_BroomToolViewController>(pluginBundle()));
}

// The view goes before the record is saved and freed.
BroomToolCtrlr::~BroomToolCtrlr() { endPanel(); }

void BroomToolCtrlr::set_resist(short resist) { record_->resist = resist; }

void BroomToolCtrlr::set_radius(const std::string& text, int precision, std::string& out) {
  setLength(record_->radius, text, kBrushRadiusRange, precision, out);
}

void BroomToolCtrlr::set_group_f(unsigned char on) { record_->group_f = on; }

// Formatted from the record at each call, so the label follows a changed radius.
AIErr BroomToolCtrlr::getCurrentValuesInfo(ai::UnicodeString& text) {
  text = ai::UnicodeString(annotatedLength(record_->radius).c_str());
  return kNoErr;
}
