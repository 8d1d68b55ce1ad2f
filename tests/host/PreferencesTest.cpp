#include "Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Host.h"
#include "support/TempFolder.h"

using kxhost::Preferences;

TEST(Preferences, SurviveARestartOfTheHost) {
  TempFolder home;
  const auto file = home.path() / "prefs" / "p.txt";
  {
    Preferences prefs(file);
    EXPECT_EQ(prefs.put("__Prefix__", "Location", AIPoint{120, -40}), kNoErr);
    EXPECT_EQ(prefs.put("__Prefix__", "Count", int32_t{7}), kNoErr);
    EXPECT_EQ(prefs.put("Other", "Scale", 1.25), kNoErr);
  }
  Preferences again(file);
  auto location = again.get<AIPoint>("__Prefix__", "Location");
  ASSERT_TRUE(location);
  EXPECT_EQ(location->h, 120);
  EXPECT_EQ(location->v, -40);
  EXPECT_EQ(again.get<int32_t>("__Prefix__", "Count"), 7);
  EXPECT_EQ(again.get<double>("Other", "Scale"), 1.25);
}

TEST(Preferences, AMissingKeyOrAnotherTypeGivesNothing) {
  TempFolder home;
  Preferences prefs(home.path() / "p.txt");
  EXPECT_EQ(prefs.put("P", "K", int32_t{1}), kNoErr);
  EXPECT_FALSE(prefs.get<AIPoint>("P", "K"));
  EXPECT_FALSE(prefs.get<int32_t>("P", "Missing"));
}

TEST(Preferences, ADamagedLineIsSkippedAndTheRestLoads) {
  TempFolder home;
  const auto file = home.path() / "p.txt";
  std::ofstream(file) << "garbage line\nP/A\tp\tnot a point\nP/B\ti\t42\n";
  Preferences prefs(file);
  EXPECT_FALSE(prefs.get<AIPoint>("P", "A"));
  EXPECT_EQ(prefs.get<int32_t>("P", "B"), 42);
}

// A file that cannot be replaced keeps what it held; the value is kept in
// memory all the same, and the reason is given.
TEST(Preferences, AWriteThatFailsKeepsTheFile) {
  TempFolder home;
  const auto file = home.path() / "p.txt";
  std::filesystem::create_symlink("no-such-folder/p.txt", file);
  Preferences prefs(file);
  const kxhost::SaveAnswer answer = prefs.put("P", "K", int32_t{1});
  EXPECT_EQ(answer.err, kFileNotFoundErr);
  EXPECT_EQ(answer.reason, "No such file or directory");
  EXPECT_EQ(prefs.get<int32_t>("P", "K"), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
}

// The host tells the user when its preferences cannot be written: one error
// alert naming the file, the reason and the code, not one for each value put
// while the failure lasts; a write that succeeds ends it.
TEST(Preferences, TheHostShowsAFailedWriteOnceUntilOneSucceeds) {
  TempFolder home;
  kxhost::Host host{{home.path()}};
  const auto file = host.preferences().file();
  const auto breakFile = [&file] {
    std::filesystem::remove(file);
    std::filesystem::create_symlink("no-such-folder/p.txt", file);
  };
  breakFile();
  EXPECT_EQ(host.putPreference("P", "A", int32_t{1}), kFileNotFoundErr);
  EXPECT_EQ(host.putPreference("P", "B", int32_t{2}), kFileNotFoundErr);
  std::filesystem::remove(file);
  EXPECT_EQ(host.putPreference("P", "C", int32_t{3}), kNoErr);
  breakFile();
  EXPECT_EQ(host.putPreference("P", "D", int32_t{4}), kFileNotFoundErr);
  const std::string alert =
      "Cannot write the preferences '" + file.string() + "': No such file or directory\n!FNF";
  ASSERT_EQ(host.user().shown().size(), 2u);
  for (const kxhost::ShownAlert& shown : host.user().shown()) {
    EXPECT_EQ(shown.kind, kxhost::ShownAlert::Kind::error);
    EXPECT_EQ(shown.text, alert);
  }
}
