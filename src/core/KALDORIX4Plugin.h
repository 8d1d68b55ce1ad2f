// The plug-in object: owns the shared panels, the current controllers, the
// preset controller and the effect controllers, and turns host messages into
// the features' operations.
#pragma once
#include "AIAnnotator.h"
#include "AIPanel.h"
#include "AIPanelFlyoutMenu.h"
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
  AIErr GoAction(DoActionMessage* message) override;
  AIErr GoMenuItem(AIMenuMessage* message) override;
  AIErr UpdateMenuItem(AIMenuMessage* message) override;
  AIErr GetFilterParameters(AIFilterMessage* message) override;
  AIErr GoFilter(AIFilterMessage* message) override;
  AIErr PluginGroupNotify(AIPluginGroupMessage* message) override;
  AIErr PluginGroupUpdate(AIPluginGroupMessage* message) override;
  AIErr EditTool(AIToolMessage* message) override;
  AIErr TrackToolCursor(AIToolMessage* message) override;
  AIErr ToolMouseDown(AIToolMessage* message) override;
  AIErr ToolMouseDrag(AIToolMessage* message) override;
  AIErr ToolMouseUp(AIToolMessage* message) override;
  AIErr SelectTool(AIToolMessage* message) override;
  AIErr DeselectTool(AIToolMessage* message) override;
  AIErr EditLiveEffectParameters(AILiveEffectEditParamMessage* message) override;
  AIErr GoLiveEffect(AILiveEffectGoMessage* message) override;
  AIErr LiveEffectInterpolate(AILiveEffectInterpParamMessage* message) override;

  AIErr AddAnnotator(SPInterfaceMessage* message);
  // The tool's value label beside the drag point.
  AIErr DrawTextAnnotator(AIAnnotatorMessage* message);
  // The outline of the live 3D path the 3D rotate tool drags, with the label.
  AIErr Draw3DPGAnnotator(AIAnnotatorMessage* message);

  // The shared panels: a live effect's (toggle: choosing the effect shown hides
  // it), a tool's, and the help panel.
  AIErr ShowPGPanel(short pgTitleIndex, bool toggle);
  AIErr ShowToolPanel(short toolIndex);
  AIErr ShowHelpPanel(bool toggle);
  // Creates a shared panel and its flyout, hidden at the location stored under
  // the prefix (or a default one); the tool and live-effect flyouts carry the
  // preset items.
  AIErr startupAIPanel(AIPanelRef& panel, AIPanelFlyoutMenuRef& flyout, bool withPresetItems, bool resizable,
                       const char* prefix);
  // Make the live-effect controller of the index anew (StartPGPanel also
  // keeps the index as the current effect).
  AIErr StartPGPanel(short pgTitleIndex);
  AIErr SwitchPGPanel(short pgTitleIndex);
  // The feature's new controller, or null for an index without one.
  PGCtrlr* CreatePGCtrlr(short pgTitleIndex);
  ToolCtrlr* CreateToolCtrlr(short toolIndex);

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
  AIErr notify(AINotifierMessage* message);
  AIErr selectionChanged();
  void readRulerUnits();
  AIErr annotate(const char* selector, AIAnnotatorMessage* message);
  AIErr activateAnnotator(const AIRealPoint& at);
  void deactivateAnnotator();
  AIErr invalidateAnnotation();
  AIErr applicationShutdown();
  void releaseAfterFailedStartup();
  // The shared panels and their controllers; they exist once the panels do.
  void closePanelControllers();
  void storePanelLocationsAndDestroyPanels();
  void deletePGCtrlr();
  void deleteToolCtrlr();
  void deleteHelpCtrlr();
};

extern KALDORIX4Plugin* gPlugin;
