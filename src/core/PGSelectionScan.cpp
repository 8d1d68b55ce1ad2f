#include "KALDORIX4Globals.h"
#include "KALDORIX4Plugin.h"
#include "PGCtrlr.h"
#include "framework/AppContext.h"
#include "ui/KALDORIX5_PGViewController.h"

AIErr PGCtrlr::updatePGUIItems(short, unsigned char forced) {
  buttonState = {};
  ai::AppContext context(gPlugin->GetPluginRef());
  auto* view = dynamic_cast<KALDORIX5_PGViewController*>(viewController);
  if (view && forced) view->sendParameters(kSendFirstShow | kSendSelectedObject);
  if (view) view->sendSelectedStatus(&buttonState);
  return kNoErr;
}
