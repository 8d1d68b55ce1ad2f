/*
 * Calls the text prompt and URL suites through the tables the host hands out, with a scripted user
 * in place of a person. Answers are queued on host.user() before the calls that use them up in
 * order; afterwards the tests read back which prompts were shown, which went unanswered and which
 * addresses were opened. Each test has its own host and home folder, so no queue or record is
 * shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AIErrors.h"
#include "AITextPrompt.h"
#include "AIURL.h"
#include "Host.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

using kxhost::Host;

namespace {

// Null when the host refuses the name or version: any nonzero error from AcquireSuite counts.
template <typename Suite>
const Suite* acquireSuite(Host& host, const char* name, int32_t version) {
  const void* table = nullptr;
  return host.basicSuite()->AcquireSuite(name, version, &table) ? nullptr : static_cast<const Suite*>(table);
}

class TextPrompt : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(suite, nullptr); }
  // The buffer is filled with '#' and has no terminator of its own, so it is read as a string only
  // after a call that succeeded.
  AIErr prompt(std::string& entered, int32_t maxCharacters = 255, size_t capacity = 64) {
    std::vector<char> out(capacity, '#');
    const AIErr err =
        suite->PromptForText("Title", "Message", "Name:", "Preset #2", maxCharacters, out.data(), out.size());
    entered = err ? "" : out.data();
    return err;
  }

  // The order of these three matters: the host's options need the folder's path, and the suite is
  // acquired from the host.
  TempFolder home;
  Host host{testHostOptions({home.path()})};
  const AITextPromptSuite* suite = acquireSuite<AITextPromptSuite>(host, kAITextPromptSuite, 2);
};

TEST_F(TextPrompt, GivesWhatTheUserTypedOrKept) {
  host.user().queueText("Warm");
  host.user().queueTextAccepted();
  std::string entered;
  EXPECT_EQ(prompt(entered), kNoErr);
  EXPECT_EQ(entered, "Warm");
  EXPECT_EQ(prompt(entered), kNoErr);
  EXPECT_EQ(entered, "Preset #2");
  ASSERT_EQ(host.user().textPrompts().size(), 2u);
  const kxhost::TextPrompt& shown = host.user().textPrompts()[0];
  EXPECT_EQ(shown.title, "Title");
  EXPECT_EQ(shown.message, "Message");
  EXPECT_EQ(shown.label, "Name:");
  EXPECT_EQ(shown.initial, "Preset #2");
  EXPECT_EQ(shown.maxCharacters, 255);
}

TEST_F(TextPrompt, TheFieldTakesNoMoreCharactersThanAllowed) {
  // Three characters of two bytes each: the limit of 3 counts characters, so six bytes come back.
  host.user().queueText("\xC3\xA4\xC3\xB6\xC3\xBC xyz");
  std::string entered;
  EXPECT_EQ(prompt(entered, 3), kNoErr);
  EXPECT_EQ(entered, "\xC3\xA4\xC3\xB6\xC3\xBC");
}

TEST_F(TextPrompt, TextThatDoesNotFitIsCutAtACharacterBoundary) {
  // Four bytes of text and a terminator need five. A capacity of 4 leaves three for text, and the
  // third would be half a character.
  host.user().queueText("ab\xC3\xA4");
  std::string entered;
  EXPECT_EQ(prompt(entered, 255, 4), kNoErr);
  EXPECT_EQ(entered, "ab");
}

TEST_F(TextPrompt, CancelledOrUnansweredGivesCanceled) {
  host.user().queueTextCancel();
  std::string entered;
  EXPECT_EQ(prompt(entered), kCanceledErr);
  // A queued cancel is an answer; the second prompt finds the queue empty and is listed.
  EXPECT_TRUE(host.user().unanswered().empty());
  EXPECT_EQ(prompt(entered), kCanceledErr);
  EXPECT_EQ(host.user().unanswered(), std::vector<std::string>{"Message"});
}

TEST_F(TextPrompt, RefusesMissingArguments) {
  char out[8];
  EXPECT_EQ(suite->PromptForText(nullptr, "m", "l", "", 5, out, sizeof out), kBadParameterErr);
  EXPECT_EQ(suite->PromptForText("t", "m", "l", "", 5, out, 0), kBadParameterErr);
  EXPECT_TRUE(host.user().textPrompts().empty());
}

TEST(URLs, OpenInTheBrowserWhenThereIsOne) {
  TempFolder home;
  Host host{testHostOptions({home.path()})};
  const auto* suite = acquireSuite<AIURLSuite>(host, kAIURLSuite, 4);
  ASSERT_NE(suite, nullptr);
  EXPECT_TRUE(suite->IsURLSupported());
  EXPECT_EQ(suite->OpenURL("https://example.org/"), kNoErr);
  host.user().setHasBrowser(false);
  EXPECT_FALSE(suite->IsURLSupported());
  EXPECT_EQ(suite->OpenURL("https://example.org/other"), kCantHappenErr);
  EXPECT_EQ(host.user().openedURLs(), std::vector<std::string>{"https://example.org/"});
}

}  // namespace
