// Which controller the shared panels show: at most one live-effect, one tool
// and one help controller; choosing another effect or tool replaces the
// controller (and with it its view) in the same panel.
#include "AIErrors.h"
#include "ControllerMakers.h"
#include "ErrorReport.h"
#include "HelpCtrlr.h"
#include "KALDORIX4Plugin.h"
#include "PGCtrlr.h"
#include "ToolCtrlr.h"
#include "framework/AppContext.h"
#include "framework/Suites.h"

namespace {

// Hides a shown panel, shows a hidden one.
[[nodiscard]] AIErr flipVisibility(AIPanelRef panel) {
  AIBoolean shown = false;
  if (AIErr err = sAIPanel->IsShown(panel, &shown)) return err;
  return sAIPanel->Show(panel, !shown);
}

// The last slots of the first two toolsets.
bool emptyToolSlot(short toolIndex) { return toolIndex == kToolLens + 1 || toolIndex == kToolBroom + 1; }

// The slot of a distortion tool's record in the globals' toolParams.
int toolParamsSlot(short toolIndex) { return toolIndex < kToolCraft ? toolIndex : toolIndex - 1; }

}  // namespace

AIErr KALDORIX4Plugin::ShowPGPanel(short pgTitleIndex, bool toggle) {
  if (g->selectingTool_f) return kNoErr;
  if (panelShown(pgCtrlr)) {
    if (pgTitleIndex == g->currentPGIndex) {
      // Shown here: the menu that toggles the panel has nobody to tell.
      if (toggle) {
        qvr::report_error(flipVisibility(pgCtrlr->panel));
        return kNoErr;
      }
      qvr::report_error(pgCtrlr->showPanel(1));
    } else {
      qvr::report_error(pgCtrlr->showPanel(0));
      deletePGCtrlr();
      g->currentPGIndex = pgTitleIndex;
      if (AIErr err = SwitchPGPanel(pgTitleIndex)) return err;
    }
  } else {
    if (pgCtrlr) {
      qvr::report_error(pgCtrlr->showPanel(0));
      deletePGCtrlr();
    }
    g->currentPGIndex = pgTitleIndex;
    if (AIErr err = StartPGPanel(pgTitleIndex)) return err;
  }
  return pgCtrlr ? pgCtrlr->updatePGUIItems(pgTitleIndex, 1) : kNotAvailableErr;
}

// Without a document the controller is made all the same.
AIErr KALDORIX4Plugin::SwitchPGPanel(short pgTitleIndex) {
  deletePGCtrlr();
  {
    ai::AppContext context(fPluginRef);
    AIDocumentHandle document = nullptr;
    const AIErr err = sAIDocument->GetDocument(&document);
    if (err && err != kNoDocumentErr) {
      qvr::report_error(err);
      return err;
    }
  }
  pgCtrlr = CreatePGCtrlr(pgTitleIndex);
  return kNoErr;
}

AIErr KALDORIX4Plugin::StartPGPanel(short pgTitleIndex) {
  if (AIErr err = SwitchPGPanel(pgTitleIndex)) return err;
  if (pgCtrlr) g->currentPGIndex = pgTitleIndex;
  return kNoErr;
}

PGCtrlr* KALDORIX4Plugin::CreatePGCtrlr(short pgTitleIndex) {
  const PGCtrlrMaker maker = pgCtrlrMaker(pgTitleIndex);
  return maker ? maker(g->pgParams[pgBlockIndex[pgTitleIndex]]) : nullptr;
}

AIErr KALDORIX4Plugin::ShowToolPanel(short toolIndex) {
  if (panelShown(toolCtrlr) && toolIndex == g->currentToolIndex) {
    toolCtrlr->enablePresetMenuItems_and_changeMinimaize(1);
    toolCtrlr->sendParamsToUI(kSendFirstShow);
    return kNoErr;
  }
  if (toolCtrlr) {
    qvr::report_error(toolCtrlr->showPanel(0));
    toolCtrlr->enablePresetMenuItems_and_changeMinimaize(0);
    deleteToolCtrlr();
  }
  g->currentToolIndex = toolIndex;
  toolCtrlr = CreateToolCtrlr(toolIndex);
  if (toolCtrlr) toolCtrlr->sendParamsToUI(kSendFirstShow);
  return kNoErr;
}

ToolCtrlr* KALDORIX4Plugin::CreateToolCtrlr(short toolIndex) {
  const ToolCtrlrMaker maker = toolCtrlrMaker(toolIndex);
  if (!maker || emptyToolSlot(toolIndex)) return nullptr;
  return maker(toolIndex == kTool3DRotate ? nullptr : &g->toolParams[toolParamsSlot(toolIndex)]);
}

AIErr KALDORIX4Plugin::ShowHelpPanel(bool toggle) {
  AIErr result = kNoErr;
  if (!helpCtrlr) {
    helpCtrlr = new HelpCtrlr(&g->helpParams);
  } else {
    unsigned char shown = 0;
    const AIErr err = helpCtrlr->IsShownPanel(shown);
    if (err || !shown) {
      qvr::report_error(helpCtrlr->showPanel(0));
      deleteHelpCtrlr();
      helpCtrlr = new HelpCtrlr(&g->helpParams);
      const AIErr shownErr = helpCtrlr->showPanel(1);
      result = err ? err : shownErr;
    } else if (toggle) {
      return flipVisibility(helpCtrlr->panel);
    } else {
      result = helpCtrlr->showPanel(1);
    }
  }
  helpCtrlr->set_titleIndex(static_cast<short>(g->helpTitleIndex));
  helpCtrlr->sendParamsToUI(kSendFirstShow);
  return result;
}
