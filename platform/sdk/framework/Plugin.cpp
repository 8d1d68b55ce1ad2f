#include "Plugin.h"

#include <cstring>

Plugin::Plugin(SPPluginRef pluginRef) : fPluginRef(pluginRef), fPluginName{}, fApplicationStartedNotifier(nullptr) {}

Plugin::~Plugin() = default;

void Plugin::SetPluginName(const char* name) {
  std::strncpy(fPluginName, name, sizeof fPluginName - 1);
  fPluginName[sizeof fPluginName - 1] = '\0';
}

AIErr Plugin::StartupPlugin(SPInterfaceMessage* message) {
  SetGlobal(this);
  AIErr err = AcquireSuites(message->d.basic, SuiteTable(), RetriesRefusedSuite());
  if (err) return err;
  if (sAIPlugin) {
    err = sAIPlugin->SetPluginName(fPluginRef, fPluginName);
    if (err) return err;
  }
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

AIErr Plugin::Notify(AINotifierMessage*) { return kNoErr; }

void Plugin::ReportError(AIErr, const char*, const char*, void*) {}

AIErr Plugin::Message(const char* caller, const char* selector, void* message) {
  AIErr err = kUnhandledMsgErr;
  if (std::strcmp(caller, kCallerAINotify) == 0 && std::strcmp(selector, kSelectorAINotify) == 0) {
    auto* notification = static_cast<AINotifierMessage*>(message);
    if (notification->type && std::strcmp(notification->type, kAIApplicationStartedNotifier) == 0)
      err = PostStartupPlugin();
    else
      err = Notify(notification);
  }
  if (err && err != kUnhandledMsgErr) ReportError(err, caller, selector, message);
  return err;
}
