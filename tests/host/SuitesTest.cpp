/*
 * Asks a host for suites by name and version, then calls through the tables it hands back, with
 * good arguments and with handles it never gave out. Each test makes a temporary folder and then a
 * host rooted in it; the order matters, because locals are destroyed in reverse and the host must
 * go before its folder. The acquire helper turns a refusal into a null pointer, so tests compare
 * against null and not against an error code.
 */
#include <gtest/gtest.h>

#include "AIBlockAlloc.h"
#include "AIErrors.h"
#include "AIFolders.h"
#include "AINotifier.h"
#include "AIPlugin.h"
#include "Host.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

using kxhost::Host;

namespace {

// A non-zero answer from AcquireSuite means failure and becomes null. The cast is unchecked:
// `Suite` has to be the table type that belongs to the name and version asked for.
template <typename Suite>
const Suite* acquire(Host& host, const char* name, int32_t version) {
  const void* table = nullptr;
  return host.basicSuite()->AcquireSuite(name, version, &table) ? nullptr : static_cast<const Suite*>(table);
}

}  // namespace

TEST(HostSuites, AreOfferedWithinTheirVersionRange) {
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  EXPECT_NE(acquire<AIBlockAllocSuite>(host, kAIBlockAllocSuite, 3), nullptr);
  EXPECT_EQ(acquire<AIBlockAllocSuite>(host, kAIBlockAllocSuite, 99), nullptr);
  EXPECT_EQ(acquire<AIBlockAllocSuite>(host, "No Such Suite", 1), nullptr);
}

TEST(HostSuites, ARefusedSuiteIsRefusedAtThatVersionOnly) {
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  // Version 3 is offered by default, as the test above shows, so the null below comes from this
  // refusal. Version 2 of the same suite stays available.
  host.refuseSuite(kAIBlockAllocSuite, 3);
  EXPECT_EQ(acquire<AIBlockAllocSuite>(host, kAIBlockAllocSuite, 3), nullptr);
  EXPECT_NE(acquire<AIBlockAllocSuite>(host, kAIBlockAllocSuite, 2), nullptr);
}

TEST(HostSuites, ReleasingWhatWasNotAcquiredFails) {
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  // Releases are counted against acquisitions: none yet, so this fails; after one acquisition one
  // release succeeds and the next fails again.
  EXPECT_EQ(host.basicSuite()->ReleaseSuite(kAIBlockAllocSuite, 3), kBadParameterErr);
  ASSERT_NE(acquire<AIBlockAllocSuite>(host, kAIBlockAllocSuite, 3), nullptr);
  EXPECT_EQ(host.basicSuite()->ReleaseSuite(kAIBlockAllocSuite, 3), kNoErr);
  EXPECT_EQ(host.basicSuite()->ReleaseSuite(kAIBlockAllocSuite, 3), kBadParameterErr);
}

TEST(HostSuites, AnswerBadHandlesWithAnError) {
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  auto* notifier = acquire<AINotifierSuite>(host, kAINotifierSuite, 5);
  auto* plugin = acquire<AIPluginSuite>(host, kAIPluginSuite, 6);
  auto* blocks = acquire<AIBlockAllocSuite>(host, kAIBlockAllocSuite, 3);
  ASSERT_TRUE(notifier && plugin && blocks);
  AINotifierHandle handle = nullptr;
  // The address of a local is not null but is no handle of the host's, so a null check alone would
  // let it through. The notifier and block calls below use the same trick.
  auto stranger = reinterpret_cast<SPPluginRef>(&handle);
  EXPECT_EQ(notifier->AddNotifier(stranger, "n", "t", &handle), kBadParameterErr);
  EXPECT_EQ(notifier->SetNotifierActive(reinterpret_cast<AINotifierHandle>(&handle), 1), kBadParameterErr);
  char path[64];
  EXPECT_EQ(plugin->GetPluginFileSpecification(stranger, path, sizeof path), kBadParameterErr);
  EXPECT_EQ(blocks->DisposeBlock(&handle), kBadParameterErr);
}

TEST(HostSuites, FindFolderCreatesTheHostFoldersUnderItsRoot) {
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  auto* folders = acquire<AIFoldersSuite>(host, kAIFoldersSuite, 5);
  ASSERT_NE(folders, nullptr);
  char path[1024];
  ASSERT_EQ(folders->FindFolder(kAIUserSupportFolderType, true, path, sizeof path), kNoErr);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(std::filesystem::path(path).parent_path(), home.path());
  // Four bytes cannot hold the folder's path, and the call must report that instead of succeeding
  // with a cut-off path.
  char tiny[4];
  EXPECT_EQ(folders->FindFolder(kAIUserSupportFolderType, false, tiny, sizeof tiny), kOutputTooShortErr);
  EXPECT_EQ(folders->FindFolder(12345, false, path, sizeof path), kBadParameterErr);
}
