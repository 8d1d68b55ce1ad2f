#include "Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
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

// A pipe at the preferences' name, which nothing writes to, never stops the
// start: the host says it could not read them, and leaves the pipe as it is.
TEST(Preferences, APipeAtTheirNameIsRefusedAtOnce) {
  TempFolder home;
  const auto file = home.path() / "Preferences" / "KXHost Preferences.txt";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  const filesavetesting::Ending started = filesavetesting::inChild(
      [&] {
        kxhost::Host host{testHostOptions({home.path()})};
        const AIErr err = host.putPreference("P", "K", int32_t{2});
        std::string said;
        for (const kxhost::ShownAlert& shown : host.user().shown()) said += shown.text;
        return kxhost::SaveAnswer{err, said};
      },
      {.alarmSeconds = 20});
  EXPECT_EQ(started.signal, 0);
  EXPECT_EQ(started.err, kNoErr);
  EXPECT_NE(started.reason.find("could not be read ('" + file.string() + "' is a pipe that nothing writes to"),
            std::string::npos)
      << started.reason;
  EXPECT_TRUE(std::filesystem::is_fifo(file));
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

// How a row lays the preferences p.txt (two links, so that a save of it is
// written in place and keeps a journal) before its session.
enum class Laid {
  // Its user may write it and not read it.
  unreadable,
  // A save of its user's was killed once it had cut the file, which then
  // could not be read.
  killedAndUnreadable,
  // A save of its user's was killed and its journal is gone; the file then
  // holds the row's text.
  journalGone,
  // The same, by another user.
  anotherUsersSave,
};

// A session of the preferences after their file could not be read, or a save
// of it did not finish: what the load says, what each put says of an
// unfinished save (P/A put before the file is made readable, then again),
// the file it leaves and whether the sign of the unfinished save is still on
// it. {file} and {journal} stand for the file and the journal left.
struct AfterAnUnfinishedRead {
  const char* name;
  Laid laid;
  std::string text;  // what the file holds once laid
  int32_t first, second;
  std::string unreadable, putBack;
  std::string firstPutBack, secondPutBack;
  std::string file;
  bool signLeft = false;
};

const std::string kKept = "P/Kept\ti\t1\n";
const std::string kWhole = "P/Half\ti\t2\nP/Kept\ti\t1\n";
const std::string kGone =
    "A save of '{file}' by nobody did not finish, and its earlier bytes are found nowhere: its journal '{name}' is in "
    "none of '{folder}', '{home}'.";
const std::string kNotUnfinished = "a save of it did not finish";

const AfterAnUnfinishedRead kAfterUnfinishedReads[] = {
    {"ValuePutWhileUnreadableIsWrittenByAnEqualPut", Laid::unreadable, kKept, 5, 5, "Permission denied", "", "", "",
     "P/A\ti\t5\n" + kKept},
    {"PutBackByAPutThatReadsAgainIsSaid", Laid::killedAndUnreadable, "", 5, 6, "Permission denied", "", "",
     "A save of '{file}' did not finish: the file is put back as it was before it.", "P/A\ti\t6\n" + kKept},
    {"JournalGoneAndTheFileWholeIsReadAndWritten", Laid::journalGone, kWhole, 5, 5, "",
     kGone + " The file reads whole, so its preferences are taken as they are and written again by the next "
             "preference put.",
     "", "", "P/A\ti\t5\n" + kWhole},
    {"JournalGoneAndTheFileCutMidLineStaysUnwritten", Laid::journalGone, "P/Half\ti\t2\nP/Kept\ti\t1", 5, 6,
     kNotUnfinished, kGone, "", "", "P/Half\ti\t2\nP/Kept\ti\t1", true},
    {"JournalGoneAndALineThatDoesNotParseStaysUnwritten", Laid::journalGone, std::string("P/Half\ti\t2\n\0\0\0\n", 15),
     5, 6, kNotUnfinished, kGone, "", "", std::string("P/Half\ti\t2\n\0\0\0\n", 15), true},
    {"AnotherUsersUnfinishedSaveStaysUnwritten", Laid::anotherUsersSave, kWhole, 5, 6, kNotUnfinished,
     "A save of '{file}' by root did not finish, and this user cannot put its earlier bytes back: the journal "
     "'{journal}' is not a file this user made for itself.",
     "", "", kWhole, true},
};

void PrintTo(const AfterAnUnfinishedRead& c, std::ostream* os) { *os << c.name; }

class AfterAnUnfinishedReadTest : public ::testing::TestWithParam<AfterAnUnfinishedRead> {};

std::string withPlaces(std::string text, const std::filesystem::path& file, const std::filesystem::path& journal) {
  for (const auto& [place, path] :
       {std::pair{"{file}", file}, std::pair{"{journal}", journal}, std::pair{"{name}", journal.filename()},
        std::pair{"{folder}", file.parent_path()}, std::pair{"{home}", file.parent_path().parent_path()}})
    for (size_t at; (at = text.find(place)) != std::string::npos;) text.replace(at, std::strlen(place), path.string());
  return text;
}

TEST_P(AfterAnUnfinishedReadTest, KeepsTheFileOrWritesItWhole) {
  const AfterAnUnfinishedRead& c = GetParam();
  if (c.laid == Laid::anotherUsersSave && ::geteuid() != 0) GTEST_SKIP() << "only root can save as another user";
  namespace fs = std::filesystem;
  TempFolder home;
  const fs::path folder = home.path() / "Preferences", file = folder / "p.txt";
  const kxhost::SaveOptions options{.asideFolder = home.path(), .durability = kxhost::Durability::unflushed};
  fs::create_directories(folder);
  std::ofstream(file, std::ios::binary) << kKept;
  fs::create_hard_link(file, folder / "link.txt");
  handToNobody(home.path());
  if (c.laid != Laid::unreadable) {
    const filesavetesting::Ending killed = filesavetesting::inChild(
        [&] {
          kxhost::saveStepReached = [](kxhost::SaveStep step) {
            if (step == kxhost::SaveStep::fileEmptied) std::raise(SIGKILL);
          };
          return kxhost::saveFile(file, [](kxhost::TextOut& out) { out << "never whole"; }, options);
        },
        {.asNobody = c.laid != Laid::anotherUsersSave});
    ASSERT_EQ(killed.signal, SIGKILL);
  }
  const std::vector<std::string> left = filesavetesting::othersIn(folder, {"p.txt", "link.txt"});
  const fs::path journal = left.size() == 1 ? folder / left[0] : fs::path();
  if (c.laid == Laid::journalGone) fs::remove(journal);
  // Written in place: the file keeps the sign.
  if (!c.text.empty()) std::ofstream(file, std::ios::binary) << c.text;
  if (c.laid == Laid::unreadable || c.laid == Laid::killedAndUnreadable) fs::permissions(file, fs::perms::owner_write);

  const filesavetesting::Said said = filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        Preferences prefs(file, kxhost::Durability::unflushed);
        std::vector<std::string> said{prefs.unreadable(), prefs.putBack()};
        const kxhost::SaveAnswer first = prefs.put("P", "A", c.first);
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        const kxhost::SaveAnswer second = prefs.put("P", "A", c.second);
        said.insert(said.end(), {first.putBack, second.putBack, std::to_string(first.err + second.err)});
        return said;
      },
      {.asNobody = true}));
  ASSERT_EQ(said.fields.size(), 5u) << "signal " << said.signal;
  EXPECT_EQ(said.fields[0], c.unreadable);
  EXPECT_EQ(said.fields[1], withPlaces(c.putBack, file, journal));
  EXPECT_EQ(said.fields[2], withPlaces(c.firstPutBack, file, journal));
  EXPECT_EQ(said.fields[3], withPlaces(c.secondPutBack, file, journal));
  EXPECT_EQ(said.fields[4], "0");
  fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
  EXPECT_EQ(filesavetesting::contents(file), c.file);
  EXPECT_EQ(fs::hard_link_count(file), 2u);
  const filesavetesting::Said opened = filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        const kxhost::SavedFileOpened after = kxhost::openSavedFile(file, options);
        ::close(after.fd);
        return {after.unsettled ? "sign left" : "no sign"};
      },
      {.asNobody = true}));
  EXPECT_EQ(opened.fields, std::vector<std::string>{c.signLeft ? "sign left" : "no sign"});
}

INSTANTIATE_TEST_SUITE_P(Sessions, AfterAnUnfinishedReadTest, ::testing::ValuesIn(kAfterUnfinishedReads),
                         [](const auto& info) { return std::string(info.param.name); });
