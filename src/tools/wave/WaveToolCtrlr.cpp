/*
 * Connects the Wave tool's record with its panel: the constructor builds the record holder on
 * gWvTpp and the tool's slot and then opens the panel, and a cycle from the panel is brought into
 * range before it is stored.
 */
#include "WaveToolCtrlr.h"

#include <memory>

#include "core/KALDORIX4Globals.h"
#include "tools/common/ToolPanel.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolSetters.h"
#include "ui/KALDORIX5_WaveToolViewController.h"
#include "ui/PluginBundle.h"

namespace {

constexpr ToolRecordKind kRecord = {"WaveToolParams", kPresetFileWaveTool, setupDefaultParms_WaveTool};

}  // namespace

WaveToolCtrlr::WaveToolCtrlr(void** entry) : record_(kRecord, gWvTpp, entry, params) {
  startToolPanel(*this, std::make_unique<KALDORIX5_WaveToolViewController>(pluginBundle()));
}

// The view goes before the record is saved and freed.
WaveToolCtrlr::~WaveToolCtrlr() { endPanel(); }

void WaveToolCtrlr::set_cycle(double* cycle) {
  record_->cycle = static_cast<AIReal>(heldValue(*cycle, kWaveCycleRange));
}
