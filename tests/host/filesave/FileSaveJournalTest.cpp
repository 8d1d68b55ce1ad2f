// A save stopped at any step, and saves of one file at once: the next open
// finds the earlier or the new file whole under every one of its names, and
// nothing of the save's beside it; two saves at once leave one of the two
// whole; an open waits for a save in progress.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "filesave/FileSave.h"
#include "filesave/FileText.h"
#include "SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"

namespace savejournal {
namespace {

namespace fs = std::filesystem;
using filesavetesting::contents;
using filesavetesting::Ending;
using filesavetesting::inChild;
using filesavetesting::othersIn;
using filesavetesting::startInChild;
using kxhost::SaveAnswer;
using kxhost::SaveStep;
using kxhost::TextOut;

// Lines of a document, each piece of it a line, so that a save of it hands
// on several chunks.
std::string document(char mark, size_t lines) {
  std::string text;
  for (size_t k = 0; k < lines; ++k) text += std::string(99, mark) + "\n";
  return text;
}

const std::string kEarlier = document('e', 3000);
const std::string kNew = document('n', 6000);

void writeLines(TextOut& out, const std::string& text) {
  for (size_t at = 0; at < text.size(); at += 100) {
    out << std::string_view(text).substr(at, 100);
    out.pieceEnded();
  }
}

// The step a save in a child is killed at; the writer's own kill, half-way
// through the text, where none is set.
std::optional<SaveStep> gKillAt;

void killedAtStep(SaveStep step) {
  if (gKillAt && step == *gKillAt) std::raise(SIGKILL);
}

void writeNewKilledHalfWay(TextOut& out) {
  writeLines(out, kNew.substr(0, kNew.size() / 2));
  if (!gKillAt) std::raise(SIGKILL);
  writeLines(out, kNew.substr(kNew.size() / 2));
}

enum class Path { replaced, inPlaceBeside, inPlaceInTheHome };

struct KillPoint {
  const char* name;
  Path path;
  // None: killed half-way through the writing.
  std::optional<SaveStep> step;
  bool newKept;
  bool putBack;
  // Where the file keeps no sign, the file reads whole at the next open and
  // the journal is kept and said rather than put back.
  bool keptWithoutSign = false;
};

void PrintTo(const KillPoint& k, std::ostream* os) { *os << k.name; }

const KillPoint kKillPoints[] = {
    {"Replaced_NewFileOpened", Path::replaced, SaveStep::newFileOpened, false, false},
    {"Replaced_NewFileMade", Path::replaced, SaveStep::newFileMade, false, false},
    {"Replaced_HalfWritten", Path::replaced, std::nullopt, false, false},
    {"Replaced_NewFileWritten", Path::replaced, SaveStep::newFileWritten, false, false},
    {"Replaced_Renamed", Path::replaced, SaveStep::renamed, true, false},
    {"Beside_JournalMade", Path::inPlaceBeside, SaveStep::journalMade, false, false},
    {"Beside_JournalWritten", Path::inPlaceBeside, SaveStep::journalWritten, false, true, true},
    {"Beside_FileEmptied", Path::inPlaceBeside, SaveStep::fileEmptied, false, true},
    {"Beside_HalfWritten", Path::inPlaceBeside, std::nullopt, false, true},
    {"Beside_FileWritten", Path::inPlaceBeside, SaveStep::fileWritten, false, true, true},
    {"Beside_JournalRemoved", Path::inPlaceBeside, SaveStep::journalRemoved, true, false},
    {"Home_JournalMade", Path::inPlaceInTheHome, SaveStep::journalMade, false, false},
    {"Home_JournalWritten", Path::inPlaceInTheHome, SaveStep::journalWritten, false, true, true},
    {"Home_FileEmptied", Path::inPlaceInTheHome, SaveStep::fileEmptied, false, true},
    {"Home_HalfWritten", Path::inPlaceInTheHome, std::nullopt, false, true},
    {"Home_FileWritten", Path::inPlaceInTheHome, SaveStep::fileWritten, false, true, true},
    {"Home_JournalRemoved", Path::inPlaceInTheHome, SaveStep::journalRemoved, true, false},
};

// The texts' own rule on whether a file reads whole: it holds one of them
// to its end.
bool holdsATextWhole(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) != 0 || uint64_t(info.st_size) == kEarlier.size() || uint64_t(info.st_size) == kNew.size();
}

class SaveKilledAtAStep : public ::testing::TestWithParam<std::tuple<KillPoint, bool>> {};

// "in/doc.txt" (with "in/link.txt", a second link, where it is written in
// place beside the file; in a folder its saver cannot write, as nobody where
// the tests run as root, where the journal goes to "home") saved and killed,
// on a file that keeps the sign or without attributes.
TEST_P(SaveKilledAtAStep, LeavesTheEarlierOrTheNewFileWholeAtTheNextOpen) {
  const KillPoint& k = std::get<0>(GetParam());
  const bool signs = std::get<1>(GetParam());
  const kxhost::FileSystemWithout without =
      signs ? kxhost::FileSystemWithout{} : kxhost::FileSystemWithout{.attributesRead = true, .attributesSet = true};
  const bool kept = !signs && k.keptWithoutSign;
  const TempFolder folder;
  const fs::path in = folder.path() / "in";
  const fs::path home = folder.path() / "home";
  fs::create_directories(in);
  fs::create_directories(home);
  const fs::path file = in / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  std::vector<std::string> names{"doc.txt"};
  if (k.path == Path::inPlaceBeside) {
    fs::create_hard_link(file, in / "link.txt");
    names.push_back("link.txt");
  }
  const bool readOnlyFolder = k.path == Path::inPlaceInTheHome;
  if (readOnlyFolder) {
    handToNobody(folder.path());
    fs::permissions(in, fs::perms::owner_write, fs::perm_options::remove);
  }
  const kxhost::SaveOptions options{.asideFolder = home, .readsWhole = holdsATextWhole};
  const Ending ending = inChild(
      [&] {
        kxhost::fileSystemWithout = without;
        gKillAt = k.step;
        kxhost::saveStepReached = killedAtStep;
        return kxhost::saveFile(file, writeNewKilledHalfWay, options);
      },
      {.asNobody = readOnlyFolder});
  ASSERT_EQ(ending.signal, SIGKILL) << ending.reason;

  // Opened by its last name, as the user may.
  const fs::path opening = in / names.back();
  const auto opened = [&] {
    return inChild(
        [&] {
          kxhost::fileSystemWithout = without;
          const kxhost::SavedFileOpened seen = kxhost::openSavedFile(opening, options);
          ::close(seen.fd);
          kxhost::noticeShown(seen.said);
          return SaveAnswer{kNoErr, seen.putBack};
        },
        {.asNobody = readOnlyFolder});
  };
  const Ending openEnding = opened();
  ASSERT_EQ(openEnding.signal, 0);
  if (kept) {
    EXPECT_TRUE(openEnding.reason.starts_with("This user's journal ")) << openEnding.reason;
  } else {
    EXPECT_EQ(openEnding.reason, k.putBack ? "A save of '" + opening.string() +
                                                 "' did not finish: the file is put back as it was before it."
                                           : "");
  }
  const bool newKept = k.newKept || (kept && k.step == SaveStep::fileWritten);
  for (const std::string& name : names) EXPECT_EQ(contents(in / name), newKept ? kNew : kEarlier) << name;
  // Said once: the next open finds nothing to put right.
  const Ending again = opened();
  fs::permissions(in, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(again.signal, 0);
  EXPECT_EQ(again.reason, "");
  const size_t left = othersIn(in, names).size() + othersIn(home, {}).size();
  EXPECT_EQ(left, kept ? 1u : 0u);
}

std::string killPointName(const ::testing::TestParamInfo<std::tuple<KillPoint, bool>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "" : "_WithoutAttributes");
}

INSTANTIATE_TEST_SUITE_P(EachStep, SaveKilledAtAStep,
                         ::testing::Combine(::testing::ValuesIn(kKillPoints), ::testing::Bool()), killPointName);

// A user who may read the file but not write it cannot put back what a
// killed save of theirs emptied: the open says so, and where the bytes are,
// rather than read half a file. Another user's killed save is not theirs to
// put back either: the open reads the file as it is and says where the
// earlier bytes are.
TEST(FileSave, AnOpenThatCannotPutTheEarlierFileBackSaysSo) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay a file another user may read and not write";
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  fs::create_hard_link(file, folder.path() / "link.txt");
  handToNobody(folder.path());
  const auto killedBy = [&](bool nobody) {
    return inChild(
        [&] {
          gKillAt = SaveStep::fileEmptied;
          kxhost::saveStepReached = killedAtStep;
          return kxhost::saveFile(file, [](TextOut& out) { writeLines(out, kNew); });
        },
        {.asNobody = nobody});
  };
  const auto openedBy = [&](bool nobody) {
    return inChild(
        [&] {
          try {
            const kxhost::SavedFileOpened opened = kxhost::openSavedFile(file, {});
            ::close(opened.fd);
            return SaveAnswer{kNoErr, opened.putBack + (opened.unsettled ? " (unsettled)" : "")};
          } catch (const kxhost::FileReadError& e) {
            return SaveAnswer{kIOErr, e.what()};
          }
        },
        {.asNobody = nobody});
  };
  const std::vector<std::string> names{"doc.txt", "link.txt"};

