/*
 * Checks the table of injected failures that suite functions consult when called: take counts one
 * call of a name and answers kNoErr, or the code armed for that very call. add arms a code for a
 * name, with the number of further calls to let pass first, counted from those already made. The
 * first tests drive a table alone, from one thread and from several, then read the counts it kept.
 * The later ones go through suites acquired from a host, where the test arms host.failures() and
 * the suite function takes from it.
 */
#include "InjectedFailures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AIAnnotatorDrawer.h"
#include "AIAppContext.h"
#include "AIBlockAlloc.h"
#include "AICharacterEncoding.h"
#include "AIErrors.h"
#include "AIFolderDialog.h"
#include "AILimits.h"
#include "AIPanel.h"
#include "AIPanelFlyoutMenu.h"
#include "AIPreference.h"
#include "AIRealBezier.h"
#include "AIRealMath.h"
#include "AITextPrompt.h"
#include "AIUser.h"
#include "Host.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

using kxhost::InjectedFailures;

namespace {

// Failures added at the start as kxhost adds its --fail arguments, then
// calls of F and G made in turn: which calls of F fail.
struct FailCase {
  const char* name;
  std::vector<std::pair<const char*, int>> failing;  // function and K, counted from the start
  // Numbered from 1 and in rising order, whatever the order of the entries, because the test
  // collects them as the calls are made.
  std::vector<int> failedCallsOfF;
};

// GoogleTest finds this by the argument's namespace when it prints a parameter, which would
// otherwise appear as raw bytes.
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class FailArguments : public ::testing::TestWithParam<FailCase> {};

TEST_P(FailArguments, FailExactlyTheCallsNamed) {
  InjectedFailures failures;
  // K counts from 1 while add wants the calls to let pass, hence the 1 taken off: {"F", 3} lets
  // two calls pass and fails the third.
  for (const auto& [function, k] : GetParam().failing) failures.add(function, kOutOfMemoryErr, k - 1);
  std::vector<int> failed;
  int failedOfG = 0;
  // Twenty calls of each name reach all the armed calls except the 21 of PastTheLastCall, which
  // must stay unanswered. G is called between the calls of F, so a count shared by the two names
  // would show.
  for (int call = 1; call <= 20; ++call) {
    if (failures.take("F")) failed.push_back(call);
    if (failures.take("G")) ++failedOfG;
  }
  EXPECT_EQ(failed, GetParam().failedCallsOfF);
  EXPECT_EQ(failedOfG, std::count_if(GetParam().failing.begin(), GetParam().failing.end(),
                                     [](const auto& f) { return std::string_view(f.first) == "G"; }));
}

// In TheSameCallTwice both entries name call 5 and one failure is expected: the second entry must
// not move on to call 6.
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
  ASSERT_EQ(failures.take("F"), kNoErr);
  ASSERT_EQ(failures.take("F"), kNoErr);
  // Without a third argument no call is let pass. Two calls were made before, so this fails the
  // third call of F, and the fourth succeeds again because an entry is used up by its failure.
  failures.add("F", kOutOfMemoryErr);
  EXPECT_EQ(failures.take("F"), kOutOfMemoryErr);
  EXPECT_EQ(failures.take("F"), kNoErr);
}

// Pure suites are called from a plug-in's worker threads: each call counts
// once, and an armed failure is answered to exactly one of them.
struct ThreadedCase {
  const char* name;
  int failing;  // K of the failing call, 0 for none
};

void PrintTo(const ThreadedCase& c, std::ostream* os) { *os << c.name; }

class CallsFromThreads : public ::testing::TestWithParam<ThreadedCase> {};

