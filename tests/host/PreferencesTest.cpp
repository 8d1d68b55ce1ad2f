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

#include "FileKeptAside.h"
#include "Host.h"
#include "host/filesave/SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

using kxhost::Preferences;

// The last line the preferences' writer writes, after their values.
const std::string kEnd = "end\n";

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
  EXPECT_EQ(filesavetesting::contents(file), "Display/Scaling\tr\t1\nP/K\ti\t3\nP/Kept\ti\t7\n" + kEnd);
}

// A pipe at the preferences' name that nothing writes to, or a link there to
// a device that never ends, never stops the start: the host says it could
// not read them (the pipe at once, the device at the preferences' bound on
// size), and leaves the name as it is.
TEST(Preferences, APipeOrADeviceAtTheirNameNeverStopsTheStart) {
  struct Case {
    const char* device;
    std::string reason;
  };
  for (const Case& c : {Case{nullptr, "{file} is a pipe that nothing writes to"},
                        Case{"/dev/zero", "the preferences are larger than 1 MiB"}}) {
    SCOPED_TRACE(c.reason);
    TempFolder home;
    const auto file = home.path() / "Preferences" / "KXHost Preferences.txt";
    std::filesystem::create_directories(file.parent_path());
    if (c.device)
      std::filesystem::create_symlink(c.device, file);
    else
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
    std::string reason = c.reason;
    if (!c.device) reason.replace(0, 6, "'" + file.string() + "'");
    EXPECT_EQ(started.signal, 0);
    EXPECT_EQ(started.err, kNoErr);
    EXPECT_NE(started.reason.find("could not be read (" + reason), std::string::npos) << started.reason;
    if (c.device) {
      EXPECT_EQ(std::filesystem::read_symlink(file), c.device);
    } else {
      EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(file)));
    }
  }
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
  EXPECT_EQ(filesavetesting::contents(file), "P/A\ti\t5\nP/B\ti\t2\nP/C\ti\t6\n" + kEnd);
}

// The file (with a second link, link.txt, so that a save of it is written in
// place and keeps a journal) under the sign of a save killed once it had
// emptied the file, and the journal it left.
std::filesystem::path journalOfAKilledSave(const std::filesystem::path& file, const kxhost::SaveOptions& options,
                                           bool asNobody) {
  const filesavetesting::Ending killed = filesavetesting::inChild(
      [&] {
        kxhost::saveStepReached = [](kxhost::SaveStep step) {
          if (step == kxhost::SaveStep::fileEmptied) std::raise(SIGKILL);
        };
        return kxhost::saveFile(
            file, [](kxhost::TextOut& out) { out << "never whole"; }, options);
      },
      {.asNobody = asNobody});
  EXPECT_EQ(killed.signal, SIGKILL);
  const std::vector<std::string> left =
      filesavetesting::othersIn(file.parent_path(), {file.filename().string(), "link.txt"});
  return left.size() == 1 ? file.parent_path() / left[0] : std::filesystem::path();
}

// Preferences a killed save left cut at a line break, where the file keeps
// no sign: every line reads whole, but their end line is missing, so the
// earlier preferences come back, said.
TEST(Preferences, CutAtALineBreakWithoutTheSignTheEarlierOnesComeBack) {
  namespace fs = std::filesystem;
  TempFolder home;
  const fs::path file = home.path() / "Preferences" / "p.txt";
  {
    Preferences prefs(file, kxhost::Durability::unflushed);
    ASSERT_EQ(prefs.put("P", "A", int32_t(5)).err, kNoErr);
  }
  fs::create_hard_link(file, file.parent_path() / "link.txt");
  const filesavetesting::Said said = filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        kxhost::fileSystemWithout = {.attributesRead = true, .attributesSet = true};
        const filesavetesting::Ending killed = filesavetesting::inChild(
            [&] {
              kxhost::saveStepReached = [](kxhost::SaveStep step) {
                if (step == kxhost::SaveStep::fileWritten) std::raise(SIGKILL);
              };
              return kxhost::saveFile(
                  file, [](kxhost::TextOut& out) { out << "P/A\ti\t7\n"; }, {.asideFolder = home.path()});
            },
            {});
        const std::string cut = filesavetesting::contents(file);
        Preferences prefs(file, kxhost::Durability::unflushed);
        return {std::to_string(killed.signal), cut, std::to_string(prefs.get<int32_t>("P", "A").value_or(0)),
                prefs.putBack()};
      },
      {}));
  ASSERT_EQ(said.fields.size(), 4u) << "signal " << said.signal;
  EXPECT_EQ(said.fields[0], std::to_string(SIGKILL));
  EXPECT_EQ(said.fields[1], "P/A\ti\t7\n");
  EXPECT_EQ(said.fields[2], "5");
  EXPECT_EQ(said.fields[3], "A save of '" + file.string() + "' did not finish: the file is put back as it was before it.");
  EXPECT_EQ(filesavetesting::contents(file), "P/A\ti\t5\n" + kEnd);
}

