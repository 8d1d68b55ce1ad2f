// A plug-in made of the test's own code, for testing the host alone: its
// start-up runs the test's function with the suites it asks for, and every
// other message is recorded and answered by the test's function.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "AIErrors.h"
#include "ErrorFunction.h"
#include "Host.h"
#include "SPMessages.h"

class FakePlugin {
 public:
  struct Received {
    std::string caller;
    std::string selector;
  };

  explicit FakePlugin(kxhost::Host& host) : host_(host) { current() = this; }
  ~FakePlugin() { current() = nullptr; }

  // Attaches the plug-in to the host, which sends it the start-up message.
  AIErr attach(const std::filesystem::path& file = "/nowhere/Fake.so") { return host_.attachPlugin(entry, file); }

  template <typename Suite>
  const Suite* suite(const char* name, int32_t version) {
    const void* table = nullptr;
    return host_.basicSuite()->AcquireSuite(name, version, &table) ? nullptr : static_cast<const Suite*>(table);
  }

  // Runs inside the start-up message; its result is the start-up's.
  ErrorFunction<AIErr()> onStartup = [] { return kNoErr; };
  // Answers each later message after it is recorded.
  ErrorFunction<AIErr(const Received&, void* message)> onMessage = [](const Received&, void*) { return kNoErr; };

  SPPluginRef self = nullptr;  // as the host names the plug-in
  std::vector<Received> received;

  std::vector<std::string> selectors() const {
    std::vector<std::string> out;
    for (const Received& r : received) out.push_back(r.selector);
    return out;
  }

 private:
  static FakePlugin*& current() {
    static FakePlugin* plugin = nullptr;
    return plugin;
  }
  static AIErr entry(const char* caller, const char* selector, void* message) {
    FakePlugin& p = *current();
    auto* data = static_cast<SPMessageData*>(message);
    if (std::string(selector) == kSPInterfaceStartupSelector) {
      p.self = data->self;
      return p.onStartup();
    }
    if (std::string(selector) == kSPInterfaceShutdownSelector) return kNoErr;
    p.received.push_back({caller, selector});
    return p.onMessage(p.received.back(), message);
  }

  kxhost::Host& host_;
};

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

// A host with the fake plug-in attached by the test.
class HostWithFakePlugin : public ::testing::Test {
 protected:
  // The host lets the plug-in go while the plug-in is still there.
  ~HostWithFakePlugin() override { EXPECT_EQ(host.quitApplication(), kNoErr); }

  TempFolder home;
  kxhost::Host host{testHostOptions({home.path()})};
  FakePlugin plugin{host};
};