  ASSERT_EQ(killedBy(true).signal, SIGKILL);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::vector<std::string> left = othersIn(folder.path(), names);
  ASSERT_EQ(left.size(), 1u);
  const fs::path journal = folder.path() / left[0];
  Ending opened = openedBy(true);
  EXPECT_EQ(opened.err, kIOErr);
  EXPECT_EQ(opened.reason, "a save of it did not finish, and this user may not write it to put its earlier bytes back "
                           "(Permission denied): they are in '" + journal.string() + "'");
  EXPECT_EQ(contents(file), "");
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  opened = openedBy(true);
  EXPECT_EQ(opened.reason, "A save of '" + file.string() + "' did not finish: the file is put back as it was before it.");
  EXPECT_EQ(contents(file), kEarlier);

  ASSERT_EQ(killedBy(false).signal, SIGKILL);
  left = othersIn(folder.path(), names);
  ASSERT_EQ(left.size(), 1u);
  opened = openedBy(true);
  EXPECT_EQ(opened.err, kNoErr);
  EXPECT_EQ(opened.reason, "A save of '" + file.string() +
                               "' by root did not finish, and this user cannot put its earlier bytes back: the journal '" +
                               (folder.path() / left[0]).string() + "' is not a file this user made for itself. (unsettled)");
  EXPECT_EQ(contents(file), "");
  EXPECT_EQ(openedBy(false).reason, "A save of '" + file.string() + "' did not finish: the file is put back as it was before it.");
  EXPECT_EQ(contents(file), kEarlier);
  EXPECT_EQ(othersIn(folder.path(), names), std::vector<std::string>{});
}