// Whether the file still carries the sign of a save that did not finish, as
// nobody's open finds it.
bool signLeft(const std::filesystem::path& file, const kxhost::SaveOptions& options) {
  const filesavetesting::Said opened = filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        const kxhost::SavedFileOpened after = kxhost::openSavedFile(file, options);
        ::close(after.fd);
        return {after.unsettled ? "sign left" : "no sign"};
      },
      {.asNobody = true}));
  EXPECT_EQ(opened.fields.size(), 1u);
  return opened.fields == std::vector<std::string>{"sign left"};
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
  // Whether the file's bytes are kept aside beside it, as {file}.invalid.
  bool keptAside = false;
};

const std::string kKept = "P/Kept\ti\t1\n";
const std::string kWhole = "P/Half\ti\t2\nP/Kept\ti\t1\n";
const std::string kGone =
    "A save of '{file}' by nobody did not finish, and its earlier bytes are found nowhere: its journal '{name}' is in "
    "none of '{folder}', '{home}'.";
const std::string kCut = "P/Half\ti\t2\nP/Kept\ti\t1";
const std::string kNotUnfinished = "a save of it did not finish";
const std::string kReadWhole =
    " The file reads whole, so its preferences are taken as they are and written again by the next preference put.";
const std::string kKeptAside =
    " The file does not read whole: its bytes are kept in '{file}.invalid', the values it still gives are taken, "
    "and the next preference put writes it anew.";

