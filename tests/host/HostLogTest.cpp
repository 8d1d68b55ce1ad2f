// The host's log as the person running kxhost reads it: the system log's
// lines without the addresses that differ from run to run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host.h"
#include "appkit/Application.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

namespace {

TEST(HostLog, ShowsNoAddresses) {
  TempFolder home;
  kxhost::Host host(testHostOptions({home.path()}));
  std::vector<std::string> log;
  host.setLog([&](const std::string& line) { log.push_back(line); });
  for (const char* line : {"<Controller: 0x55d1c2a0f3b0> loaded", "0x1 and 0x", "code 0xZZ at 0xabc", "plain"})
    appkit::log(line);
  EXPECT_EQ(log, (std::vector<std::string>{"log: <Controller: 0x...> loaded", "log: 0x... and 0x",
                                           "log: code 0xZZ at 0x...", "log: plain"}));
}

}  // namespace
