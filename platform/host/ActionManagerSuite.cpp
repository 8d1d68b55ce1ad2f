#include "AIActionManager.h"
#include "Host.h"
#include "Suites.h"

namespace kxhost {
namespace {

Host& host() { return *Host::current(); }

AIErr registerActionEvent(const char* eventName, const char* localizedName, int32_t version, int32_t flags,
                          AIActionCallbackProc callback, SPPluginRef plugin, void* userData,
                          AIActionParamTypeRef parameters) {
  if (AIErr err = host().failures().take("RegisterActionEvent")) return err;
  Registrations& r = host().registrations();
  const ActionParamType* type = r.actionTypes.find(parameters);
  if (!eventName || !*eventName || !localizedName || !host().isPlugin(plugin) || !type ||
      r.actionEvents.findNamed(eventName))
    return kBadParameterErr;
  r.actionEvents.add({eventName, localizedName, version, flags, callback, userData, type->keys});
  return kNoErr;
}

AIErr newActionParamType(AIActionParamTypeRef* type) {
  if (AIErr err = host().failures().take("NewActionParamType")) return err;
  if (!type) return kBadParameterErr;
  *type = host().registrations().actionTypes.add({});
  return kNoErr;
}

AIErr setTypeKey(AIActionParamTypeRef type, ActionParamKeyID key, const char* name, ActionParamTypeID typeID,
                 ASBoolean show) {
  if (AIErr err = host().failures().take("SetTypeKey")) return err;
  ActionParamType* found = host().registrations().actionTypes.find(type);
  if (!found || !name) return kBadParameterErr;
  found->keys.push_back({key, name, typeID, show != 0});
  return kNoErr;
}

AIErr deleteActionParamType(AIActionParamTypeRef type) {
  if (AIErr err = host().failures().take("DeleteActionParamType")) return err;
  return host().registrations().actionTypes.remove(type) ? kNoErr : kBadParameterErr;
}

const AIActionManagerSuite kSuite = {registerActionEvent, newActionParamType, setTypeKey, deleteActionParamType};

}  // namespace

Host::SuiteOffer actionManagerSuiteOffer() { return {kAIActionManagerSuite, 3, 4, &kSuite}; }

}  // namespace kxhost
