/*
 * Ties the host's messages to one plug-in object, whose pointer travels in the globals of the
 * message. Start-up creates the object, shutdown destroys it, and what is left in between goes to
 * its Message operation.
 */
#include <cstring>
#include <exception>

#include "MessageNames.h"
#include "Plugin.h"

namespace {

[[nodiscard]] AIErr startup(SPInterfaceMessage* message) {
  Plugin* plugin = AllocatePlugin(message->d.self);
  if (!plugin) return kOutOfMemoryErr;
  message->d.globals = plugin;
  AIErr err = plugin->StartupPlugin(message);
  // A failed start-up leaves globals null, so that a later message finds no object instead of the
  // deleted one.
  if (err) {
    delete plugin;
    message->d.globals = nullptr;
  }
  return err;
}

[[nodiscard]] AIErr shutdown(Plugin* plugin, SPInterfaceMessage* message) {
  AIErr err = plugin->ShutdownPlugin(message);
  // The object goes even when ShutdownPlugin fails; its error is still the answer.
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
    if (sameMessageName(caller, kSPInterfaceCaller) && sameMessageName(selector, kSPInterfaceStartupSelector))
      return plugin ? kBadParameterErr : startup(static_cast<SPInterfaceMessage*>(message));
    if (!plugin) return kUnhandledMsgErr;
    if (sameMessageName(caller, kSPInterfaceCaller) && sameMessageName(selector, kSPInterfaceShutdownSelector))
      return shutdown(plugin, static_cast<SPInterfaceMessage*>(message));
    // Access messages end here: a reload goes to FixupReload, and any other selector is answered
    // kNoErr without reaching Message.
    if (sameMessageName(caller, kSPAccessCaller)) {
      if (sameMessageName(selector, kSPAccessReloadSelector)) FixupReload(plugin);
      return kNoErr;
    }
    return plugin->Message(caller, selector, message);
  } catch (...) {
    return kCantHappenErr;
  }
}
