// What the script tests share: script lines run against a host, what the last
// run printed, its errors included, in output. HostScript gives the lines a
// host of their own, PluginScript one with the plug-in started; both save
// without flushes (support/TestHostOptions.h).
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Host.h"
#include "core/InProcessPlugin.h"
#include "script/ScriptRunner.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

class ScriptOutput {
 protected:
  // False when a line failed.
  bool runLines(kxhost::Host& host, const std::string& text) {
    std::istringstream in(text);
    output.str("");
    return kxscript::ScriptRunner(host, output).run(in);
  }

  std::ostringstream output;
};

class HostScript : public ::testing::Test, protected ScriptOutput {
 protected:
  bool run(const std::string& text) { return runLines(host, text); }

  TempFolder home;
  kxhost::Host host{testHostOptions({home.path()})};
};

class PluginScript : public ::testing::Test, protected ScriptOutput {
 protected:
  void SetUp() override { ASSERT_EQ(plugin.start(), kNoErr); }
  bool run(const std::string& text) { return runLines(plugin.host, text); }

  InProcessPlugin plugin;
};
