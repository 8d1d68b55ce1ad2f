/*
 * Ties the tool's record to its panel: the constructor's initialiser sets up the record before its
 * body starts the panel, and the setters write the panel's values into that record.
 */
#include "WarpToolCtrlr.h"

#include <memory>

#include "core/KALDORIX4Globals.h"
#include "tools/common/ToolPanel.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolSetters.h"
#include "ui/KALDORIX5_WarpToolViewController.h"
#include "ui/PluginBundle.h"

namespace {

constexpr ToolRecordKind kRecord = {"WarpToolParams", kPresetFileWarpTool, setupDefaultParms_WarpTool};

}  // namespace

WarpToolCtrlr::WarpToolCtrlr(void** entry) : record_(kRecord, gWpTpp, entry, params) {
  startToolPanel(*this, std::make_unique<KALDORIX5_WarpToolViewController>(pluginBundle()));
}

// The view goes before the record is saved and freed.
WarpToolCtrlr::~WarpToolCtrlr() { endPanel(); }

// The range is in fractions, 0..40, while the panel speaks in percent, 0..4000.
void WarpToolCtrlr::set_marginRatio(double* percent) {
  record_->marginRatio = static_cast<AIReal>(heldPercent(*percent, kMarginRatioRange));
}

void WarpToolCtrlr::set_perspective_f(unsigned char on) { record_->perspective_f = on; }
