#include <cstring>
#include <exception>

#include "Plugin.h"

namespace {

bool is(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

AIErr startup(SPInterfaceMessage* message) {
  Plugin* plugin = AllocatePlugin(message->d.self);
  if (!plugin) return kOutOfMemoryErr;
  message->d.globals = plugin;
  AIErr err = plugin->StartupPlugin(message);
  if (err) {
    delete plugin;
    message->d.globals = nullptr;
  }
  return err;
}

AIErr shutdown(Plugin* plugin, SPInterfaceMessage* message) {
  AIErr err = plugin->ShutdownPlugin(message);
  delete plugin;
  message->d.globals = nullptr;
  return err;
}

}  // namespace

// No exception may cross into the host: anything thrown below is answered 'CANT'.
extern "C" __attribute__((visibility("default"))) AIErr PluginMain(const char* caller, const char* selector,
                                                                   void* message) {
  auto* data = static_cast<SPMessageData*>(message);
  if (!caller || !selector || !data || data->SPCheck != kSPValidSPMessageData) return kBadParameterErr;
  try {
    auto* plugin = static_cast<Plugin*>(data->globals);
    if (is(caller, kSPInterfaceCaller) && is(selector, kSPInterfaceStartupSelector))
      return plugin ? kBadParameterErr : startup(static_cast<SPInterfaceMessage*>(message));
    if (!plugin) return kUnhandledMsgErr;
    if (is(caller, kSPInterfaceCaller) && is(selector, kSPInterfaceShutdownSelector))
      return shutdown(plugin, static_cast<SPInterfaceMessage*>(message));
    if (is(caller, kSPAccessCaller)) {
      if (is(selector, kSPAccessReloadSelector)) FixupReload(plugin);
      return kNoErr;
    }
    return plugin->Message(caller, selector, message);
  } catch (...) {
    return kCantHappenErr;
  }
}
