#include "InjectedFailures.h"

#include <gtest/gtest.h>

#include <vector>

#include "AIBlockAlloc.h"
#include "AIErrors.h"
#include "Host.h"
#include "support/TempFolder.h"

using kxhost::InjectedFailures;

namespace {

// Failures added at the start as kxhost adds its --fail arguments, then
// calls of F and G made in turn: which calls of F fail.
struct FailCase {
  const char* name;
  std::vector<std::pair<const char*, int>> failing;  // function and K, counted from the start
  std::vector<int> failedCallsOfF;
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class FailArguments : public ::testing::TestWithParam<FailCase> {};

TEST_P(FailArguments, FailExactlyTheCallsNamed) {
  InjectedFailures failures;
  for (const auto& [function, k] : GetParam().failing) failures.add(function, kOutOfMemoryErr, k - 1);
  std::vector<int> failed;
  for (int call = 1; call <= 20; ++call) {
    if (failures.take("F")) failed.push_back(call);
    failures.take("G");
  }
  EXPECT_EQ(failed, GetParam().failedCallsOfF);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailArguments,
    ::testing::Values(FailCase{"One", {{"F", 3}}, {3}},
                      FailCase{"TheSameFunctionTwice", {{"F", 2}, {"F", 11}}, {2, 11}},
                      FailCase{"GivenOutOfOrder", {{"F", 11}, {"F", 2}}, {2, 11}},
                      FailCase{"TheSameCallTwice", {{"F", 5}, {"F", 5}}, {5}},
                      FailCase{"AnotherFunctionCountsApart", {{"G", 1}, {"F", 4}}, {4}},
                      FailCase{"PastTheLastCall", {{"F", 21}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InjectedFailures, ALaterEntryCountsFromTheCallsMadeWhenItIsAdded) {
  InjectedFailures failures;
  failures.take("F");
  failures.take("F");
  failures.add("F", kOutOfMemoryErr);
  EXPECT_EQ(failures.take("F"), kOutOfMemoryErr);
  EXPECT_EQ(failures.take("F"), kNoErr);
}

TEST(InjectedFailures, CountTheCallsOfEachStep) {
  InjectedFailures failures;
  failures.take("F");
  failures.startStep();
  failures.take("F");
  failures.take("G");
  failures.take("F");
  failures.startStep();
  failures.startStep();
  failures.take("G");
  ASSERT_EQ(failures.spansOfSteps().size(), 3u);
  EXPECT_EQ(failures.spansOfSteps()[0].at("F").first, 2);
  EXPECT_EQ(failures.spansOfSteps()[0].at("F").last, 3);
  EXPECT_EQ(failures.spansOfSteps()[0].at("G").first, 1);
  EXPECT_TRUE(failures.spansOfSteps()[1].empty());
  EXPECT_EQ(failures.spansOfSteps()[2].at("G").last, 2);
}

TEST(InjectedFailures, ReachTheBlockAllocator) {
  TempFolder home;
  kxhost::Host host({home.path()});
  const void* table = nullptr;
  ASSERT_EQ(host.basicSuite()->AcquireSuite(kAIBlockAllocSuite, 3, &table), kNoErr);
  const auto* blocks = static_cast<const AIBlockAllocSuite*>(table);
  void* first = nullptr;
  void* second = nullptr;
  host.failures().add("AllocateBlock", kOutOfMemoryErr, 1);
  ASSERT_EQ(blocks->AllocateBlock(8, "first", &first), kNoErr);
  second = first;
  EXPECT_EQ(blocks->AllocateBlock(8, "second", &second), kOutOfMemoryErr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(host.blocks().live().size(), 1u);
  host.failures().add("DisposeBlock", kOutOfMemoryErr);
  EXPECT_EQ(blocks->DisposeBlock(first), kOutOfMemoryErr);
  EXPECT_EQ(blocks->DisposeBlock(first), kNoErr);
  EXPECT_EQ(host.failures().callCounts().at("AllocateBlock"), 2);
}

}  // namespace