TEST_P(CallsFromThreads, AreEachCountedOnce) {
  // Four threads of 2000 calls make 8000. The armed call, 4321, lies beyond what one thread makes,
  // so it is reached only if the threads add to one count.
  constexpr int kThreads = 4;
  constexpr int kCallsEach = 2000;
  InjectedFailures failures;
  if (GetParam().failing) failures.add("Evaluate", kOutOfMemoryErr, GetParam().failing - 1);
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kCallsEach; ++i) {
        if (failures.take("Evaluate")) ++failed;
        EXPECT_EQ(failures.take("Divide"), kNoErr);
      }
    });
  // The counts are read after the joins, when no thread is still adding to them.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(failures.callCounts().at("Evaluate"), kThreads * kCallsEach);
  EXPECT_EQ(failures.callCounts().at("Divide"), kThreads * kCallsEach);
  // Which thread meets the failure depends on their timing, so only the number of failures is
  // checked.
  EXPECT_EQ(failed, GetParam().failing ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CallsFromThreads,
                         ::testing::Values(ThreadedCase{"NothingArmed", 0}, ThreadedCase{"OneArmed", 4321}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names whose addresses land in one slot of the look-up by address (8 KiB
// apart) are each counted apart, from several threads at once, and an armed
// one fails at the one call it was armed for.
TEST(InjectedFailures, NamesSharingASlotCountApartFromThreads) {
  constexpr int kNames = 6, kThreads = 4, kCallsEach = 500;
  // The rows of an array lie one after another, so the row length alone sets the distance between
  // the names; each text fills just the first few bytes of its row.
  static char names[kNames][8192];
  for (int n = 0; n < kNames; ++n) std::snprintf(names[n], sizeof names[n], "Shared%d", n);
  InjectedFailures failures;
  // This call before the threads start is the one added for n == 0 below: Shared0 ends at 2001
  // calls, the other names at 4 * 500 = 2000.
  ASSERT_EQ(failures.take(static_cast<const char*>(names[0])), kNoErr);
  // Armed through a literal, whose address is not that of names[4], so the entry has to be matched
  // by text. It lets 777 calls pass and fails the 778th, which the 500 calls of one thread could
  // not reach.
  failures.add("Shared4", kOutOfMemoryErr, 777);
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kCallsEach; ++i)
        for (const char* name : names)
          if (failures.take(name)) ++failed;
    });
  for (std::thread& t : threads) t.join();
  const auto counts = failures.callCounts();
  for (int n = 0; n < kNames; ++n) EXPECT_EQ(counts.at(names[n]), kThreads * kCallsEach + (n == 0)) << names[n];
  EXPECT_EQ(failed, 1);
}

TEST(InjectedFailures, EveryFunctionCountsApartHoweverManyThereAre) {
  InjectedFailures failures;
  constexpr int kFunctions = 3000;
  // Each round starts one name later: F0 is called in round 0 only, F1 in two rounds and the names
  // from F2 on in all three. F2999 gets its fourth call after the failure is armed. The names are
  // temporary strings, so their text must tell them apart, not where they are stored.
  for (int round = 0; round < 3; ++round)
    for (int f = round; f < kFunctions; ++f) ASSERT_EQ(failures.take("F" + std::to_string(f)), kNoErr);
  failures.add("F2999", kOutOfMemoryErr);
  EXPECT_EQ(failures.take("F2999"), kOutOfMemoryErr);
  const auto counts = failures.callCounts();
  ASSERT_EQ(counts.size(), size_t(kFunctions));
  EXPECT_EQ(counts.at("F0"), 1);
  EXPECT_EQ(counts.at("F1"), 2);
  EXPECT_EQ(counts.at("F1234"), 3);
  EXPECT_EQ(counts.at("F2999"), 4);
}

// The suites pass literal names, found by their address; the same text at
// another address, or given as text, is the same function all the same.
TEST(InjectedFailures, ANameIsOneFunctionAtEveryAddress) {
  InjectedFailures failures;
  // Two arrays are two objects with addresses of their own, while two equal literals could be
  // merged into one.
  const char first[] = "Convert";
  const char second[] = "Convert";
  ASSERT_EQ(failures.take(first), kNoErr);
  ASSERT_EQ(failures.takeOnHostThread(second), kNoErr);
  ASSERT_EQ(failures.take(std::string("Convert")), kNoErr);
  // Three calls were made, each by a different route, and one more is let pass: call 4 succeeds,
  // call 5 fails and call 6 succeeds, though the three routes and the literal given here are
  // mixed.
  failures.add("Convert", kOutOfMemoryErr, 1);
  EXPECT_EQ(failures.takeOnHostThread(first), kNoErr);
  EXPECT_EQ(failures.take(second), kOutOfMemoryErr);
  EXPECT_EQ(failures.takeOnHostThread(second), kNoErr);
  EXPECT_EQ(failures.callCounts().at("Convert"), 6);
}

