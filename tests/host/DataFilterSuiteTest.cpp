// The data-filter suite reads a plug-in's resources from the folder beside its
// library, in parts, and frees each filter when it is unlinked.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AIDataFilter.h"
#include "AIErrors.h"
#include "DataFilterSuite.h"
#include "FakePlugin.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

using kxhost::Host;

namespace {

constexpr int32_t kType = kx_fourcc("PNGI");

// A resource is a file found by the library's path, the type and the id: for Fake.so,
// Fake.resources/PNGI/16050 in the same folder. Fake.so itself is never written, since the
// plug-in's code is the test's own.
class DataFilter : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path folder = plugins.path() / "Fake.resources" / "PNGI";
    std::filesystem::create_directories(folder / "7");  // a folder is no resource
    std::ofstream(folder / "16050", std::ios::binary) << "0123456789";
    ASSERT_EQ(plugin.attach(plugins.path() / "Fake.so"), kNoErr);
    suite = plugin.suite<AIDataFilterSuite>(kAIDataFilterSuite, 1);
    ASSERT_NE(suite, nullptr);
  }
  // The plug-in quits while it still exists.
  ~DataFilter() override { EXPECT_EQ(host.quitApplication(), kNoErr); }
  // Each unlink writes the next filter of the chain into the same variable, until it is null. The
  // handle is taken by value, so the caller still holds the old one afterwards.
  AIErr unlinkAll(AIDataFilterHandle filter) {
    while (filter) {
      if (AIErr err = suite->UnlinkDataFilter(filter, &filter)) return err;
    }
    return kNoErr;
  }

  TempFolder home, plugins;
  Host host{testHostOptions({home.path()})};
  FakePlugin plugin{host};
  const AIDataFilterSuite* suite = nullptr;
};

TEST_F(DataFilter, ReadsTheResourceInPartsUntilItsEnd) {
  AIDataFilterHandle filter = nullptr;
  ASSERT_EQ(suite->NewResourceDataFilter(plugin.self, kType, 16050, "", &filter), kNoErr);
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(kxhost::liveDataFilters(), 1u);
  char buffer[8] = {};
  // The count goes in as the room wanted and comes out as the bytes read: 6 gives "012345", then 8
  // gives only the 4 that are left.
  size_t count = 6;
  ASSERT_EQ(suite->ReadDataFilter(filter, buffer, &count), kNoErr);
  EXPECT_EQ(std::string(buffer, count), "012345");
  count = sizeof buffer;
  ASSERT_EQ(suite->ReadDataFilter(filter, buffer, &count), kNoErr);
  EXPECT_EQ(std::string(buffer, count), "6789");
  count = sizeof buffer;
  ASSERT_EQ(suite->ReadDataFilter(filter, buffer, &count), kNoErr);
  // The end of the resource is a count of 0 with no error, so a reader must stop on the count.
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(unlinkAll(filter), kNoErr);
  EXPECT_EQ(kxhost::liveDataFilters(), 0u);
  AIDataFilterHandle next = nullptr;
  EXPECT_EQ(suite->UnlinkDataFilter(filter, &next), kBadParameterErr) << "an unlinked filter is gone";
}

TEST_F(DataFilter, AMissingResourceOrABadRequestGivesNoFilter) {
  struct Case {
    const char* what;
    SPPluginRef plugin;
    int32_t type, id;
    const char* name;
    AIErr err;
  };
  // Each row changes the request that succeeds above. An empty name is accepted there, and the
  // null name of the folder row fails only for want of a file, while "x" is a bad parameter.
  const Case cases[] = {
      {"another id", plugin.self, kType, 16051, "", kResourceNotFoundErr},
      {"another type", plugin.self, kx_fourcc("PNGX"), 16050, "", kResourceNotFoundErr},
      {"a folder", plugin.self, kType, 7, nullptr, kResourceNotFoundErr},
      {"a name", plugin.self, kType, 16050, "x", kBadParameterErr},
      {"no plug-in", nullptr, kType, 16050, "", kBadParameterErr},
  };
  for (const Case& c : cases) {
    // Starts as a non-null value, so the null found afterwards proves that the failed call cleared
    // it.
    AIDataFilterHandle filter = reinterpret_cast<AIDataFilterHandle>(&plugin);
    EXPECT_EQ(suite->NewResourceDataFilter(c.plugin, c.type, c.id, c.name, &filter), c.err) << c.what;
    EXPECT_EQ(filter, nullptr) << c.what;
  }
  // A refused request must not leave a half-made filter alive.
  EXPECT_EQ(kxhost::liveDataFilters(), 0u);
}

}  // namespace
