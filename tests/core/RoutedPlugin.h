// The plug-in's core started in-process with the recording stand-ins in place
// of the features that come later: the application started, a document open,
// the effect controllers replaced by recorders, and the shared panels showing
// recording controllers whose views record what they are told.
#pragma once
#include <filesystem>
#include <string>
#include <utility>

#include "AIDocument.h"
#include "AIErrors.h"
#include "InProcessPlugin.h"
#include "RecordingOwners.h"
#include "core/ControllerMakers.h"
#include "core/HelpCtrlr.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PGCtrlr.h"
#include "core/ToolCtrlr.h"
#include "effects/EffectCtrlr.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_PGViewController.h"
#include "ui/KALDORIX5_ToolViewController.h"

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

// Views without a nib that record what their controller tells them.
class RecordingToolView : public KALDORIX5_ToolViewController {
 public:
  RecordingToolView() : KALDORIX5_ToolViewController("", nullptr) {}
  void sendParameters(long reason) override {
    ignoreError(recordCall("tool view sendParameters(" + std::to_string(reason) + ")"), DropReason::nobodyToAnswer);
  }
};

class RecordingPGView : public KALDORIX5_PGViewController {
 public:
  RecordingPGView() : KALDORIX5_PGViewController("", nullptr) {}
  void sendParameters(long reason) override {
    ignoreError(recordCall("pg view sendParameters(" + std::to_string(reason) + ")"), DropReason::nobodyToAnswer);
  }
  void sendSelectedStatus(const _PGButtonState_*) override {
    ignoreError(recordCall("pg view sendSelectedStatus"), DropReason::nobodyToAnswer);
  }
};

// A tool controller with the value text the test gives, that notes its end.
class RecordingToolCtrlr : public ToolCtrlr {
 public:
  RecordingToolCtrlr() { viewController = new RecordingToolView; }
  ~RecordingToolCtrlr() override { ignoreError(recordCall("tool controller deleted"), DropReason::nobodyToAnswer); }
  AIErr getCurrentValuesInfo(ai::UnicodeString& text) override {
    text = ai::UnicodeString(standIns().toolValue.c_str());
    return recordCall("getCurrentValuesInfo");
  }
};

template <typename Base>
class RecordingPGCtrlrOf : public Base {
 public:
  RecordingPGCtrlrOf() { this->viewController = new RecordingPGView; }
};
using RecordingPGCtrlr = RecordingPGCtrlrOf<PGCtrlr>;

// A handle of something the plug-in never registered.
template <typename Handle>
Handle foreignHandle() {
  static int stranger;
  return reinterpret_cast<Handle>(&stranger);
}

// A controller in its shared panel, shown.
template <typename Controller>
Controller* shownController() {
  auto* controller = new Controller;
  EXPECT_EQ(sAIPanel->Show(controller->panel, true), kNoErr);
  return controller;
}

// The controllers the plug-in makes when a tool or an effect is chosen: they
// note their making ("make tool 2", "make pg 5") and show their panel.
template <int Tool>
ToolCtrlr* makeRecordingTool(void**) {
  ignoreError(recordCall("make tool " + std::to_string(Tool)), DropReason::nobodyToAnswer);
  return shownController<RecordingToolCtrlr>();
}

template <int Effect>
PGCtrlr* makeRecordingPG(void*) {
  ignoreError(recordCall("make pg " + std::to_string(Effect)), DropReason::nobodyToAnswer);
  return shownController<RecordingPGCtrlr>();
}

template <int... Tools, int... Effects>
void useRecordingMakers(std::integer_sequence<int, Tools...>, std::integer_sequence<int, Effects...>) {
  static const ToolCtrlrMaker tools[] = {makeRecordingTool<Tools>...};
  static const PGCtrlrMaker effects[] = {makeRecordingPG<Effects>...};
  useToolCtrlrMakers(tools);
  usePGCtrlrMakers(effects);
}

class RoutedPlugin {
 public:
  explicit RoutedPlugin(bool withDefaultSettings = true) {
    if (!withDefaultSettings) std::filesystem::remove_all(plugin.defaultSettings());
    standIns() = OwnerStandIns();
    useRecordingMakers(std::make_integer_sequence<int, kToolSlotCount>(), std::make_integer_sequence<int, kPGCount>());
    started = plugin.start();
    if (started) return;
    EXPECT_EQ(host.startApplication(), kNoErr);
    for (int k = 0; k < kEffectCount; ++k) {
      delete gPlugin->effectCtrlrs[k];
      gPlugin->effectCtrlrs[k] = new RecordingEffectCtrlr(k);
    }
    host.newDocument();
    standIns().calls.clear();
  }
  // The controllers a test made go before the plug-in does.
  ~RoutedPlugin() {
    useToolCtrlrMakers({});
    usePGCtrlrMakers({});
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
