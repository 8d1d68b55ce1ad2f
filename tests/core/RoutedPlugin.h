// The plug-in's core started in-process with the recording stand-ins in place
// of the features that come later: the application started, a document open,
// and the effect controllers replaced by recorders.
#pragma once
#include <filesystem>
#include <string>

#include "AIDocument.h"
#include "InProcessPlugin.h"
#include "RecordingOwners.h"
#include "core/HelpCtrlr.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PGCtrlr.h"
#include "core/ToolCtrlr.h"
#include "effects/EffectCtrlr.h"

// An effect controller that records each operation as "effect <index> <operation>".
class RecordingEffectCtrlr : public EffectCtrlr {
 public:
  explicit RecordingEffectCtrlr(int index) : prefix_("effect " + std::to_string(index) + " ") {}
  AIErr getFilterParameters(AIFilterMessage* m) override { return recordCall(prefix_ + "getFilterParameters", m); }
  AIErr getEffectParameters(AILiveEffectEditParamMessage* m) override {
    return recordCall(prefix_ + "getEffectParameters", m);
  }
  AIErr goFilter(AIFilterMessage* m) override { return recordCall(prefix_ + "goFilter", m); }
  AIErr goLiveEffect(AILiveEffectGoMessage* m) override { return recordCall(prefix_ + "goLiveEffect", m); }
  AIErr liveEffectInterpolate(AILiveEffectInterpParamMessage* m) override {
    return recordCall(prefix_ + "liveEffectInterpolate", m);
  }

 private:
  std::string prefix_;
};

// A handle of something the plug-in never registered.
template <typename Handle>
Handle foreignHandle() {
  static int stranger;
  return reinterpret_cast<Handle>(&stranger);
}

// A panel for a controller the test wants shown.
inline AIPanelRef shownPanel() { return foreignHandle<AIPanelRef>(); }

class RoutedPlugin {
 public:
  explicit RoutedPlugin(bool withDefaultSettings = true) {
    if (!withDefaultSettings) std::filesystem::remove_all(plugin.defaultSettings());
    standIns() = OwnerStandIns();
    started = plugin.start();
    if (started) return;
    host.startApplication();
    for (int k = 0; k < kEffectCount; ++k) {
      delete gPlugin->effectCtrlrs[k];
      gPlugin->effectCtrlrs[k] = new RecordingEffectCtrlr(k);
    }
    host.newDocument();
    standIns().calls.clear();
  }
  // The controllers a test made go before the plug-in does.
  ~RoutedPlugin() {
    if (!gPlugin) return;
    delete gPlugin->toolCtrlr;
    delete gPlugin->pgCtrlr;
    delete gPlugin->helpCtrlr;
    gPlugin->toolCtrlr = nullptr;
    gPlugin->pgCtrlr = nullptr;
    gPlugin->helpCtrlr = nullptr;
  }

  InProcessPlugin plugin;
  kxhost::Host& host = plugin.host;
  AIErr started = kNoErr;
};

template <typename Controller>
Controller* shownController() {
  auto* controller = new Controller;
  controller->panel = shownPanel();
  return controller;
}
