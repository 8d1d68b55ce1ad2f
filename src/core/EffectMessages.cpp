// The Fractalize filter and the four live effects, handed to their effect
// controllers. Before the application has started there is no controller and a
// message does nothing.
#include <algorithm>

#include "AIErrors.h"
#include "ErrorReport.h"
#include "KALDORIX4Plugin.h"
#include "MissingInstallation.h"
#include "effects/EffectCtrlr.h"

namespace {

// The null test comes first because the stored handle is null until it is set, and a null handle
// in the message would otherwise match it.
EffectCtrlr* filterController(AIFilterHandle filter) {
  return filter && filter == g->filterHandle ? gPlugin->effectCtrlrs[kEffectFractalize] : nullptr;
}

EffectCtrlr* liveEffectController(AILiveEffectHandle effect) {
  if (!effect) return nullptr;
  // A handle's position in liveEffectHandles is also the position of its controller in
  // effectCtrlrs, so both arrays must keep the same order.
  for (int k = 0; k < kEffectCount; ++k)
    if (effect == g->liveEffectHandles[k]) return gPlugin->effectCtrlrs[k];
  return nullptr;
}

// The user sees what went wrong in a run.
[[nodiscard]] AIErr reported(AIErr err) {
  // Success and a cancelled run pass through without an alert, since report_error skips both
  // codes.
  qvr::report_error(err);
  return err;
}

}  // namespace

AIErr KALDORIX4Plugin::GetFilterParameters(AIFilterMessage* message) {
  // An incomplete installation ends the message here, before any controller is looked up. GoFilter
  // and GoLiveEffect do not ask.
  if (AIErr err = checkMissingInstallation()) return err;
  EffectCtrlr* controller = filterController(message->filter);
  return controller ? controller->getFilterParameters(message) : kNoErr;
}

AIErr KALDORIX4Plugin::GoFilter(AIFilterMessage* message) {
  EffectCtrlr* controller = filterController(message->filter);
  return controller ? reported(controller->goFilter(message)) : kNoErr;
}

AIErr KALDORIX4Plugin::EditLiveEffectParameters(AILiveEffectEditParamMessage* message) {
  if (AIErr err = checkMissingInstallation()) return err;
  EffectCtrlr* controller = liveEffectController(message->effect);
  return controller ? controller->getEffectParameters(message) : kNoErr;
}

AIErr KALDORIX4Plugin::GoLiveEffect(AILiveEffectGoMessage* message) {
  EffectCtrlr* controller = liveEffectController(message->effect);
  // The error goes back to the host on each call, even when its alert is held back as a repeat.
  return controller ? reportedOncePerAction(controller->goLiveEffect(message)) : kNoErr;
}

AIErr KALDORIX4Plugin::reportedOncePerAction(AIErr err) {
  showOncePerAction(err);
  return err;
}

// A code alerts only if runErrorsShown_ does not hold it yet: -108, 271, -108 gives two alerts.
// The code is stored before the alert opens, so a repeat arriving meanwhile already counts as
// shown.
void KALDORIX4Plugin::showOncePerAction(AIErr err) {
  if (!err || std::find(runErrorsShown_.begin(), runErrorsShown_.end(), err) != runErrorsShown_.end()) return;
  runErrorsShown_.push_back(err);
  qvr::report_error(err);
}

AIErr KALDORIX4Plugin::LiveEffectInterpolate(AILiveEffectInterpParamMessage* message) {
  EffectCtrlr* controller = liveEffectController(message->effect);
  return controller ? controller->liveEffectInterpolate(message) : kNoErr;
}
