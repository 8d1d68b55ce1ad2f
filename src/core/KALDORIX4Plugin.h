// The plug-in object: owns the shared panels, the current controllers, the
// preset controller and the effect controllers, and turns host messages into
// the features' operations.
#pragma once
#include "KALDORIX4Globals.h"
#include "framework/Plugin.h"

class ToolCtrlr;
class PGCtrlr;
class PresetCtrlr;
class HelpCtrlr;
class EffectCtrlr;

class KALDORIX4Plugin : public Plugin {
 public:
  explicit KALDORIX4Plugin(SPPluginRef pluginRef);
  ~KALDORIX4Plugin() override;

  AIErr StartupPlugin(SPInterfaceMessage* message) override;
  AIErr PostStartupPlugin() override;
  AIErr ShutdownPlugin(SPInterfaceMessage* message) override;
  AIErr Message(const char* caller, const char* selector, void* message) override;
  void SetGlobal(Plugin* plugin) override;
  AIErr Notify(AINotifierMessage* message) override;

  AIErr AddAnnotator(SPInterfaceMessage* message);
  // The help panel at the row KALDORIX4Globals::helpTitleIndex; with toggle, a
  // shown help panel is hidden instead.
  AIErr ShowHelpPanel(bool toggle);
  // The live-effect panel at an effect (PGTitleIndex); with toggle, the panel
  // showing that effect is hidden instead.
  AIErr ShowPGPanel(short pgTitleIndex, bool toggle);

  AIPanelRef toolPanel = nullptr;
  AIPanelFlyoutMenuRef toolFlyout = nullptr;
  AIPanelRef pgPanel = nullptr;
  AIPanelFlyoutMenuRef pgFlyout = nullptr;
  AIPanelRef helpPanel = nullptr;
  AIPanelFlyoutMenuRef helpFlyout = nullptr;
  ToolCtrlr* toolCtrlr = nullptr;
  PGCtrlr* pgCtrlr = nullptr;
  PresetCtrlr* presetCtrlr = nullptr;
  HelpCtrlr* helpCtrlr = nullptr;
  EffectCtrlr* effectCtrlrs[kEffectCount] = {};
  AIRealPoint dragPoint = {};
  int32_t annotationRect[4] = {};
  AINotifierHandle appStartedNotifier = nullptr;
  AINotifierHandle colorModelNotifier = nullptr;
  AINotifierHandle rulerUnitNotifier = nullptr;
  AINotifierHandle docOpenedNotifier = nullptr;
  AINotifierHandle docClosedNotifier = nullptr;
  AINotifierHandle docChangedNotifier = nullptr;
  AINotifierHandle internalNotifier = nullptr;
  AINotifierHandle symbolSetNotifier = nullptr;
  AINotifierHandle appShutdownNotifier = nullptr;

 protected:
  std::span<const SuiteVersion> SuiteTable() const override;
  bool RetriesRefusedSuite() const override;

 private:
  void registerNotifiers();
  AIErr applicationShutdown();
  void releaseAfterFailedStartup();
  // The shared panels and their controllers; they exist once the panels do.
  void closePanelControllers();
  void storePanelLocationsAndDestroyPanels();
};

extern KALDORIX4Plugin* gPlugin;
