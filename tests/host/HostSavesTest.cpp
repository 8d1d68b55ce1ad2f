// The host's own saves (a document, its preferences) as its user meets them:
// a writable file in a folder the user cannot write is saved in place, its
// journal in the host's home; a save of either killed half-way is put back
// by the next open or start, which says so once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filesave/FileSave.h"
#include "Host.h"
#include "host/filesave/SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

namespace hostsaves {
namespace {

namespace fs = std::filesystem;
using filesavetesting::contents;
using filesavetesting::Ending;
using filesavetesting::inChild;
using filesavetesting::othersIn;
using kxhost::SaveAnswer;

// A second call with the same home starts a host over what an earlier one left there, which is how
// these tests play a restart.
kxhost::Host hostAt(const fs::path& home) { return kxhost::Host(testHostOptions({.root = home})); }

// Alerts of other kinds are left out, so they cannot upset the exact comparisons made with the
// result.
std::vector<std::string> messagesShown(kxhost::Host& host) {
  std::vector<std::string> shown;
  for (const kxhost::ShownAlert& alert : host.user().shown())
    if (alert.kind == kxhost::ShownAlert::Kind::message) shown.push_back(alert.text);
  return shown;
}

// The path is spelt as the caller gives it: an open through a hard link is expected to name the
// link, not the name the save was made under.
std::string putBackSaid(const fs::path& file) {
  return "A save of '" + file.string() + "' did not finish: the file is put back as it was before it.";
}

// SIGKILL cannot be caught, so no destructor and no clean-up runs in the saving process: the disk
// stays as it is at this step. Other steps pass untouched.
void killedWhenEmptied(kxhost::SaveStep step) {
  if (step == kxhost::SaveStep::fileEmptied) std::raise(SIGKILL);
}

// A home and a folder beside it, both the saver's (nobody's where the tests
// run as root), the folder then closed to its writes.
struct ClosedFolder {
  ClosedFolder() {
    fs::create_directories(in);
    fs::create_directories(home);
  }
  // Call it once the files in the folder are written. Ownership goes first, so that the write
  // permission taken away next is the new owner's.
  void close() {
    handToNobody(folder.path());
    fs::permissions(in, fs::perms::owner_write, fs::perm_options::remove);
  }
  // The member folder is destroyed after this body, and deleting what a folder holds needs write
  // permission on it.
  ~ClosedFolder() { fs::permissions(in, fs::perms::owner_all, fs::perm_options::add); }