// Where a save in place leaves its journal whole over a file that reads
// whole without it: once the sign is off the written file, or, where the
// file keeps none, once the file is written.
struct KeptAt {
  const char* name;
  bool sign;
  SaveStep step;
};

const KeptAt kKeptAt[] = {{"Signed", true, SaveStep::signTakenOff}, {"Unsigned", false, SaveStep::fileWritten}};

void PrintTo(const KeptAt& k, std::ostream* os) { *os << k.name; }

kxhost::FileSystemWithout withoutSign(const KeptAt& k) {
  return k.sign ? kxhost::FileSystemWithout{} : kxhost::FileSystemWithout{.attributesRead = true, .attributesSet = true};
}

// The save of file in a child, killed at the step where it keeps its journal.
Ending keptBy(const KeptAt& k, const fs::path& file, const kxhost::SaveOptions& options, const std::string& text,
              filesavetesting::Child child = {}) {
  return inChild(
      [&] {
        kxhost::fileSystemWithout = withoutSign(k);
        gKillAt = k.step;
        kxhost::saveStepReached = killedAtStep;
        return kxhost::saveFile(file, [&text](TextOut& out) { writeLines(out, text); }, options);
      },
      child);
}

// A save in a child that shows what it was told, as a user is shown it.
Ending savedAndShown(const KeptAt& k, const fs::path& file, const kxhost::SaveOptions& options,
                     const std::string& text, filesavetesting::Child child = {}) {
  return inChild(
      [&] {
        kxhost::fileSystemWithout = withoutSign(k);
        SaveAnswer answer = kxhost::saveFile(file, [&text](TextOut& out) { writeLines(out, text); }, options);
        kxhost::noticeShown(answer.said);
        return answer;
      },
      child);
}

