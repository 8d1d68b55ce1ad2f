// A small feature of the tests' own, built as the plug-in's features are: a
// record of one amount with its preset blocks, a live-effect controller (for
// Live Border and Live Circle) and a tool controller (for the Warp and Wave
// tools) that load the Last Setting when made and save it when deleted, and
// their panels. The plug-in makes these controllers when the effect or tool
// is chosen. What the controllers and views do goes to one log.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "SamplePanels.h"
#include "appkit/Bundle.h"
#include "appkit/TextField.h"
#include "core/BlockData.h"
#include "core/ControllerMakers.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PGCtrlr.h"
#include "core/PresetBlockDispatch.h"
#include "core/PresetCtrlr.h"
#include "core/PresetData.h"
#include "core/PresetRecordHeader.h"
#include "core/ToolCtrlr.h"
#include "ui/KALDORIX5_PGViewController.h"
#include "ui/KALDORIX5_ToolViewController.h"
#include "ui/PluginBundle.h"

struct AmountRecord {
  PresetRecordHeader header;
  int32_t amount;
};

inline std::vector<std::string>& featureLog() {
  static std::vector<std::string> log;
  return log;
}
inline void note(const std::string& what) { featureLog().push_back(what); }

inline void writeAmount(char* text, void* record) {
  auto* r = static_cast<AmountRecord*>(record);
  setHeader_toBlockData(text, r->header.presetName);
  setTagValue_toBlockData(text, "A", kTagInt, &r->amount);
}

inline void readAmount(char* text, void* record, PresetIndex) {
  getTagValue_fromBlockData(text, "A", kTagInt, &static_cast<AmountRecord*>(record)->amount);
}

inline const PresetBlockFunctions kAmountBlocks[] = {
    {kPresetFileBorder, writeAmount, readAmount},
    {kPresetFileCircle, writeAmount, readAmount},
    {kPresetFileWarpTool, writeAmount, readAmount},
    {kPresetFileWaveTool, writeAmount, readAmount},
};

// Shows the amount in its field; a typed amount goes into the record.
template <typename Base>
class AmountView : public Base {
 public:
  AmountView(const char* nib, const char* name, AmountRecord* record)
      : Base(nib, pluginBundle()), name_(name), record_(record) {
    this->addOutlet("amount", amount_);
    this->addAction("amountAction:", &AmountView::amountAction);
  }
  void sendParameters(long reason) override {
    note(name_ + " view " + std::to_string(reason));
    amount_->setStringValue(std::to_string(record_->amount));
  }
  void amountAction(appkit::Control* sender) { record_->amount = static_cast<int32_t>(sender->integerValue()); }

 private:
  std::string name_;
  AmountRecord* record_;
  appkit::TextField* amount_ = nullptr;
};

inline void setUpAmountRecord(AmountRecord* record, const char* fileName) {
  *record = {};
  std::snprintf(record->header.fileName, sizeof record->header.fileName, "%s", fileName);
  EXPECT_EQ(readPresetData(gPlugin->GetPluginRef(), record, kPresetLastSetting), kNoErr);
}

class AmountPGCtrlr : public PGCtrlr {
 public:
  AmountPGCtrlr(AmountRecord* record, const char* fileName) : record_(record), name_(fileName) {
    setUpAmountRecord(record, fileName);
    params = record;
    auto* view = new AmountView<KALDORIX5_PGViewController>("AmountPGViewController_US", "pg", record);
    view->setFPG(this);
    view->view();
    viewController = view;
    startupPanel(0);
  }
  ~AmountPGCtrlr() override {
    EXPECT_EQ(updatePresetData(gPlugin->GetPluginRef(), record_, kPresetLastSetting), kNoErr);
    note("pg deleted " + name_);
  }
  AIErr applyPG() override { return noted("apply"); }
  AIErr releasePG() override { return noted("release"); }
  AIErr expandPG() override { return noted("expand"); }
  AIErr updatePG() override { return noted("update"); }
  AIErr parmsFromPGArt(ArtObject*) override { return noted("read object"); }

 private:
  static AIErr noted(const std::string& what) {
    note(what);
    return kNoErr;
  }
  AmountRecord* record_;
  std::string name_;
};

// Publishes its record through the slot it is given while it lives.
class AmountToolCtrlr : public ToolCtrlr {
 public:
  AmountToolCtrlr(void** published, const char* fileName) : published_(published), name_(fileName) {
    setUpAmountRecord(&record_, fileName);
    *published_ = &record_;
    params = &record_;
    auto* view = new AmountView<KALDORIX5_ToolViewController>("AmountToolViewController_US", "tool", &record_);
    view->setFTool(this);
    view->view();
    viewController = view;
    startupPanel(0);
  }
  ~AmountToolCtrlr() override {
    EXPECT_EQ(updatePresetData(gPlugin->GetPluginRef(), &record_, kPresetLastSetting), kNoErr);
    *published_ = nullptr;
    note("tool deleted " + name_);
  }

 private:
  void** published_;
  std::string name_;
  AmountRecord record_;
};

// The records the live-effect controllers work on, and what the plug-in gave
// their makers.
inline AmountRecord gBorderRecord;
inline AmountRecord gCircleRecord;
inline std::vector<void*> gRecordsGiven;

inline PGCtrlr* makeBorder(void* record) {
  gRecordsGiven.push_back(record);
  return new AmountPGCtrlr(&gBorderRecord, "KALDORIX4_PST_Border.txt");
}
inline PGCtrlr* makeCircle(void* record) {
  gRecordsGiven.push_back(record);
  return new AmountPGCtrlr(&gCircleRecord, "KALDORIX4_PST_Circle.txt");
}
inline ToolCtrlr* makeWarp(void** published) { return new AmountToolCtrlr(published, "KALDORIX4_PST_WarpTool.txt"); }
inline ToolCtrlr* makeWave(void** published) { return new AmountToolCtrlr(published, "KALDORIX4_PST_WaveTool.txt"); }

inline const PGCtrlrMaker kAmountPGMakers[kPGCount] = {nullptr, makeBorder, makeCircle};
inline const ToolCtrlrMaker kAmountToolMakers[kToolSlotCount] = {makeWarp, makeWave};

// While this lives the plug-in makes the amount controllers, and the amount
// blocks are what its preset files of those features hold.
class AmountFeaturePlugged {
 public:
  AmountFeaturePlugged() {
    usePresetBlockTable(kAmountBlocks);
    usePGCtrlrMakers(kAmountPGMakers);
    useToolCtrlrMakers(kAmountToolMakers);
  }
  ~AmountFeaturePlugged() {
    usePresetBlockTable({});
    usePGCtrlrMakers({});
    useToolCtrlrMakers({});
  }
  AmountFeaturePlugged(const AmountFeaturePlugged&) = delete;
  AmountFeaturePlugged& operator=(const AmountFeaturePlugged&) = delete;
};

inline void addAmountNibs(appkit::Bundle& bundle) {
  using appkit::makeRect;
  bundle.addNib("AmountPGViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, 240, 120));
    nib.add<appkit::TextField>(root, makeRect(10, 80, 80, 22), "amount", "amountAction:");
    addEffectPanelCommands(nib, root);
  });
  bundle.addNib("AmountToolViewController_US", [](appkit::NibBuilder& nib) {
    appkit::View& root = nib.view(makeRect(0, 0, 200, 90));
    nib.add<appkit::TextField>(root, makeRect(10, 50, 80, 22), "amount", "amountAction:");
    nib.add<appkit::Button>(root, makeRect(170, 10, 20, 20), "helpBtn", "helpBtnAction:");
  });
}