const AfterAnUnfinishedRead kAfterUnfinishedReads[] = {
    {"ValuePutWhileUnreadableIsWrittenByAnEqualPut", Laid::unreadable, kKept, 5, 5, "Permission denied", "", "", "",
     "P/A\ti\t5\n" + kKept + kEnd},
    {"PutBackByAPutThatReadsAgainIsSaid", Laid::killedAndUnreadable, "", 5, 6, "Permission denied", "", "",
     "A save of '{file}' did not finish: the file is put back as it was before it.", "P/A\ti\t6\n" + kKept + kEnd},
    {"JournalGoneAndTheFileWholeIsReadAndWritten", Laid::journalGone, kWhole, 5, 5, "", kGone + kReadWhole, "", "",
     "P/A\ti\t5\n" + kWhole + kEnd},
    {"JournalGoneAndTheFileCutMidLineIsKeptAsideAndWritten", Laid::journalGone, kCut, 5, 6, "", kGone + kKeptAside, "",
     "", "P/A\ti\t6\nP/Half\ti\t2\n" + kEnd, false, true},
    {"JournalGoneAndALineThatDoesNotParseIsKeptAsideAndWritten", Laid::journalGone,
     std::string("P/Half\ti\t2\n\0\0\0\n", 15), 5, 6, "", kGone + kKeptAside, "", "", "P/A\ti\t6\nP/Half\ti\t2\n" + kEnd,
     false, true},
    {"AnotherUsersUnfinishedSaveStaysUnwritten", Laid::anotherUsersSave, kWhole, 5, 6, kNotUnfinished,
     "A save of '{file}' by root did not finish, and this user cannot put its earlier bytes back: the journal "
     "'{journal}' is not a file this user made for itself.",
     "", "", kWhole, true},
    {"AnotherUsersUnfinishedSaveCutStaysUnwritten", Laid::anotherUsersSave, kCut, 5, 6, kNotUnfinished,
     "A save of '{file}' by root did not finish, and this user cannot put its earlier bytes back: the journal "
     "'{journal}' is not a file this user made for itself.",
     "", "", kCut, true},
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
  const fs::path journal =
      c.laid == Laid::unreadable ? fs::path() : journalOfAKilledSave(file, options, c.laid != Laid::anotherUsersSave);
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
  EXPECT_EQ(signLeft(file, options), c.signLeft);
  const std::vector<std::string> beside =
      filesavetesting::othersIn(folder, {"p.txt", "link.txt", journal.filename().string()});
  EXPECT_EQ(beside, c.keptAside ? std::vector<std::string>{"p.txt.invalid"} : std::vector<std::string>{});
  if (c.keptAside) {
    EXPECT_EQ(filesavetesting::contents(folder / "p.txt.invalid"), c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, AfterAnUnfinishedReadTest, ::testing::ValuesIn(kAfterUnfinishedReads),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

namespace fs = std::filesystem;

// Preferences p.txt (or name), of two links and handed to nobody, holding a
// text under the sign of nobody's save whose journal is gone.
class JournalGonePreferences {
 public:
  explicit JournalGonePreferences(const std::string& text, std::string name = "p.txt") : name_(std::move(name)) {
    fs::create_directories(folder());
    std::ofstream(file(), std::ios::binary) << kKept;
    fs::create_hard_link(file(), folder() / "link.txt");
    handToNobody(home_.path());
    journal_ = journalOfAKilledSave(file(), options(), true);
    fs::remove(journal_);
    // Written in place: the file keeps the sign.
    std::ofstream(file(), std::ios::binary) << text;
  }

  fs::path home() const { return home_.path(); }
  fs::path folder() const { return home_.path() / "Preferences"; }
  fs::path file() const { return folder() / name_; }
  fs::path kept() const { return folder() / (name_ + ".invalid"); }
  kxhost::SaveOptions options() const {
    return {.asideFolder = home_.path(), .durability = kxhost::Durability::unflushed};
  }
  std::string withPlaces(const std::string& text) const { return ::withPlaces(text, file(), journal_); }
  std::vector<std::string> beside() const { return filesavetesting::othersIn(folder(), {name_, "link.txt"}); }

 private:
  TempFolder home_;
  std::string name_;
  fs::path journal_;
};

// A session of nobody's that puts S/value: what it says of the file (the
// load's notice, then the put's), why it could not read it, and the put's
// code. armed runs first, in the session.
filesavetesting::Said sessionPutting(const fs::path& file, int32_t value, void (*armed)() = nullptr) {
  return filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        if (armed) armed();
        Preferences prefs(file, kxhost::Durability::unflushed);
        const kxhost::SaveAnswer answer = prefs.put("S", std::to_string(value), value);
        return {prefs.putBack() + answer.putBack, prefs.unreadable(), std::to_string(answer.err)};
      },
      {.asNobody = true}));
}

}  // namespace