std::vector<std::string> journalsIn(const fs::path& folder, const std::vector<std::string>& named) {
  return fs::exists(folder) ? othersIn(folder, named) : std::vector<std::string>{};
}

class KeptJournalRounds : public ::testing::TestWithParam<KeptAt> {};

// Twenty rounds of: a save in place (the file has a second link) killed
// where it keeps its journal, the second link removed, and a save that
// finishes, which replaces the file with one of another number and says the
// journal: each journal said is removed by the next save of the name, so no
// more than one is ever left, beside the file or in the home.
TEST_P(KeptJournalRounds, LeaveNoMoreThanOneJournal) {
  const TempFolder folder;
  const fs::path in = folder.path() / "in";
  const fs::path home = folder.path() / "home";
  fs::create_directories(in);
  const fs::path file = in / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  const kxhost::SaveOptions options{.asideFolder = home, .readsWhole = filesavetesting::endsWithALineBreak};
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    fs::create_hard_link(file, in / "link.txt");
    ASSERT_EQ(keptBy(GetParam(), file, options, document('k', 50 + size_t(round))).signal, SIGKILL);
    fs::remove(in / "link.txt");
    const std::string saved = document('s', 60 + size_t(round));
    const Ending ending = savedAndShown(GetParam(), file, options, saved);
    ASSERT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.err, kNoErr) << ending.reason;
    EXPECT_TRUE(ending.putBack.starts_with("This user's journal ")) << ending.putBack;
    EXPECT_EQ(contents(file), saved);
    const std::vector<std::string> left = journalsIn(in, {"doc.txt"});
    const std::vector<std::string> inTheHome = journalsIn(home, {});
    EXPECT_LE(left.size() + inTheHome.size(), 1u) << ::testing::PrintToString(left) << " "
                                                   << ::testing::PrintToString(inTheHome);
  }
}

INSTANTIATE_TEST_SUITE_P(EachPath, KeptJournalRounds, ::testing::ValuesIn(kKeptAt),
                         [](const auto& info) { return std::string(info.param.name); });

// How far an open of a file over a kept journal goes before it is killed.
enum class OpenedTo { nameFollowed, opened, read, shown };

class OpenKilledOverAKeptJournal : public ::testing::TestWithParam<std::tuple<KeptAt, OpenedTo, bool>> {};

