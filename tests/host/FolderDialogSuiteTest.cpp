/*
 * Answers folder choices from a queue filled beforehand, in place of a user, and checks what the
 * plug-in's suite call returns. The fixture acquires the suite from the host and collects the
 * host's log lines. A test queues folders or cancels first, then calls choose, which takes the
 * answers in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AIErrors.h"
#include "AIFolderDialog.h"
#include "Host.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

using kxhost::Host;

namespace {

class FolderDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    host.setLog([this](const std::string& line) { log.push_back(line); });
    const void* table = nullptr;
    ASSERT_EQ(host.basicSuite()->AcquireSuite(kAIFolderDialogSuite, 3, &table), kNoErr);
    suite = static_cast<const AIFolderDialogSuite*>(table);
  }
  AIErr choose(const char* title, std::string& chosen, size_t capacity = 256) {
    std::vector<char> out(capacity);
    // The start folder is fixed, so the recorded prompts can be checked against it.
    AIErr err = suite->ChooseFolder(title, "/start/here", out.data(), out.size());
    // A failed choice gives an empty string, whatever the buffer holds.
    chosen = err ? "" : out.data();
    return err;
  }

  TempFolder home;
  // Declared after home, whose path it is built from, and so destroyed before that folder.
  Host host{testHostOptions({home.path()})};
  const AIFolderDialogSuite* suite = nullptr;
  std::vector<std::string> log;
};

TEST_F(FolderDialog, GivesTheScriptedFoldersInOrderAndRecordsEachPrompt) {
  host.user().queueFolder("/one/");
  host.user().queueFolderCancel();
  host.user().queueFolder("/two");
  std::string chosen;
  EXPECT_EQ(choose("First", chosen), kNoErr);
  // The trailing slash is dropped for the plug-in, while the log below keeps the folder as queued.
  EXPECT_EQ(chosen, "/one");
  EXPECT_EQ(choose("Second", chosen), kCanceledErr);
  EXPECT_EQ(choose("Third", chosen), kNoErr);
  EXPECT_EQ(chosen, "/two");
  ASSERT_EQ(host.user().folderPrompts().size(), 3u);
  EXPECT_EQ(host.user().folderPrompts()[1].title, "Second");
  EXPECT_EQ(host.user().folderPrompts()[2].startFolder, "/start/here");
  EXPECT_TRUE(host.user().unanswered().empty());
  EXPECT_EQ(log, (std::vector<std::string>{"folder choice: First -> /one/", "folder choice: Second -> cancelled",
                                           "folder choice: Third -> /two"}));
}

TEST_F(FolderDialog, AnUnansweredChoiceIsRecordedAndCancelled) {
  std::string chosen;
  EXPECT_EQ(choose("Nobody answers", chosen), kCanceledErr);
  // Unlike a queued cancel, which leaves unanswered() empty, a prompt with no answer queued is
  // listed.
  EXPECT_EQ(host.user().unanswered(), std::vector<std::string>{"Nobody answers"});
}

TEST_F(FolderDialog, RefusesBuffersTooSmallForTheFolder) {
  host.user().queueFolder("/a/long/folder");
  std::string chosen;
  // "/a/long/folder" needs 15 bytes with its terminating zero, and the buffer has 5.
  EXPECT_EQ(choose("Small", chosen, 5), kOutputTooShortErr);
  EXPECT_EQ(suite->ChooseFolder(nullptr, "", nullptr, 0), kBadParameterErr);
}

}  // namespace
