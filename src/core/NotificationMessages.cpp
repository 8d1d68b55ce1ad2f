// The notifications the plug-in registered for.
#include <cstring>

#include "AIErrors.h"
#include "KALDORIX4Plugin.h"
#include "MissingInstallation.h"
#include "Notifications.h"
#include "PGCtrlr.h"
#include "ToolCtrlr.h"
#include "framework/AppContext.h"
#include "symbolpath/MetaBrushPGHandlers.h"

AIErr KALDORIX4Plugin::Notify(AINotifierMessage* message) {
  // No exception may cross into the host, which called through a plain plug-in interface; it
  // becomes an error code here.
  try {
    return notify(message);
  } catch (...) {
    return kPluginStartupErr;
  }
}

AIErr KALDORIX4Plugin::notify(AINotifierMessage* message) {
  const AINotifierHandle notifier = message->notifier;
  // A null handle leaves first, since it would equal any notifier member that is null.
  if (!notifier || notifier == appStartedNotifier || notifier == colorModelNotifier) return kNoErr;
  if (notifier == rulerUnitNotifier || notifier == docChangedNotifier) {
    // The units are read before the panels are told, because length texts are formatted with
    // g->docRulerUnits.
    readRulerUnits();
    if (panelShown(toolCtrlr)) toolCtrlr->sendParamsToUI(kSendDocumentChanged);
    if (panelShown(pgCtrlr)) pgCtrlr->sendParamsToUI(kSendDocumentChanged);
    return kNoErr;
  }
  if (notifier == g->selectionNotifier) return selectionChanged();
  if (notifier == docOpenedNotifier) {
    readRulerUnits();
    // The user has already seen the alert by now; its kCanceledErr is answered as
    // kPluginStartupErr.
    return checkMissingInstallation() ? kPluginStartupErr : kNoErr;
  }
  if (notifier == docClosedNotifier)
    return panelShown(pgCtrlr) ? pgCtrlr->updatePGUIItems(g->currentPGIndex, false) : kNoErr;
  if (notifier == symbolSetNotifier) {
    ignoreError(checkAIDocumentSymbol(static_cast<AISymbolSetChangeNotifierData*>(message->notifyData)),
                DropReason::ignoredByDesign);
    return kNoErr;
  }
  if (notifier == appShutdownNotifier) return applicationShutdown();
  // The data is tested for null before strcmp reads it, and compared by its characters, not its
  // address.
  if (notifier == internalNotifier && message->notifyData &&
      std::strcmp(static_cast<const char*>(message->notifyData), kToolSendData) == 0 && panelShown(toolCtrlr))
    toolCtrlr->sendParamsToUI(kSendToolDrag);
  return kNoErr;
}

// While a tool drag shows its label the panel is left alone. A refresh that
// fails answers its own code.
AIErr KALDORIX4Plugin::selectionChanged() {
  if (!pgCtrlr) return kNoErr;
  unsigned char shown = 0;
  if (AIErr err = pgCtrlr->IsShownPanel(shown)) return err;
  if (!shown) return kNoErr;
  AIDocumentHandle document = nullptr;
  AIErr err = sAIDocument->GetDocument(&document);
  // Having no document is an ordinary state and leaves the panel as it is; other failures are
  // answered as kPluginStartupErr.
  if (err == kNoDocumentErr) return kNoErr;
  if (err) return kPluginStartupErr;
  if (g->currentPGIndex != kPGNone && !g->annotatorActive_f) {
    // The scan sets this index only when it meets an object of the effect; set here, it follows
    // the panel for any selection.
    g->pgObjectIndex = g->currentPGIndex;
    return pgCtrlr->updatePGUIItems(g->currentPGIndex, false);
  }
  return kNoErr;
}

void KALDORIX4Plugin::readRulerUnits() {
  ai::AppContext context(fPluginRef);
  int16_t units = 0;
  // A failed query stores 0 rather than the units of the document read before.
  if (sAIDocument->GetDocumentRulerUnits(&units)) units = 0;
  g->docRulerUnits = units;
}

AIErr notifyForSendDataToFlashUI() {
  // The text comes back to notify() through the host as notifyData, where it triggers
  // kSendToolDrag if the tool panel is shown.
  return sAINotifier->Notify(kInternalNotifierType, const_cast<char*>(kToolSendData));
}

void getCurrentDocColorModel(short* model) {
  ai::AppContext context(gPlugin->GetPluginRef());
  if (sAIDocument->GetDocumentColorModel(model)) *model = -1;
}
