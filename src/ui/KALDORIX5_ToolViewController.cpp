/*
 * Connects a tool panel to its controller's host panel and opens help for the current tool.
 */
#include "KALDORIX5_ToolViewController.h"

#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"

namespace {

// The help row of the index page.
constexpr int32_t kIndexHelpRow = 0;

}  // namespace

void KALDORIX5_ToolViewController::awakeFromNib() {
  if (fTool_) setThePanel(fTool_->panel);
}

void KALDORIX5_ToolViewController::helpBtnAction(appkit::Object*) {
  killFocus();
  int16_t tool = g->currentToolIndex;
  // An index outside 0 to kToolSlotCount - 1 selects row 0 and never reaches the table.
  g->helpTitleIndex = tool >= 0 && tool < kToolSlotCount ? toolHelpIndex[tool] : kIndexHelpRow;
  qvr::report_error(gPlugin->ShowHelpPanel(false));
}
