/*
 * Joins the Craft panel to the tool's record while the tool is selected. The record is a member,
 * so it exists before the constructor's body starts the panel that works on it; the destructor
 * ends the panel before members are destroyed. Changes go straight into the record.
 */
#include "CraftToolCtrlr.h"

#include <memory>

#include "core/KALDORIX4Globals.h"
#include "tools/common/ToolPanel.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolSetters.h"
#include "ui/KALDORIX5_CraftToolViewController.h"
#include "ui/PluginBundle.h"

namespace {

// The defaults function named here takes an untyped record and casts it to CraftToolParams, so it
// must stay paired with that type.
constexpr ToolRecordKind kRecord = {"CraftToolParams", kPresetFileCraftTool, setupDefaultParms_CraftTool};

}  // namespace

CraftToolCtrlr::CraftToolCtrlr(void** entry) : record_(kRecord, gCfTpp, entry, params) {
  startToolPanel(*this, std::make_unique<KALDORIX5_CraftToolViewController>(pluginBundle()));
}

// The view goes before the record is saved and freed.
CraftToolCtrlr::~CraftToolCtrlr() { endPanel(); }

void CraftToolCtrlr::set_resist(short resist) { record_->resist = resist; }

void CraftToolCtrlr::set_radius(const std::string& text, int precision, std::string& out) {
  setLength(record_->radius, text, kBrushRadiusRange, precision, out);
}

AIErr CraftToolCtrlr::getCurrentValuesInfo(ai::UnicodeString& text) {
  text = ai::UnicodeString(annotatedLength(record_->radius).c_str());
  return kNoErr;
}