// Preferences cut at any byte, under the sign of a save whose journal is
// gone, lose nothing over three sessions that each put a value: bytes that do
// not read whole are kept aside once, where the first session says, and the
// values of the lines whole in them are kept with each session's.
TEST(Preferences, CutAtAnyByteWithTheJournalGoneLoseNothing) {
  const std::string stored = "P/R\tr\t1.5\nP/H\ti\t2\nP/K\ti\t17\n";
  for (size_t cut = 0; cut < stored.size(); ++cut) {
    SCOPED_TRACE("cut at byte " + std::to_string(cut));
    const std::string text = stored.substr(0, cut);
    const JournalGonePreferences laid(text);
    std::string said;
    for (int32_t session = 1; session <= 3; ++session) {
      const filesavetesting::Said ended = sessionPutting(laid.file(), session);
      ASSERT_EQ(ended.fields.size(), 3u) << "signal " << ended.signal;
      said += ended.fields[0];
      EXPECT_EQ(ended.fields[1], "");
      EXPECT_EQ(ended.fields[2], "0");
    }
    const bool whole = text.empty() || text.back() == '\n';
    EXPECT_EQ(said, laid.withPlaces(kGone + (whole ? kReadWhole : kKeptAside)));
    EXPECT_EQ(laid.beside(), whole ? std::vector<std::string>{} : std::vector<std::string>{"p.txt.invalid"});
    if (!whole) {
      EXPECT_EQ(filesavetesting::contents(laid.kept()), text);
    }
    const std::string written = filesavetesting::contents(laid.file());
    for (const char* put : {"S/1\ti\t1\n", "S/2\ti\t2\n", "S/3\ti\t3\n"})
      EXPECT_NE(written.find(put), std::string::npos) << put;
    // A line cut short gives nothing, not the value its first digits would.
    for (size_t start = 0, end; (end = stored.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = stored.substr(start, end + 1 - start);
      if (end < cut) {
        EXPECT_NE(written.find(line), std::string::npos) << line;
      } else {
        EXPECT_EQ(written.find(line.substr(0, line.find('\t') + 1)), std::string::npos) << line;
      }
    }
    EXPECT_FALSE(signLeft(laid.file(), laid.options()));
  }
}

// A session killed at a step of keeping the bytes aside, or of the put that
// then writes the file, and the next session: nothing is lost, the bytes are
// kept aside once, and, where the file was not yet written whole, the next
// session says where they are.
struct KillWhileKeepingAside {
  const char* name;
  std::optional<kxhost::KeepAsideStep> keeping;
  std::optional<kxhost::SaveStep> saving;
  // What the killed session's put left in the file.
  bool putWritten = false;
};

const KillWhileKeepingAside* gKill = nullptr;

const KillWhileKeepingAside kKillsWhileKeepingAside[] = {
    {"CopyMade", kxhost::KeepAsideStep::copyMade, {}},
    {"CopyWritten", kxhost::KeepAsideStep::copyWritten, {}},
    {"CopyNamed", kxhost::KeepAsideStep::copyNamed, {}},
    {"PutJournalWritten", {}, kxhost::SaveStep::journalWritten},
    {"PutFileEmptied", {}, kxhost::SaveStep::fileEmptied},
    {"PutFileWritten", {}, kxhost::SaveStep::fileWritten},
    {"PutJournalRemoved", {}, kxhost::SaveStep::journalRemoved, true},
};

void PrintTo(const KillWhileKeepingAside& c, std::ostream* os) { *os << c.name; }

class KillWhileKeepingAsideTest : public ::testing::TestWithParam<KillWhileKeepingAside> {};

TEST_P(KillWhileKeepingAsideTest, LosesNothingAndTheNextStartSaysWhere) {
  const std::string text = "P/Half\ti\t2\nP/Kept\ti\t1";
  const JournalGonePreferences laid(text);
  gKill = &GetParam();
  const filesavetesting::Said killed = sessionPutting(laid.file(), 1, [] {
    kxhost::keepAsideStepReached = [](kxhost::KeepAsideStep step) {
      if (gKill->keeping == step) std::raise(SIGKILL);
    };
    kxhost::saveStepReached = [](kxhost::SaveStep step) {
      if (gKill->saving == step) std::raise(SIGKILL);
    };
  });
  ASSERT_EQ(killed.signal, SIGKILL);

  const filesavetesting::Said next = sessionPutting(laid.file(), 2);
  ASSERT_EQ(next.fields.size(), 3u) << "signal " << next.signal;
  EXPECT_EQ(next.fields[2], "0");
  const std::string where = "its bytes are kept in '" + laid.kept().string() + "'";
  EXPECT_EQ(next.fields[0].find(where) != std::string::npos, !GetParam().putWritten) << next.fields[0];
  EXPECT_EQ(laid.beside(), std::vector<std::string>{"p.txt.invalid"});
  EXPECT_EQ(filesavetesting::contents(laid.kept()), text);
  EXPECT_EQ(filesavetesting::contents(laid.file()),
            std::string("P/Half\ti\t2\n") + (GetParam().putWritten ? "S/1\ti\t1\n" : "") + "S/2\ti\t2\n" + kEnd);
  EXPECT_FALSE(signLeft(laid.file(), laid.options()));
}

// What a host's start in a child of nobody's, its home that of the laid
// preferences, shows as it shows it, so that a start killed half-way has told
// what it did; armed runs first.
std::string hostStartSaying(const JournalGonePreferences& laid, void (*armed)() = nullptr) {
  int said[2];
  if (::pipe(said) != 0) return "no pipe";
  const filesavetesting::Said ended = filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        ::close(said[0]);
        if (armed) armed();
        kxhost::HostOptions options = testHostOptions({laid.home()});
        options.watchShown = [&said](const kxhost::ShownAlert& alert) {
          const std::string text = alert.text + "\n";
          [[maybe_unused]] const ssize_t wrote = ::write(said[1], text.data(), text.size());
        };
        const kxhost::Host host(options);
        return {};
      },
      {.asNobody = true}));
  ::close(said[1]);
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = ::read(said[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(got));
  ::close(said[0]);
  return ended.signal == 0 || ended.signal == SIGKILL ? text : "ended by signal " + std::to_string(ended.signal);
}