  // Declared first because the two paths below are initialised from it, and members are
  // initialised in the order of their declaration.
  TempFolder folder;
  fs::path in = folder.path() / "in";
  fs::path home = folder.path() / "home";
};

TEST(HostSaves, ADocumentInAFolderItsUserCannotWriteIsSavedInPlace) {
  ClosedFolder place;
  const fs::path file = place.in / "doc.svg";
  std::ofstream(file, std::ios::binary) << "the earlier bytes\n";
  place.close();
  // The save needs a process of its own that is not root, since root passes permission checks and
  // would find the folder writable.
  const Ending ending = inChild(
      [&] {
        kxhost::Host host = hostAt(place.home);
        host.newDocument();
        return host.saveDocument(file);
      },
      {.asNobody = true});
  EXPECT_EQ(ending.err, kNoErr) << ending.reason;
  kxhost::Host reader = hostAt(place.folder.path() / "reader");
  EXPECT_NO_THROW(reader.openDocument(file));
  EXPECT_EQ(othersIn(place.in, {"doc.svg"}), std::vector<std::string>{});
  EXPECT_EQ(othersIn(place.home, {"Preferences"}), std::vector<std::string>{});
}

TEST(HostSaves, PreferencesInAFolderItsUserCannotWriteAreSavedInPlace) {
  ClosedFolder place;
  const fs::path preferences = place.home / "Preferences";
  { static_cast<void>(hostAt(place.home)); }
  const fs::path file = preferences / "KXHost Preferences.txt";
  // The host started and ended above has written this file, so the child saves over an existing
  // one and need not create it in a closed folder.
  ASSERT_TRUE(fs::exists(file));
  handToNobody(place.folder.path());
  fs::permissions(preferences, fs::perms::owner_write, fs::perm_options::remove);
  const Ending ending = inChild(
      [&] {
        kxhost::Host host = hostAt(place.home);
        return SaveAnswer{host.putPreference("P", "K", int32_t{7})};
      },
      {.asNobody = true});
  fs::permissions(preferences, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(ending.err, kNoErr);
  // Read from the file by a separate object, so the 7 must have reached the disk and not just the
  // child's memory.
  EXPECT_EQ(kxhost::Preferences(file).get<int32_t>("P", "K"), 7);
  EXPECT_EQ(othersIn(preferences, {"KXHost Preferences.txt"}), std::vector<std::string>{});
  EXPECT_EQ(othersIn(place.home, {"Preferences"}), std::vector<std::string>{});
}

// Killed once the file was emptied: the next open puts the earlier document
// back through any of its names and says so, once.
TEST(HostSaves, AnOpenPutsBackADocumentAKilledSaveLeftAndSaysSo) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.svg";
  const fs::path link = folder.path() / "link.svg";
  {
    kxhost::Host host = hostAt(folder.path() / "home");
    host.newDocument();
    ASSERT_EQ(host.saveDocument(file), kNoErr);
  }
  const std::string earlier = contents(file);
  // With two names on one file, a rename over one of them would leave the other with the old
  // bytes. Saving in place keeps them one, and that is the path with the step at which the child
  // is killed.
  fs::create_hard_link(file, link);
  const Ending ending = inChild(
      [&] {
        kxhost::saveStepReached = killedWhenEmptied;
        kxhost::Host host = hostAt(folder.path() / "home");
        host.newDocument();
        return host.saveDocument(file);
      },
      {});
  ASSERT_EQ(ending.signal, SIGKILL);
  // The file is empty now, so the earlier bytes found further down can only have come from what
  // the killed save kept elsewhere.
  EXPECT_EQ(contents(file), "");

  kxhost::Host host = hostAt(folder.path() / "home");
  // Opened first by the name the save did not use, then by the one it did: the second open must
  // add no message.
  ASSERT_NO_THROW(host.openDocument(link));
  EXPECT_EQ(messagesShown(host), std::vector<std::string>{putBackSaid(link)});
  EXPECT_EQ(contents(file), earlier);
  ASSERT_NO_THROW(host.openDocument(file));
  EXPECT_EQ(messagesShown(host).size(), 1u);
  EXPECT_EQ(othersIn(folder.path(), {"doc.svg", "link.svg", "home"}), std::vector<std::string>{});
}

TEST(HostSaves, AStartPutsBackPreferencesAKilledSaveLeftAndSaysSo) {
  const TempFolder home;
  const fs::path file = home.path() / "Preferences" / "KXHost Preferences.txt";
  {
    kxhost::Host host = hostAt(home.path());
    ASSERT_EQ(host.putPreference("P", "K", int32_t{1}), kNoErr);
  }
  // The link lies outside Preferences, so the last check can still expect a single file there.
  fs::create_hard_link(file, home.path() / "kept link.txt");
  const Ending ending = inChild(
      [&] {
        kxhost::Host host = hostAt(home.path());
        // Set after the host has started, so that the kill belongs to putPreference and not to a
        // save made while starting.
        kxhost::saveStepReached = killedWhenEmptied;
        return SaveAnswer{host.putPreference("P", "K", int32_t{2})};
      },
      {});
  ASSERT_EQ(ending.signal, SIGKILL);

  kxhost::Host host = hostAt(home.path());
  // Nothing was called on this host yet: its construction alone puts the file back and leaves the
  // message.
  EXPECT_EQ(messagesShown(host), std::vector<std::string>{putBackSaid(file)});
  EXPECT_EQ(host.preferences().get<int32_t>("P", "K"), 1);
  EXPECT_EQ(othersIn(file.parent_path(), {"KXHost Preferences.txt"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostsaves
