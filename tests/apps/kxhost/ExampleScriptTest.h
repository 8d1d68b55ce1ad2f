// Runs an example script of examples/ in a started plug-in, from its home
// folder, where the script saves and names its folders.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "appkit/Clock.h"
#include "core/InProcessPlugin.h"
#include "core/PresetTestSupport.h"
#include "script/ScriptRunner.h"

class ExampleScript : public ::testing::Test {
 protected:
  // The build whose profile the test binary links.
#if KX_REAL_IS_FLOAT
  static constexpr const char* kBuildFile = "KALDORIX5_CS6.so";
#else
  static constexpr const char* kBuildFile = "KALDORIX5-CC.so";
#endif
  void SetUp() override {
    ASSERT_EQ(plugin.start(kBuildFile), kNoErr);
    std::filesystem::current_path(plugin.home.path());
  }
  void TearDown() override {
    std::filesystem::current_path(startedIn);
    EXPECT_EQ(plugin.host.quitApplication(), kNoErr);
  }
  // What the script printed; a failed run fails the test.
  std::string run(const std::string& script) {
    std::ostringstream out;
    EXPECT_TRUE(kxscript::runScriptFile(plugin.host, std::filesystem::path(KX_EXAMPLES_DIR) / script, out, out))
        << out.str();
    return out.str();
  }
  // The SVG the script saved, against the one kept beside the tests;
  // KX_UPDATE_GOLDEN=1 keeps the new one after a change that is meant.
  void expectSvgAsKept(const std::string& saved, const std::string& kept) {
    const std::string svg = readFile(plugin.home.path() / saved);
    const auto keptPath = std::filesystem::path(KX_TESTS_DIR) / "apps" / "kxhost" / kept;
    if (std::getenv("KX_UPDATE_GOLDEN")) std::ofstream(keptPath) << svg;
    EXPECT_EQ(svg, readFile(keptPath)) << "the drawing changed; look at the SVG, then KX_UPDATE_GOLDEN=1";
  }

  const std::filesystem::path startedIn = std::filesystem::current_path();
  InProcessPlugin plugin;
};

// An example script run as kxhost runs it: the application started, the
// menus asking the document, and the clock the script may set released after.
class StartedExampleScript : public ExampleScript {
 protected:
  void SetUp() override {
    ExampleScript::SetUp();
    ASSERT_EQ(plugin.host.startApplication(), kNoErr);
    plugin.host.menuConditions = [this] { return plugin.host.documentMenuFacts(); };
  }
  void TearDown() override {
    ExampleScript::TearDown();
    appkit::Clock::release();
  }
};
