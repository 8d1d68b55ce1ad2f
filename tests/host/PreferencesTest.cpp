#include "Preferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Host.h"
#include "host/filesave/SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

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
  kxhost::Host host{testHostOptions({home.path()})};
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

// A session writes the preferences only when a value changes: each step of a
// row says whether it replaced the file. The file's time is set back after
// each step, so a step that writes is seen by the time of the file it leaves.
struct PreferenceStep {
  enum class Kind { start, put, quit };
  Kind kind;
  double displayScaling = 1.0;  // for start
  int32_t value = 0;            // put: "P/K"
  bool writes = false;
};

struct PreferenceSessions {
  const char* name;
  std::vector<PreferenceStep> steps;
};

using Step = PreferenceStep;
constexpr auto kStart = Step::Kind::start;
constexpr auto kPut = Step::Kind::put;
constexpr auto kQuit = Step::Kind::quit;

const PreferenceSessions kPreferenceSessions[] = {
    {"FirstStartWritesTheScaling", {{kStart, 1.0, 0, true}, {kQuit}}},
    {"SecondStartAndQuitWriteNothing", {{kStart, 1.0, 0, true}, {kQuit}, {kStart, 1.0, 0, false}, {kQuit}}},
    {"StartWithAnotherScalingWritesIt", {{kStart, 1.0, 0, true}, {kQuit}, {kStart, 2.0, 0, true}, {kQuit}}},
    {"ChangedValueWritesOnce",
     {{kStart, 1.0, 0, true}, {kPut, 0, 3, true}, {kPut, 0, 4, true}, {kPut, 0, 4, false}, {kQuit}}},
    {"ValueStoredBeforeWritesNothing",
     {{kStart, 1.0, 0, true}, {kPut, 0, 3, true}, {kQuit}, {kStart, 1.0, 0, false}, {kPut, 0, 3, false}, {kQuit}}},
};

class PreferenceWrites : public ::testing::TestWithParam<PreferenceSessions> {};

TEST_P(PreferenceWrites, FollowTheChanges) {
  TempFolder home;
  const auto file = home.path() / "Preferences" / "KXHost Preferences.txt";
  const auto setBack = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::optional<kxhost::Host> host;
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    switch (step.kind) {
      case kStart: host.emplace(testHostOptions({.root = home.path(), .displayScaling = step.displayScaling})); break;
      case kPut: EXPECT_EQ(host->putPreference("P", "K", step.value), kNoErr); break;
      case kQuit: host.reset(); break;
    }
    const bool wrote = std::filesystem::exists(file) && std::filesystem::last_write_time(file) != setBack;
    EXPECT_EQ(wrote, step.writes) << "step " << i;
    if (std::filesystem::exists(file)) std::filesystem::last_write_time(file, setBack);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "a file left beside it";
}

INSTANTIATE_TEST_SUITE_P(Sessions, PreferenceWrites, ::testing::ValuesIn(kPreferenceSessions),
                         [](const auto& info) { return std::string(info.param.name); });

// A put that could not be written is written by the next put of the same
// value, once the file can be written again.
TEST(Preferences, AValueNotWrittenIsWrittenByItsNextPut) {
  TempFolder home;
  const auto file = home.path() / "p.txt";
  std::filesystem::create_symlink("no-such-folder/p.txt", file);
  Preferences prefs(file, kxhost::Durability::unflushed);
  EXPECT_EQ(prefs.put("P", "K", int32_t{1}), kFileNotFoundErr);
  std::filesystem::remove(file);
  EXPECT_EQ(prefs.put("P", "K", int32_t{1}), kNoErr);
  EXPECT_EQ(Preferences(file).get<int32_t>("P", "K"), 1);
}

// Preferences that are there but cannot be read (here, a file its user may
// write and not read) are never rewritten from what was read of them: the
// host says why at its start, keeps this session's values in memory and
// leaves the file as it is; once the file can be read, a session that changes
// one value writes it beside all the others.
TEST(Preferences, AFileThatCannotBeReadIsNotRewritten) {
  TempFolder home;
  const auto file = home.path() / "Preferences" / "KXHost Preferences.txt";
  std::filesystem::create_directories(file.parent_path());
  const std::string stored = "P/K\ti\t1\nP/Kept\ti\t7\nDisplay/Scaling\tr\t1\n";
  std::ofstream(file, std::ios::binary) << stored;
  handToNobody(home.path());
  std::filesystem::permissions(file, std::filesystem::perms::owner_write);
  const auto session = [&](int32_t value) {
    return filesavetesting::inChild(
        [&] {
          kxhost::Host host{testHostOptions({home.path()})};
          const AIErr err = host.putPreference("P", "K", value);
          std::string said;
          for (const kxhost::ShownAlert& shown : host.user().shown())
            said += (shown.kind == kxhost::ShownAlert::Kind::message ? "message: " : "other: ") + shown.text;
          return kxhost::SaveAnswer{err, said};
        },
        {.asNobody = true});
  };
  const filesavetesting::Ending unreadable = session(2);
  EXPECT_EQ(unreadable.err, kNoErr);
  EXPECT_EQ(unreadable.reason, "message: The preferences '" + file.string() +
                                   "' could not be read (Permission denied): the file is left as it is, and this "
                                   "session's preferences are written to it only once it can be read.");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(filesavetesting::contents(file), stored);

  const filesavetesting::Ending readable = session(3);
  EXPECT_EQ(readable.err, kNoErr);
  EXPECT_EQ(readable.reason, "");
  EXPECT_EQ(filesavetesting::contents(file), "Display/Scaling\tr\t1\nP/K\ti\t3\nP/Kept\ti\t7\n");
}

// A file that could not be read at the start is read again by a later put:
// the values put before it are kept over the file's, the others loaded.
TEST(Preferences, APutReadsAgainAFileThatCouldNotBeRead) {
  TempFolder home;
  const auto file = home.path() / "p.txt";
  std::ofstream(file, std::ios::binary) << "P/A\ti\t1\nP/B\ti\t2\n";
  handToNobody(home.path());
  std::filesystem::permissions(file, std::filesystem::perms::owner_write);
  const filesavetesting::Ending ending = filesavetesting::inChild(
      [&] {
        Preferences prefs(file, kxhost::Durability::unflushed);
        std::string seen = prefs.unreadable() + ";";
        seen += std::to_string(prefs.put("P", "A", int32_t{5})) + ";";
        seen += prefs.get<int32_t>("P", "B") ? "B;" : "no B;";
        std::filesystem::permissions(file, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
        seen += std::to_string(prefs.put("P", "C", int32_t{6})) + ";" + prefs.unreadable() + ";";
        seen += std::to_string(prefs.get<int32_t>("P", "A").value_or(0)) +
                std::to_string(prefs.get<int32_t>("P", "B").value_or(0));
        return kxhost::SaveAnswer{kNoErr, seen};
      },
      {.asNobody = true});
  EXPECT_EQ(ending.reason, "Permission denied;0;no B;0;;52");
  EXPECT_EQ(filesavetesting::contents(file), "P/A\ti\t5\nP/B\ti\t2\nP/C\ti\t6\n");
}