// The same kills in a host's start, whose first put writes the preferences
// anew: one of the two starts says where the bytes are kept, the killed one
// before that put.
TEST_P(KillWhileKeepingAsideTest, AHostStartSaysWhereBeforeItWritesThemAnew) {
  const std::string text = "P/Half\ti\t2\nP/Kept\ti\t1";
  const JournalGonePreferences laid(text, "KXHost Preferences.txt");
  gKill = &GetParam();
  const std::string killed = hostStartSaying(laid, [] {
    kxhost::keepAsideStepReached = [](kxhost::KeepAsideStep step) {
      if (gKill->keeping == step) std::raise(SIGKILL);
    };
    kxhost::saveStepReached = [](kxhost::SaveStep step) {
      if (gKill->saving == step) std::raise(SIGKILL);
    };
  });
  const std::string next = hostStartSaying(laid);
  const std::string where = "its bytes are kept in '" + laid.kept().string() + "'";
  EXPECT_NE((killed + next).find(where), std::string::npos) << killed << next;
  EXPECT_EQ(laid.beside(), std::vector<std::string>{"KXHost Preferences.txt.invalid"});
  EXPECT_EQ(filesavetesting::contents(laid.kept()), text);
  EXPECT_FALSE(signLeft(laid.file(), laid.options()));
}

INSTANTIATE_TEST_SUITE_P(Steps, KillWhileKeepingAsideTest, ::testing::ValuesIn(kKillsWhileKeepingAside),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes that cannot be kept aside (a folder its user may not write) leave the
// file unread and unwritten, saying why; the first session that can keep them
// writes it.
TEST(Preferences, BytesThatCannotBeKeptAsideLeaveTheFileAsItIs) {
  const std::string text = "P/H\ti\t2\nP/K\ti\t1";
  const JournalGonePreferences laid(text);
  fs::permissions(laid.folder(), fs::perms::owner_read | fs::perms::owner_exec);
  const filesavetesting::Said refused = sessionPutting(laid.file(), 1);
  ASSERT_EQ(refused.fields.size(), 3u) << "signal " << refused.signal;
  EXPECT_EQ(refused.fields[0], laid.withPlaces(kGone));
  EXPECT_EQ(refused.fields[1], "a save of it did not finish, and its bytes could not be kept aside: Permission denied");
  EXPECT_EQ(filesavetesting::contents(laid.file()), text);
  EXPECT_TRUE(signLeft(laid.file(), laid.options()));

  fs::permissions(laid.folder(), fs::perms::owner_all);
  const filesavetesting::Said kept = sessionPutting(laid.file(), 2);
  ASSERT_EQ(kept.fields.size(), 3u) << "signal " << kept.signal;
  EXPECT_EQ(kept.fields[0], laid.withPlaces(kGone + kKeptAside));
  EXPECT_EQ(filesavetesting::contents(laid.kept()), text);
  EXPECT_EQ(filesavetesting::contents(laid.file()), "P/H\ti\t2\nS/2\ti\t2\n" + kEnd);
}
