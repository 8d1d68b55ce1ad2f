// The plug-in started in a stand-in host with a document in points; a tool is
// selected as the toolbox does it, which makes the tool's controller.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/InProcessPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/ToolCtrlr.h"

// Gives the tool tests a running plug-in and a way to reach the controller of a tool picked by its
// name. A test calls select, works on the returned controller, and reads the host's recorded
// messages through alerts.
inline constexpr const char* kWarpTool = "KALDORIX5: Warp Tool";
inline constexpr const char* kWaveTool = "KALDORIX5: Wave Tool";
inline constexpr const char* kLensTool = "KALDORIX5: Lens Tool";
inline constexpr const char* kCraftTool = "KALDORIX5: Craft Tool";
inline constexpr const char* kRoughTool = "KALDORIX5: Roughening Tool";
inline constexpr const char* kBroomTool = "KALDORIX5: Broom Tool";

class ToolCtrlrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(plugin.start(), kNoErr);
    plugin.host.newDocument();
  }
  void TearDown() override {
    // Checked before quitting, while the host's record of the dialogs still belongs to the test
    // alone.
    EXPECT_TRUE(plugin.host.user().unanswered().empty());
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }

  ToolCtrlr& select(const char* tool) {
    EXPECT_EQ(plugin.host.selectTool(tool), kNoErr);
    EXPECT_NE(gPlugin->toolCtrlr, nullptr) << tool;
    // The reference lasts only as long as the selection: selecting another tool or none destroys
    // this controller and its record.
    return *gPlugin->toolCtrlr;
  }
  template <class Ctrlr>
  Ctrlr& selected(const char* tool) {
    return dynamic_cast<Ctrlr&>(select(tool));
  }
  std::vector<std::string> alerts() {
    std::vector<std::string> texts;
    for (const auto& shown : plugin.host.user().shown()) texts.push_back(shown.text);
    return texts;
  }

  InProcessPlugin plugin;
};
