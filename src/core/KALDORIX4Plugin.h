// The plug-in object: owns the shared panels, the current controllers, the
// preset controller and the effect controllers, and turns host messages into
// the features' operations.
#pragma once
#include <vector>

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

  [[nodiscard]] AIErr StartupPlugin(SPInterfaceMessage* message) override;
  [[nodiscard]] AIErr PostStartupPlugin() override;
  [[nodiscard]] AIErr ShutdownPlugin(SPInterfaceMessage* message) override;
  [[nodiscard]] AIErr Message(const char* caller, const char* selector, void* message) override;
  void SetGlobal(Plugin* plugin) override;
  [[nodiscard]] AIErr Notify(AINotifierMessage* message) override;
  [[nodiscard]] AIErr GoAction(DoActionMessage* message) override;
  [[nodiscard]] AIErr GoMenuItem(AIMenuMessage* message) override;
  [[nodiscard]] AIErr UpdateMenuItem(AIMenuMessage* message) override;
  [[nodiscard]] AIErr GetFilterParameters(AIFilterMessage* message) override;
  [[nodiscard]] AIErr GoFilter(AIFilterMessage* message) override;
  [[nodiscard]] AIErr PluginGroupNotify(AIPluginGroupMessage* message) override;
  [[nodiscard]] AIErr PluginGroupUpdate(AIPluginGroupMessage* message) override;
  [[nodiscard]] AIErr EditTool(AIToolMessage* message) override;
  [[nodiscard]] AIErr TrackToolCursor(AIToolMessage* message) override;
  [[nodiscard]] AIErr ToolMouseDown(AIToolMessage* message) override;
  [[nodiscard]] AIErr ToolMouseDrag(AIToolMessage* message) override;
  [[nodiscard]] AIErr ToolMouseUp(AIToolMessage* message) override;
  [[nodiscard]] AIErr SelectTool(AIToolMessage* message) override;
  [[nodiscard]] AIErr DeselectTool(AIToolMessage* message) override;
  [[nodiscard]] AIErr EditLiveEffectParameters(AILiveEffectEditParamMessage* message) override;
  [[nodiscard]] AIErr GoLiveEffect(AILiveEffectGoMessage* message) override;
  [[nodiscard]] AIErr LiveEffectInterpolate(AILiveEffectInterpParamMessage* message) override;

  [[nodiscard]] AIErr AddAnnotator(SPInterfaceMessage* message);
  // The tool's value label beside the drag point.
  [[nodiscard]] AIErr DrawTextAnnotator(AIAnnotatorMessage* message);
  // The outline of the live 3D path the 3D rotate tool drags, with the label.
  [[nodiscard]] AIErr Draw3DPGAnnotator(AIAnnotatorMessage* message);

  // The shared panels: a live effect's (toggle: choosing the effect shown hides
  // it), a tool's, and the help panel.
  [[nodiscard]] AIErr ShowPGPanel(short pgTitleIndex, bool toggle);
  [[nodiscard]] AIErr ShowToolPanel(short toolIndex);
  [[nodiscard]] AIErr ShowHelpPanel(bool toggle);
  // Creates a shared panel and its flyout, hidden at the location stored under
  // the prefix (or a default one); the tool and live-effect flyouts carry the
  // preset items.
  [[nodiscard]] AIErr startupAIPanel(AIPanelRef& panel, AIPanelFlyoutMenuRef& flyout, bool withPresetItems, bool resizable,
                       const char* prefix);
  // The shared panel for a controller being made: created on first use; a
  // flyout whose filling failed at an earlier showing is filled whole.
  [[nodiscard]] AIErr takeSharedPanel(AIPanelRef& panel, AIPanelFlyoutMenuRef& flyout, bool withPresetItems,
                                      bool resizable, const char* prefix);
  // Make the live-effect controller of the index anew (StartPGPanel also
  // keeps the index as the current effect).
  [[nodiscard]] AIErr StartPGPanel(short pgTitleIndex);
  [[nodiscard]] AIErr SwitchPGPanel(short pgTitleIndex);
  // The feature's new controller, or null for an index without one.
  PGCtrlr* CreatePGCtrlr(short pgTitleIndex);
  ToolCtrlr* CreateToolCtrlr(short toolIndex);
  // An error of a run or a preview, shown unless one of its code was shown
  // already in the same action of the person: the runs one action makes (an
  // effect's dialog previews at each change, each a run) fail alike.
  void showOncePerAction(AIErr err);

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
  [[nodiscard]] AIErr notify(AINotifierMessage* message);
  [[nodiscard]] AIErr selectionChanged();
  void readRulerUnits();
  [[nodiscard]] AIErr annotate(const char* selector, AIAnnotatorMessage* message);
  [[nodiscard]] AIErr activateAnnotator(const AIRealPoint& at);
  void deactivateAnnotator();
  [[nodiscard]] AIErr invalidateAnnotation();
  [[nodiscard]] AIErr applicationShutdown();
  void releaseAfterFailedStartup();
  // The shared panels and their controllers; they exist once the panels do.
  void closePanelControllers();
  void storePanelLocationsAndDestroyPanels();
  void deletePGCtrlr();
  void deleteToolCtrlr();
  void deleteHelpCtrlr();
  // A live run's error, shown once per action (showOncePerAction), and answered.
  [[nodiscard]] AIErr reportedOncePerAction(AIErr err);

  // Messages under way, nested: the outermost is the person's action.
  int messageDepth_ = 0;
  std::vector<AIErr> runErrorsShown_;
};

extern KALDORIX4Plugin* gPlugin;