// More names than the address look-up has slots: those it cannot keep are
// found by their text.
TEST(InjectedFailures, NamesSharingAnAddressSlotCountApart) {
  InjectedFailures failures;
  std::vector<std::string> names;
  // All names are stored before the first is taken. A growing vector moves its strings, and a
  // short string's characters may move with it, so pointers taken during the filling would not
  // hold for the second round.
  for (int f = 0; f < 3000; ++f) names.push_back("F" + std::to_string(f));
  for (int round = 0; round < 2; ++round)
    for (const std::string& name : names) ASSERT_EQ(failures.takeOnHostThread(name.c_str()), kNoErr);
  failures.add("F2345", kCantHappenErr);
  EXPECT_EQ(failures.takeOnHostThread(names[2345].c_str()), kCantHappenErr);
  const auto counts = failures.callCounts();
  ASSERT_EQ(counts.size(), names.size());
  EXPECT_EQ(counts.at("F0"), 2);
  // Two rounds and the failed call make 3: a call answered with a failure is counted like the
  // others.
  EXPECT_EQ(counts.at("F2345"), 3);
}

TEST(InjectedFailures, CountTheCallsOfEachStep) {
  InjectedFailures failures;
  // Made before the first startStep, this call belongs to no step, yet it is counted: the first
  // step's calls of F are therefore numbers 2 and 3, not 1 and 2.
  ASSERT_EQ(failures.take("F"), kNoErr);
  failures.startStep();
  ASSERT_EQ(failures.take("F"), kNoErr);
  ASSERT_EQ(failures.take("G"), kNoErr);
  ASSERT_EQ(failures.take("F"), kNoErr);
  failures.startStep();
  // Started straight after another, so the step between them has no calls. It keeps an empty
  // entry, and the index into spansOfSteps stays the step's place in the run.
  failures.startStep();
  ASSERT_EQ(failures.take("G"), kNoErr);
  ASSERT_EQ(failures.spansOfSteps().size(), 3u);
  EXPECT_EQ(failures.spansOfSteps()[0].at("F").first, 2);
  EXPECT_EQ(failures.spansOfSteps()[0].at("F").last, 3);
  EXPECT_EQ(failures.spansOfSteps()[0].at("G").first, 1);
  EXPECT_TRUE(failures.spansOfSteps()[1].empty());
  // Numbers run on across steps: G was call 1 in the first step, so its one call here is call 2.
  EXPECT_EQ(failures.spansOfSteps()[2].at("G").last, 2);
}

