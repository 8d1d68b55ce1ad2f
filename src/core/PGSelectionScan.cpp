// The live-effect panel's look at the selection: which of Apply, Release and
// Expand are usable, and the parameters of a selected live object of the
// panel's effect. As everywhere in the plug-in, the walk starts at the
// selection list's second entry.
#include "AIMatchingArt.h"
#include "AIPathStyle.h"
#include "KALDORIX4Globals.h"
#include "KALDORIX4Plugin.h"
#include "PGCtrlr.h"
#include "SelectedArtList.h"
#include "framework/AppContext.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_PGViewController.h"

namespace {

// A path the effects can take: not a clipping mask.
[[nodiscard]] AIErr isPlainPath(AIArtHandle path, bool& plain) {
  AIPathStyle style = {};
  if (AIErr err = sAIPathStyle->GetPathStyle(path, &style)) return err;
  plain = !style.clip;
  return kNoErr;
}

// The first path down the compound path's first children, if any.
[[nodiscard]] AIErr firstPathOf(AIArtHandle compound, AIArtHandle& path) {
  path = nullptr;
  for (AIArtHandle child = compound;;) {
    if (AIErr err = sAIArt->GetArtFirstChild(child, &child)) return err;
    if (!child) return kNoErr;
    int16_t type = 0;
    if (AIErr err = sAIArt->GetArtType(child, &type)) return err;
    if (type == kPathArt) {
      path = child;
      return kNoErr;
    }
  }
}

}  // namespace

AIErr PGCtrlr::updatePGUIItems(short pgIndex, unsigned char forced) {
  buttonState = {};
  ai::AppContext context(gPlugin->GetPluginRef());
  // Only an effect of the table has a class to look for.
  const AIPluginGroupHandle effectClass = pgIndex >= 0 && pgIndex < kPGCount ? g->pgHandles[pgIndex] : nullptr;
  bool found = false;
  AIErr err = kNoErr;
  SelectedArtList list;
  // Without a document nothing is selected.
  if ((err = list.fetch()) == kNoDocumentErr) err = kNoErr;
  if (!err) {
    AIArtHandle lastContainer = nullptr;
    for (int32_t k = 1; k < list.count && !err; ++k) {
      AIArtHandle art = (*list.handles)[k];
      AIArtHandle parent = nullptr;
      int16_t type = kUnknownArt;
      if ((err = sAIArt->GetArtParent(art, &parent)) || parent == lastContainer) continue;
      if ((err = sAIArt->GetArtType(art, &type))) continue;
      bool plain = false;
      switch (type) {
        case kPathArt:
          err = isPlainPath(art, plain);
          if (plain) buttonState.apply_f = 1;
          break;
        case kCompoundPathArt: {
          AIArtHandle path = nullptr;
          if (!(err = firstPathOf(art, path)) && path && !(err = isPlainPath(path, plain)) && plain)
            buttonState.apply_f = 1;
          lastContainer = art;
          break;
        }
        case kPluginArt: {
          AIPluginGroupHandle entry = nullptr;
          if ((err = sAIPluginGroup->GetPluginArtPluginGroup(art, &entry)) || !entry || entry != effectClass) break;
          g->pgObjectIndex = pgIndex;
          if ((err = parmsFromPGArt(art))) break;
          buttonState = {1, 1, 1};
          found = true;
          break;
        }
        case kTextFrameArt:
          buttonState.apply_f = 1;
          break;
        default:
          break;
      }
    }
  }
  if (auto* view = dynamic_cast<KALDORIX5_PGViewController*>(viewController)) {
    if (forced || found) view->sendParameters(forced ? kSendFirstShow | kSendSelectedObject : kSendSelectedObject);
    view->sendSelectedStatus(&buttonState);
  }
  return err;
}
