// The plug-in started in a stand-in host, with the sample panels' nibs in its
// bundle, and helpers that make and fill host panels as its panel
// controllers do.
#pragma once
#include <gtest/gtest.h>

#include "AIPanel.h"
#include "SamplePanels.h"
#include "appkit/Application.h"
#include "appkit/ViewController.h"
#include "core/InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/cQVRUIUtils.h"
#include "framework/Suites.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    bundle = appkit::Bundle::withIdentifier(pluginBundleIdentifier());
    ASSERT_NE(bundle, nullptr);
    addSampleNibs(*bundle);
    gPanelPosOffset = 0;
    gDisplayScaling = 1;
  }

  static std::string pluginBundleIdentifier() {
    return KALDORIX5_QVRUIUtils::getThisPluginPanelNSBundleIdentifier(gPlugin->GetPluginRef());
  }
  AIPanelRef makePanel(const char* id) {
    AIPanelRef panel = nullptr;
    EXPECT_EQ(sAIPanel->Create(gPlugin->GetPluginRef(), id, "KALDORIX5", 1, {100, 2}, false, nullptr, nullptr, &panel),
              kNoErr);
    return panel;
  }
  // Attaches, sizes and shows the view, then rebuilds the key-view loop.
  void showIn(appkit::ViewController& controller, AIPanelRef panel) {
    AISize size = cQVRUIUtils::attachTheView(controller.view(), panel);
    ASSERT_EQ(sAIPanel->SetSize(panel, size), kNoErr);
    ASSERT_EQ(sAIPanel->Show(panel, true), kNoErr);
    cQVRUIUtils::recalculateKeyViewLoopOfThePanel(panel);
  }
  kxhost::HostPanel& hosted(AIPanelRef panel) { return *plugin.host.panels().panel(panel); }

  InProcessPlugin plugin;
  appkit::Bundle* bundle = nullptr;
};