// An open of a file over a journal kept by a killed save, itself killed
// after each of its steps: until the notice is shown, a later open says the
// journal; once it is, none does, and the journal stays until the next save
// of the file that finishes. No earlier file goes untold, whether the user
// may write the file or only read it (as nobody, where the tests run as
// root).
TEST_P(OpenKilledOverAKeptJournal, LeavesTheJournalToBeSaidOrToldAlready) {
  const KeptAt& k = std::get<0>(GetParam());
  const OpenedTo to = std::get<1>(GetParam());
  const bool reader = std::get<2>(GetParam());
  if (reader && ::geteuid() != 0) GTEST_SKIP() << "only root can hand the file to another user";
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  fs::create_hard_link(file, folder.path() / "link.txt");
  if (reader) handToNobody(folder.path());
  const filesavetesting::Child child{.asNobody = reader};
  const kxhost::SaveOptions options{.readsWhole = filesavetesting::endsWithALineBreak};
  ASSERT_EQ(keptBy(k, file, options, kNew, child).signal, SIGKILL);
  if (reader) fs::permissions(file, fs::perms(0444));
  const std::vector<std::string> journals = othersIn(folder.path(), {"doc.txt", "link.txt"});
  ASSERT_EQ(journals.size(), 1u);
  static OpenedTo killedWhen;
  killedWhen = to;
  const auto opening = [&](bool killed) {
    return inChild(
        [&] {
          kxhost::fileSystemWithout = withoutSign(k);
          if (killed && killedWhen == OpenedTo::nameFollowed)
            kxhost::saveStepReached = [](SaveStep step) {
              if (step == SaveStep::nameFollowed) std::raise(SIGKILL);
            };
          const kxhost::SavedFileOpened opened = kxhost::openSavedFile(file, options);
          if (killed && killedWhen == OpenedTo::opened) std::raise(SIGKILL);
          kxhost::FileChunks in(opened.fd);
          const std::string text = kxhost::readFileText(in, std::numeric_limits<uint64_t>::max(), "");
          if (killed && killedWhen == OpenedTo::read) std::raise(SIGKILL);
          kxhost::noticeShown(opened.said);
          if (killed) std::raise(SIGKILL);
          return SaveAnswer{kNoErr, text == kNew ? opened.putBack : "read another file"};
        },
        child);
  };
  ASSERT_EQ(opening(true).signal, SIGKILL);
  const Ending later = opening(false);
  ASSERT_EQ(later.signal, 0);
  if (to == OpenedTo::shown) {
    EXPECT_EQ(later.reason, "");
  } else {
    EXPECT_TRUE(later.reason.starts_with("This user's journal ")) << later.reason;
  }
  const std::vector<std::string> left = othersIn(folder.path(), {"doc.txt", "link.txt"});
  ASSERT_EQ(left.size(), 1u) << "the journal is gone untold";
  EXPECT_EQ(filesavetesting::contents(folder.path() / left[0]).substr(0, kEarlier.size()), kEarlier);
  // Told by now: the next save that finishes removes it.
  if (reader) fs::permissions(file, fs::perms(0644));
  ASSERT_EQ(savedAndShown(k, file, options, kNew, child).err, kNoErr);
  EXPECT_EQ(othersIn(folder.path(), {"doc.txt", "link.txt"}), std::vector<std::string>{});
}

std::string killedOpenName(const ::testing::TestParamInfo<std::tuple<KeptAt, OpenedTo, bool>>& info) {
  const char* const steps[] = {"NameFollowed", "Opened", "Read", "Shown"};
  return std::string(std::get<0>(info.param).name) + "_KilledOnce" + steps[int(std::get<1>(info.param))] +
         (std::get<2>(info.param) ? "_ByAReader" : "");
}

INSTANTIATE_TEST_SUITE_P(EachStep, OpenKilledOverAKeptJournal,
                         ::testing::Combine(::testing::ValuesIn(kKeptAt),
                                            ::testing::Values(OpenedTo::nameFollowed, OpenedTo::opened, OpenedTo::read,
                                                              OpenedTo::shown),
                                            ::testing::Bool()),
                         killedOpenName);

// A writer slow enough that two saves at once would interleave their writes,
// pausing pause microseconds every 64 kB.
void writeSlowly(TextOut& out, const std::string& text, useconds_t pause = 500) {
  for (size_t at = 0; at < text.size(); at += 100) {
    out << std::string_view(text).substr(at, 100);
    out.pieceEnded();
    if (at % 65536 == 0) ::usleep(pause);
  }
}

struct Together {
  const char* name;
  bool secondLink;
  // The file removed before each round: both saves make it.
  bool fresh = false;
};

void PrintTo(const Together& t, std::ostream* os) { *os << t.name; }

class SavesAtOnce : public ::testing::TestWithParam<Together> {};

