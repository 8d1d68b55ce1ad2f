#include "RecordingOwners.h"

#include "AIErrors.h"
#include "core/KALDORIX4Plugin.h"
#include "core/LiveObjects.h"
#include "core/PGCtrlr.h"
#include "core/ToolCtrlr.h"
#include "symbolpath/MetaBrushPGHandlers.h"
#include "threed/_3DPGRotateTool.h"
#include "threed/_3DPathPGHandlers.h"
#include "threed/_3DTransPGCtrlr.h"

OwnerStandIns& standIns() {
  static OwnerStandIns instance;
  return instance;
}

// The call is logged before its script runs, so calls made from within a script come later in the
// list. Without globals the index is logged as kPGNone.
AIErr recordCall(const std::string& owner, const void* message) {
  OwnerStandIns& s = standIns();
  s.calls.push_back({owner, g ? g->pgObjectIndex : static_cast<int16_t>(kPGNone), message});
  auto script = s.scripts.find(owner);
  return script == s.scripts.end() ? kNoErr : script->second();
}

namespace {

[[nodiscard]] AIErr reached(const std::string& owner, const void* message = nullptr) {
  return recordCall(owner, message);
}

}  // namespace

#define STAND_IN(name, Message) \
  AIErr name(Message* message) { return reached(#name, message); }

STAND_IN(goNotify_Mbr, AIPluginGroupMessage)
STAND_IN(goUpdate_Mbr, AIPluginGroupMessage)
STAND_IN(goNotify_3DT, AIPluginGroupMessage)
STAND_IN(goUpdate_3DT, AIPluginGroupMessage)
STAND_IN(checkAIDocumentSymbol, AISymbolSetChangeNotifierData)


STAND_IN(_3DPGRotateTool_mDown, AIToolMessage)
STAND_IN(_3DPGRotateTool_mDrag, AIToolMessage)
STAND_IN(_3DPGRotateTool_mUp, AIToolMessage)
void _3DPGRotateTool_end() {}

AIErr KALDORIX4Plugin::Draw3DPGAnnotator(AIAnnotatorMessage* message) { return reached("Draw3DPGAnnotator", message); }
void _3DTransPGCtrlr::resetRotateToolButtonOnThePanel() {
  ignoreError(reached("resetRotateToolButtonOnThePanel"), DropReason::nobodyToAnswer);
}

AIErr getPGEntry(bool convert, AIPluginGroupHandle* entry) {
  // A script's error is dropped here; only selectedClass shapes the answer.
  ignoreError(reached(convert ? "getPGEntry(convert)" : "getPGEntry"), DropReason::nobodyToAnswer);
  *entry = standIns().selectedClass;
  return kNoErr;
}
AIErr convertKALDORIX4to5LiveObject(AIArtHandle object, AIPluginGroupHandle* entry, LiveObjectConversion* outcome) {
  ignoreError(reached("convertKALDORIX4to5LiveObject", object), DropReason::nobodyToAnswer);
  // For an outcome other than kConverted, the caller's entry stays untouched, while outcome is
  // still written.
  if (standIns().conversion == kConverted) *entry = standIns().convertedClass;
  *outcome = static_cast<LiveObjectConversion>(standIns().conversion);
  return kNoErr;
}
