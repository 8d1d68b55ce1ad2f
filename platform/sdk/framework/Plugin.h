// The plug-in framework: turns the host's messages into virtual operations of
// one plug-in object. The plug-in derives from Plugin and supplies
// AllocatePlugin; PluginMain (the only exported symbol) drives the rest.
#pragma once
#include <span>

#include "../AIActionManager.h"
#include "../AIErrors.h"
#include "../AIFilter.h"
#include "../AILiveEffect.h"
#include "../AIMenu.h"
#include "../AINotifier.h"
#include "../AIPluginGroup.h"
#include "../AITool.h"
#include "../SPMessages.h"
#include "Suites.h"

class Plugin {
 public:
  explicit Plugin(SPPluginRef pluginRef);
  virtual ~Plugin();

  // Acquires the suites, gives the host the plug-in name and registers the
  // framework's own application-started notifier.
  [[nodiscard]] virtual AIErr StartupPlugin(SPInterfaceMessage* message);
  // Called for every application-started notification the plug-in receives.
  [[nodiscard]] virtual AIErr PostStartupPlugin();
  // Releases the suites. Called once; the object is deleted right after.
  [[nodiscard]] virtual AIErr ShutdownPlugin(SPInterfaceMessage* message);
  // Routes one message to the operations below; '!MSG' when nothing handles it.
  [[nodiscard]] virtual AIErr Message(const char* caller, const char* selector, void* message);
  virtual void SetGlobal(Plugin* plugin);
  [[nodiscard]] virtual AIErr Notify(AINotifierMessage* message);
  // The operations of the messages below answer '!MSG' unless the plug-in
  // handles them.
  [[nodiscard]] virtual AIErr GoAction(DoActionMessage* message);
  [[nodiscard]] virtual AIErr GoMenuItem(AIMenuMessage* message);
  [[nodiscard]] virtual AIErr UpdateMenuItem(AIMenuMessage* message);
  [[nodiscard]] virtual AIErr GetFilterParameters(AIFilterMessage* message);
  [[nodiscard]] virtual AIErr GoFilter(AIFilterMessage* message);
  [[nodiscard]] virtual AIErr PluginGroupNotify(AIPluginGroupMessage* message);
  [[nodiscard]] virtual AIErr PluginGroupUpdate(AIPluginGroupMessage* message);
  [[nodiscard]] virtual AIErr EditTool(AIToolMessage* message);
  [[nodiscard]] virtual AIErr TrackToolCursor(AIToolMessage* message);
  [[nodiscard]] virtual AIErr ToolMouseDown(AIToolMessage* message);
  [[nodiscard]] virtual AIErr ToolMouseDrag(AIToolMessage* message);
  [[nodiscard]] virtual AIErr ToolMouseUp(AIToolMessage* message);
  [[nodiscard]] virtual AIErr SelectTool(AIToolMessage* message);
  [[nodiscard]] virtual AIErr DeselectTool(AIToolMessage* message);
  [[nodiscard]] virtual AIErr EditLiveEffectParameters(AILiveEffectEditParamMessage* message);
  [[nodiscard]] virtual AIErr GoLiveEffect(AILiveEffectGoMessage* message);
  [[nodiscard]] virtual AIErr LiveEffectInterpolate(AILiveEffectInterpParamMessage* message);

  SPPluginRef GetPluginRef() const { return fPluginRef; }
  const char* GetPluginName() const { return fPluginName; }

 protected:
  void SetPluginName(const char* name);
  // The suites this build asks for, and whether a refused one is asked for
  // again at its alternative version.
  virtual std::span<const SuiteVersion> SuiteTable() const = 0;
  virtual bool RetriesRefusedSuite() const = 0;
  // Errors of handlers are handed back to the host without telling the user.
  virtual void ReportError(AIErr error, const char* caller, const char* selector, void* message);
  // Calls the operation of a (caller, selector) pair the framework knows;
  // '!MSG' for any other pair.
  [[nodiscard]] AIErr Dispatch(const char* caller, const char* selector, void* message);

  SPPluginRef fPluginRef;
  char fPluginName[64];
  AINotifierHandle fApplicationStartedNotifier;
};

// Supplied by the plug-in: makes its plug-in object.
Plugin* AllocatePlugin(SPPluginRef pluginRef);
// Supplied by the plug-in: called when the host reloads the plug-in while its
// object was kept, so that the object is put back in use.
void FixupReload(Plugin* plugin);