// Two processes save one file at the same moment, a few rounds: each round
// leaves one of the two documents, whole, and both saves are done.
TEST_P(SavesAtOnce, LeaveOneOfTheTwoWhole) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  if (GetParam().secondLink) fs::create_hard_link(file, folder.path() / "link.txt");
  const std::string first = document('a', 20000);
  const std::string second = document('b', 25000);
  for (int round = 0; round < 4; ++round) {
    if (GetParam().fresh) fs::remove(file);
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const auto saving = [&](const std::string& text) {
      return [&start, &file, text] {
        ::close(start[1]);
        char go = 0;
        if (::read(start[0], &go, 1) != 1) return SaveAnswer{kIOErr, "no start"};
        return kxhost::saveFile(file, [&text](TextOut& out) { writeSlowly(out, text); });
      };
    };
    const filesavetesting::RunningChild children[] = {startInChild(saving(first), {}),
                                                      startInChild(saving(second), {})};
    ::close(start[0]);
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    ::close(start[1]);
    for (const filesavetesting::RunningChild& child : children) {
      const Ending ending = filesavetesting::endOf(child);
      EXPECT_EQ(ending.signal, 0);
      EXPECT_EQ(ending.err, kNoErr) << ending.reason;
    }
    const std::string left = contents(file);
    EXPECT_TRUE(left == first || left == second) << "round " << round << ": " << left.size() << " bytes";
    if (GetParam().secondLink) {
      EXPECT_EQ(contents(folder.path() / "link.txt"), left);
    }
  }
  std::vector<std::string> named{"doc.txt"};
  if (GetParam().secondLink) named.push_back("link.txt");
  EXPECT_EQ(othersIn(folder.path(), named), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothPaths, SavesAtOnce,
                         ::testing::Values(Together{"Replaced", false}, Together{"InPlace", true},
                                           Together{"New", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pipe a save in a child tells of the step it reached on.
int gReachedPipe = -1;
std::optional<SaveStep> gTellAt;

void toldAtStep(SaveStep step) {
  if (gTellAt && step == *gTellAt) static_cast<void>(::write(gReachedPipe, "r", 1) == 1);
}

struct OpenDuringSave {
  const char* name;
  bool secondLink;
  SaveStep step;
};

void PrintTo(const OpenDuringSave& o, std::ostream* os) { *os << o.name; }

class OpenWhileSaving : public ::testing::TestWithParam<OpenDuringSave> {};

// An open begun while a save writes the file reads the file it leaves.
TEST_P(OpenWhileSaving, WaitsForTheSaveAndReadsItsFile) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  if (GetParam().secondLink) fs::create_hard_link(file, folder.path() / "link.txt");
  int reached[2];
  ASSERT_EQ(::pipe(reached), 0);
  const SaveStep step = GetParam().step;
  const filesavetesting::RunningChild child = startInChild(
      [&] {
        ::close(reached[0]);
        gReachedPipe = reached[1];
        gTellAt = step;
        kxhost::saveStepReached = toldAtStep;
        // Long enough that an open that did not wait would read it half-written.
        return kxhost::saveFile(file, [](TextOut& out) { writeSlowly(out, kNew, 10000); });
      },
      {});
  ::close(reached[1]);
  char told = 0;
  ASSERT_EQ(::read(reached[0], &told, 1), 1);
  ::close(reached[0]);
  const kxhost::SavedFileOpened opened = kxhost::openSavedFile(file, {});
  std::string read;
  {
    kxhost::FileChunks in(opened.fd);
    read = kxhost::readFileText(in, std::numeric_limits<uint64_t>::max(), "");
  }
  const Ending ending = filesavetesting::endOf(child);
  EXPECT_EQ(ending.err, kNoErr) << ending.reason;
  EXPECT_EQ(read, kNew);
  EXPECT_EQ(opened.putBack, "");
}

INSTANTIATE_TEST_SUITE_P(BothPaths, OpenWhileSaving,
                         ::testing::Values(OpenDuringSave{"Replaced", false, SaveStep::newFileMade},
                                           OpenDuringSave{"InPlace", true, SaveStep::fileEmptied}),
                         [](const auto& info) { return std::string(info.param.name); });

// A save or an open that meets a save of the file still going on when its
// wait ends is refused, and a refused save writes nothing.
TEST(FileSave, WaitsForAnotherSaveOnlySoLong) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  const int held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const kxhost::SaveOptions briefly{.lockWait = std::chrono::milliseconds(50)};
  const SaveAnswer answer = kxhost::saveFile(
      file, [](TextOut& out) { writeLines(out, kNew); }, briefly);
  EXPECT_EQ(answer.err, kIOErr);
  EXPECT_EQ(answer.reason, "the file is locked by another save or program (waited 50 ms for it); nothing is written");
  try {
    static_cast<void>(kxhost::openSavedFile(file, briefly));
    ADD_FAILURE() << "opened while a save held the file";
  } catch (const kxhost::FileReadError& e) {
    EXPECT_STREQ(e.what(), "the file is locked by another save or program (waited 50 ms for it)");
  }
  ::close(held);
  EXPECT_EQ(contents(file), kEarlier);
  EXPECT_EQ(othersIn(folder.path(), {"doc.txt"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace savejournal