TEST(InjectedFailures, ReachTheBlockAllocator) {
  TempFolder home;
  kxhost::Host host(testHostOptions({home.path()}));
  const void* table = nullptr;
  ASSERT_EQ(host.basicSuite()->AcquireSuite(kAIBlockAllocSuite, 3, &table), kNoErr);
  const auto* blocks = static_cast<const AIBlockAllocSuite*>(table);
  void* first = nullptr;
  void* second = nullptr;
  host.failures().add("AllocateBlock", kOutOfMemoryErr, 1);
  ASSERT_EQ(blocks->AllocateBlock(8, "first", &first), kNoErr);
  // Set to a valid pointer first, so that finding null afterwards proves that the failing call
  // cleared the result.
  second = first;
  EXPECT_EQ(blocks->AllocateBlock(8, "second", &second), kOutOfMemoryErr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(host.blocks().live().size(), 1u);
  host.failures().add("DisposeBlock", kOutOfMemoryErr);
  // An injected failure must leave the block allocated, or the second DisposeBlock would have
  // nothing to free.
  EXPECT_EQ(blocks->DisposeBlock(first), kOutOfMemoryErr);
  EXPECT_EQ(blocks->DisposeBlock(first), kNoErr);
  EXPECT_EQ(host.failures().callCounts().at("AllocateBlock"), 2);
}

// A suite function called with nothing to work on: the injected failure is
// answered before the arguments are looked at.
struct SuiteCall {
  // The name under which the table counts the function, which need not be the suite member's name:
  // the flyout menu suite's Create goes by CreateFlyoutMenu, as Create is the panel suite's.
  const char* function;
  const char* suite;
  int version;
  // A plain function pointer, so the lambdas in the list can capture nothing and get the suite's
  // table as their argument.
  AIErr (*call)(const void* table) KX_NODISCARD;
};

void PrintTo(const SuiteCall& c, std::ostream* os) { *os << c.function; }

// The cast is unchecked: Suite must be the type that belongs to the suite name and version in the
// same row.
template <typename Suite>
const Suite& as(const void* table) {
  return *static_cast<const Suite*>(table);
}

class SuiteFunctionFailure : public ::testing::TestWithParam<SuiteCall> {};

TEST_P(SuiteFunctionFailure, AnswersTheInjectedCode) {
  const SuiteCall& c = GetParam();
  TempFolder home;
  kxhost::Host host(testHostOptions({home.path()}));
  const void* table = nullptr;
  ASSERT_EQ(host.basicSuite()->AcquireSuite(c.suite, c.version, &table), kNoErr);
  host.failures().add(c.function, kOutOfMemoryErr);
  EXPECT_EQ(c.call(table), kOutOfMemoryErr);
  // The entry is used up, so this call reaches the function itself with the same empty arguments.
  // It need not succeed; it must only answer something other than the injected code.
  EXPECT_NE(c.call(table), kOutOfMemoryErr);
  EXPECT_EQ(host.failures().callCounts().at(c.function), 2);
}

// A new row needs a call that the function can also take without an injected failure, since the
// test makes it twice, and an answer then that is not kOutOfMemoryErr.
INSTANTIATE_TEST_SUITE_P(
    Suites, SuiteFunctionFailure,
    ::testing::Values(
        SuiteCall{"Create", kAIPanelSuite, 5,
                  [](const void* t) {
                    AIPanelRef panel = nullptr;
                    return as<AIPanelSuite>(t).Create(nullptr, "p", "P", 1, {}, false, nullptr, nullptr, &panel);
                  }},
        SuiteCall{"Destroy", kAIPanelSuite, 5, [](const void* t) { return as<AIPanelSuite>(t).Destroy(nullptr); }},
        SuiteCall{"Show", kAIPanelSuite, 5, [](const void* t) { return as<AIPanelSuite>(t).Show(nullptr, true); }},
        SuiteCall{"GetDisplayScaling", kAIPanelSuite, 5,
                  [](const void* t) {
                    AIReal scaling = 0;
                    return as<AIPanelSuite>(t).GetDisplayScaling(nullptr, &scaling);
                  }},
        SuiteCall{"CreateFlyoutMenu", kAIPanelFlyoutMenuSuite, 3,
                  [](const void* t) { return as<AIPanelFlyoutMenuSuite>(t).Create(nullptr); }},
        SuiteCall{"AppendItem", kAIPanelFlyoutMenuSuite, 3,
                  [](const void* t) { return as<AIPanelFlyoutMenuSuite>(t).AppendItem(nullptr, 1, "item"); }},
        SuiteCall{"GetIntegerPreference", kAIPreferenceSuite, 3,
                  [](const void* t) { return as<AIPreferenceSuite>(t).GetIntegerPreference(nullptr, nullptr, nullptr); }},
        SuiteCall{"PutPointPreference", kAIPreferenceSuite, 3,
                  [](const void* t) { return as<AIPreferenceSuite>(t).PutPointPreference(nullptr, nullptr, nullptr); }},
        SuiteCall{"ErrorAlert", kAIUserSuite, 8, [](const void* t) { return as<AIUserSuite>(t).ErrorAlert(nullptr); }},
        SuiteCall{"MessageAlert", kAIUserSuite, 8,
                  [](const void* t) { return as<AIUserSuite>(t).MessageAlert(nullptr); }},
        SuiteCall{"YesNoAlert", kAIUserSuite, 8,
                  [](const void* t) { return as<AIUserSuite>(t).YesNoAlert(nullptr, nullptr); }},
        SuiteCall{"NumberToText", kAIUserSuite, 8,
                  [](const void* t) { return as<AIUserSuite>(t).NumberToText(1, 2, nullptr, 0); }},
        SuiteCall{"LengthToRulerText", kAIUserSuite, 8,
                  [](const void* t) { return as<AIUserSuite>(t).LengthToRulerText(1, 0, 2, nullptr, 0); }},
        SuiteCall{"RulerTextToLength", kAIUserSuite, 8,
                  [](const void* t) { return as<AIUserSuite>(t).RulerTextToLength(nullptr, 0, nullptr); }},
        SuiteCall{"ConvertBuffer", kAICharacterEncodingSuite, 1,
                  [](const void* t) {
                    return as<AICharacterEncodingSuite>(t).ConvertBuffer(nullptr, 0, 0, nullptr, 0, 0, nullptr, false);
                  }},
        SuiteCall{"GetMaxArtCount", kAILimitsSuite, 2,
                  [](const void* t) { return as<AILimitsSuite>(t).GetMaxArtCount(nullptr); }},
        SuiteCall{"GetLargestCoordinate", kAILimitsSuite, 2,
                  [](const void* t) { return as<AILimitsSuite>(t).GetLargestCoordinate(nullptr); }},
        SuiteCall{"PushAppContext", kAIAppContextSuite, 3,
                  [](const void* t) { return as<AIAppContextSuite>(t).PushAppContext(nullptr, nullptr); }},
        SuiteCall{"PopAppContext", kAIAppContextSuite, 3,
                  [](const void* t) { return as<AIAppContextSuite>(t).PopAppContext(nullptr); }},
        SuiteCall{"PromptForText", kAITextPromptSuite, 1,
                  [](const void* t) {
                    return as<AITextPromptSuite>(t).PromptForText(nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0);
                  }},
        SuiteCall{"ChooseFolder", kAIFolderDialogSuite, 2,
                  [](const void* t) { return as<AIFolderDialogSuite>(t).ChooseFolder(nullptr, nullptr, nullptr, 0); }},
        SuiteCall{"DrawBeziers", kAIAnnotatorDrawerSuite, 5,
                  [](const void* t) { return as<AIAnnotatorDrawerSuite>(t).DrawBeziers(nullptr, nullptr, 0, false); }},
        SuiteCall{"SetColor", kAIAnnotatorDrawerSuite, 5,
                  [](const void* t) { return as<AIAnnotatorDrawerSuite>(t).SetColor(nullptr, nullptr); }},
        SuiteCall{"Length", kAIRealBezierSuite, 3,
                  [](const void* t) { return as<AIRealBezierSuite>(t).Length(nullptr, 1, nullptr); }},
        SuiteCall{"TAtLength", kAIRealBezierSuite, 3,
                  [](const void* t) { return as<AIRealBezierSuite>(t).TAtLength(nullptr, 1, 1, nullptr); }},
        SuiteCall{"AIRealMatrixInvert", kAIRealMathSuite, 3,
                  [](const void* t) {
                    // An all-zero matrix has no inverse, so the call that is not made to fail has
                    // nothing it could invert.
                    AIRealMatrix singular{};
                    return as<AIRealMathSuite>(t).AIRealMatrixInvert(&singular);
                  }}),
    [](const auto& info) { return std::string(info.param.function); });

}  // namespace
