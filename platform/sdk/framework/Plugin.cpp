/*
 * Gives a plug-in its basic life and routes host messages to its handlers. Startup acquires the
 * suites and registers for the application-started notification, whose arrival later runs
 * PostStartupPlugin; shutdown releases the suites. Message passes each caller and selector pair to
 * Dispatch, which tries notifications first and then a table of routes, and reports a failure on
 * the way back. The handlers here are defaults that do no work of their own.
 */
#include "Plugin.h"

#include <cstring>

#include "MessageNames.h"

Plugin::Plugin(SPPluginRef pluginRef) : fPluginRef(pluginRef), fPluginName{}, fApplicationStartedNotifier(nullptr) {}

Plugin::~Plugin() = default;

// strncpy writes no terminator when the name fills the buffer, so the last byte is set separately;
// a longer name is cut to fit. StartupPlugin hands the host whatever is stored by then, so the
// name has to be set before it runs.
void Plugin::SetPluginName(const char* name) {
  std::strncpy(fPluginName, name, sizeof fPluginName - 1);
  fPluginName[sizeof fPluginName - 1] = '\0';
}

AIErr Plugin::StartupPlugin(SPInterfaceMessage* message) {
  // Comes before anything that can fail, so the hook is called even when startup then stops with
  // an error.
  SetGlobal(this);
  AIErr err = AcquireSuites(message->d.basic, SuiteTable(), RetriesRefusedSuite());
  if (err) return err;
  if (sAIPlugin) {
    err = sAIPlugin->SetPluginName(fPluginRef, fPluginName);
    if (err) return err;
  }
  // The plug-in suite above is optional and only costs the name when absent. This one is required:
  // without the notifier, Dispatch would get no application-started notification to turn into
  // PostStartupPlugin.
  if (!sAINotifier) return kSuiteNotFoundErr;
  return sAINotifier->AddNotifier(fPluginRef, "Plugin Framework Notifier", kAIApplicationStartedNotifier,
                                  &fApplicationStartedNotifier);
}

AIErr Plugin::PostStartupPlugin() { return kNoErr; }

AIErr Plugin::ShutdownPlugin(SPInterfaceMessage*) {
  ReleaseSuites();
  return kNoErr;
}

void Plugin::SetGlobal(Plugin*) {}

// Answers success, unlike the handlers below, so a notification that needs no action is not an
// error.
AIErr Plugin::Notify(AINotifierMessage*) { return kNoErr; }

// This and the following defaults give the same answer as Dispatch does for a pair with no route,
// so the host sees no difference between the two.
AIErr Plugin::GoAction(DoActionMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::GoMenuItem(AIMenuMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::UpdateMenuItem(AIMenuMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::GetFilterParameters(AIFilterMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::GoFilter(AIFilterMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::PluginGroupNotify(AIPluginGroupMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::PluginGroupUpdate(AIPluginGroupMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::EditTool(AIToolMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::TrackToolCursor(AIToolMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::ToolMouseDown(AIToolMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::ToolMouseDrag(AIToolMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::ToolMouseUp(AIToolMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::SelectTool(AIToolMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::DeselectTool(AIToolMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::EditLiveEffectParameters(AILiveEffectEditParamMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::GoLiveEffect(AILiveEffectGoMessage*) { return kUnhandledMsgErr; }
AIErr Plugin::LiveEffectInterpolate(AILiveEffectInterpParamMessage*) { return kUnhandledMsgErr; }

void Plugin::ReportError(AIErr, const char*, const char*, void*) {}

namespace {

struct Route {
  const char* caller;
  const char* selector;
  AIErr (*call)(Plugin& plugin, void* message) KX_NODISCARD;
};

// The cast is unchecked: a route has to pair its selector with the record type the host sends for
// it.
template <typename Message, AIErr (Plugin::*operation)(Message*)>
[[nodiscard]] AIErr call(Plugin& plugin, void* message) {
  return (plugin.*operation)(static_cast<Message*>(message));
}

// Caller and selector must both match. "AI Tool" heads seven rows, and "AI Mouse Up" picks
// ToolMouseUp among them.
const Route kRoutes[] = {
    {kActionCaller, kDoActionSelector, call<DoActionMessage, &Plugin::GoAction>},
    {kCallerAIMenu, kSelectorAIGoMenuItem, call<AIMenuMessage, &Plugin::GoMenuItem>},
    {kCallerAIMenu, kSelectorAIUpdateMenuItem, call<AIMenuMessage, &Plugin::UpdateMenuItem>},
    {kCallerAIFilter, kSelectorAIGetFilterParameters, call<AIFilterMessage, &Plugin::GetFilterParameters>},
    {kCallerAIFilter, kSelectorAIGoFilter, call<AIFilterMessage, &Plugin::GoFilter>},
    {kCallerAIPluginGroup, kSelectorAINotifyEdits, call<AIPluginGroupMessage, &Plugin::PluginGroupNotify>},
    {kCallerAIPluginGroup, kSelectorAIUpdateArt, call<AIPluginGroupMessage, &Plugin::PluginGroupUpdate>},
    {kCallerAITool, kSelectorAIEditToolOptions, call<AIToolMessage, &Plugin::EditTool>},
    {kCallerAITool, kSelectorAITrackToolCursor, call<AIToolMessage, &Plugin::TrackToolCursor>},
    {kCallerAITool, kSelectorAIToolMouseDown, call<AIToolMessage, &Plugin::ToolMouseDown>},
    {kCallerAITool, kSelectorAIToolMouseDrag, call<AIToolMessage, &Plugin::ToolMouseDrag>},
    {kCallerAITool, kSelectorAIToolMouseUp, call<AIToolMessage, &Plugin::ToolMouseUp>},
    {kCallerAITool, kSelectorAISelectTool, call<AIToolMessage, &Plugin::SelectTool>},
    {kCallerAITool, kSelectorAIDeselectTool, call<AIToolMessage, &Plugin::DeselectTool>},
    {kCallerAILiveEffect, kSelectorAIEditLiveEffectParameters,
     call<AILiveEffectEditParamMessage, &Plugin::EditLiveEffectParameters>},
    {kCallerAILiveEffect, kSelectorAIGoLiveEffect, call<AILiveEffectGoMessage, &Plugin::GoLiveEffect>},
    {kCallerAILiveEffect, kSelectorAILiveEffectInterpolate,
     call<AILiveEffectInterpParamMessage, &Plugin::LiveEffectInterpolate>},
};

}  // namespace

AIErr Plugin::Dispatch(const char* caller, const char* selector, void* message) {
  if (sameMessageName(caller, kCallerAINotify) && sameMessageName(selector, kSelectorAINotify)) {
    auto* notification = static_cast<AINotifierMessage*>(message);
    // This notification goes to PostStartupPlugin instead of Notify, so code in Notify does not
    // see it arrive through here. One without a type falls through to Notify.
    if (notification->type && sameMessageName(notification->type, kAIApplicationStartedNotifier))
      return PostStartupPlugin();
    return Notify(notification);
  }
  for (const Route& route : kRoutes)
    if (sameMessageName(caller, route.caller) && sameMessageName(selector, route.selector))
      return route.call(*this, message);
  return kUnhandledMsgErr;
}

AIErr Plugin::Message(const char* caller, const char* selector, void* message) {
  AIErr err = Dispatch(caller, selector, message);
  // kUnhandledMsgErr only says that nothing took the message, so it is returned without a report;
  // other errors are reported and still returned unchanged.
  if (err && err != kUnhandledMsgErr) ReportError(err, caller, selector, message);
  return err;
}
