// A save trusts only what it made. Whatever else lies under the name of its
// journal or of its new file (another user's file, a file of two links, a
// link, a pipe, a folder) is never read into the file, never written and
// never waited on; a journal goes back only into the file it was taken from,
// for the user who made it, once, through any name and home; what cannot be
// put back is said, and a save then goes on. A lock never follows a link and
// ends at its deadline.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "SaveTesting.h"
#include "filesave/FileSave.h"
#include "filesave/FileSaveJournal.h"
#include "filesave/FileSaveLock.h"
#include "filesave/FileText.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"

namespace savetrust {
namespace {

namespace fs = std::filesystem;
using filesavetesting::contents;
using filesavetesting::othersIn;
using kxhost::SaveAnswer;
using kxhost::SaveStep;
using kxhost::TextOut;

const std::string kEarlier = "the earlier text\n";
const std::string kLater = "the later save's text\n";
const std::string kNewFile = "a new file under the old name\n";
const std::string kHeldSince = "what the file held since\n";

// What the acts say, {named} standing for the name they go through,
// {journal} for where the killed save left its journal, {journalKept} for
// where a save or open of the name keeps it, and {saver} for the user the
// tests run as, who made the killed save.
const std::string kPutBack = "A save of '{named}' did not finish: the file is put back as it was before it.";
const std::string kNotPutBack =
    "A save of '{named}' by {saver} did not finish, and this user cannot put its earlier bytes back: the journal "
    "'{journal}' is not a file this user made for itself.";
const std::string kAnotherSavesJournal =
    "A save of '{named}' by {saver} did not finish, and this user cannot put its earlier bytes back: the journal "
    "'{journal}' is this user's journal of another save of it, and is kept.";
const std::string kKept =
    "This user's journal '{journalKept}', found for '{named}', holds the file as it was at {journalTime}, before a "
    "save that did not finish, and is kept: the file reads whole without it, so it is not put back.";
const std::string kKeptOfTheFileBefore =
    "This user's journal '{journalKept}', found for '{named}', holds the file as it was at {journalTime}, before a "
    "save that did not finish, and is kept: it was taken from the file this name held before, so it is not put "
    "back.";
const std::string kFoundNowhere =
    "A save of '{named}' by {saver} did not finish, and its earlier bytes are found nowhere: its journal "
    "'{journalName}' is in none of '{folder}'.";
const std::string kHostileNameNowhere =
    "A save of '{named}' by {saver} did not finish, and its earlier bytes are found nowhere: its journal "
    "'x\\x0A\\x1B[31m' is in none of '{folder}'.";
const std::string kNotReadingAsOne =
    "A save of '{named}' did not finish: the file carries a sign of an unfinished save that does not read as one, so "
    "its earlier bytes cannot be found.";
const std::string kFreshNameUnsigned =
    "the names of its journal were held, and the file takes no sign to name a fresh one, so nothing is written";
const std::string kPutBackFailed = "File too large; the earlier file is put back";
const std::string kMayNotWriteToPutBack =
    "a save of it did not finish, and this user may not write it to put its earlier bytes back (Permission denied): "
    "they are in '{journal}'";
const std::string kMayNotRead =
    "the file is written in place, which keeps its earlier bytes first, and this user may not read them (Permission "
    "denied)";
const std::string kJournalFolderUnflushed =
    "the folder of its journal could not be flushed to the disk, so nothing is written: Permission denied";
const std::string kNoLocks =
    "the file system of '{named}' keeps no locks, so a save of it at the same time by another program is not kept "
    "apart";

// The folders of a case, in the test's folder: "in" holds doc.txt, the file
// saved; "other" a second link where a case lays one; "home1" and "home2" are
// aside folders. What a thing laid points to goes in "kept".
const char* const kPlaces[] = {"in", "other", "home1", "home2"};

fs::path laidDocument(const fs::path& folder) {
  for (const char* place : kPlaces) fs::create_directory(folder / place);
  fs::create_directory(folder / "kept");
  std::ofstream(folder / "in" / "doc.txt", std::ios::binary) << kEarlier;
  return folder / "in" / "doc.txt";
}

void linkedAt(const fs::path& folder, const char* name) {
  fs::create_hard_link(folder / "in" / "doc.txt", folder / name);
}

void withMode(const fs::path& path, int mode) { fs::permissions(path, fs::perms(mode)); }

void writtenWith(const fs::path& path, const std::string& bytes, int mode) {
  std::ofstream(path, std::ios::binary) << bytes;
  withMode(path, mode);
}

// The name the journal of file takes by the file's device and number.
std::string journalNameOf(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  char name[64];
  std::snprintf(name, sizeof name, ".kxhost-journal-%016llx-%016llx", static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  return name;
}

// The name a journal kept by a save or open of file takes in folder.
fs::path keptJournalIn(const fs::path& folder, const fs::path& file) {
  return kxhost::filesave::journalOfNameIn(folder, kxhost::filesave::nameCheckOf(file));
}

// What the case's folders hold, as paths from the test's folder, the journal
// of in/doc.txt as laid named "{journal}", and its numbered names after it
// "{journal}-N"; as a save or open of in/doc.txt keeps it, "{journalKept}".
std::vector<std::string> leftIn(const fs::path& folder, const std::string& journalName) {
  std::vector<std::string> left;
  const std::string kept = keptJournalIn(folder, folder / "in" / "doc.txt").filename().string();
  for (const char* place : kPlaces)
    for (const std::string& name : othersIn(folder / place, {}))
      left.push_back(std::string(place) + "/" +
                     (!journalName.empty() && name.starts_with(journalName) ? "{journal}" + name.substr(journalName.size())
                      : name.starts_with(kept)                             ? "{journalKept}" + name.substr(kept.size())
                                                                           : name));
  std::sort(left.begin(), left.end());
  return left;
}

// The names a journal finds by itself in a folder: its own, then numbered.
constexpr int kJournalNames = 9;

std::string numberedName(const std::string& name, int number) {
  return number == 0 ? name : name + "-" + std::to_string(number);
}

// The first count of the journal names of in/doc.txt in place held by a
// link of user's to nothing.
void journalNamesHeld(const fs::path& folder, const char* place, int count, uid_t user) {
  const std::string name = journalNameOf(folder / "in" / "doc.txt");
  for (int number = 0; number < count; ++number) {
    const fs::path held = folder / place / numberedName(name, number);
    fs::create_symlink(folder / "kept" / "nothing", held);
    ASSERT_EQ(::lchown(held.c_str(), user, user), 0);
  }
}

// left, and every journal name in place as leftIn names them.
std::vector<std::string> journalNamesLeft(std::vector<std::string> left, const char* place) {
  for (int number = 0; number < kJournalNames; ++number)
    left.push_back(std::string(place) + "/" + numberedName("{journal}", number));
  return left;
}

// The one journal a killed save left in the case's folders, or nothing.
fs::path journalLeft(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const char* place : kPlaces)
    for (const std::string& name : othersIn(folder / place, {}))
      if (name.starts_with(".kxhost-journal-")) found.push_back(folder / place / name);
  return found.size() == 1 ? found[0] : fs::path();
}

// Every folder of the case listable and writable again, for the checks and
// the clean-up.
void everyFolderOpened(const fs::path& folder) {
  for (const char* place : kPlaces) fs::permissions(folder / place, fs::perms::owner_all, fs::perm_options::add);
}

void killedWhenTheFileIsEmptied(SaveStep step) {
  if (step == SaveStep::fileEmptied) std::raise(SIGKILL);
}

enum class Doing { open, save, killedSave };

// One act on the case's file, in a process of its own, and what it is to say.
struct Act {
  Doing doing;
  const char* through = "in/doc.txt";
  // The aside folder; none where empty.
  const char* home = "";
  bool asNobody = false;
  bool asAnotherUser = false;
  kxhost::FileSystemWithout without = {};
  // What a save writes, or what an open reads.
  std::string text = kLater;
  AIErr err = kNoErr;
  std::string reason = "";
  std::string warning = "";
  std::string putBack = "";
  bool unsettled = false;
  bool journalNotFound = false;
  // The file-size limit its process runs under.
  rlim_t fileSizeLimit = RLIM_INFINITY;
};

// What an act did, as its process told it.
struct Acted {
  int signal = 0;
  AIErr err = kNoErr;
  std::string reason;
  std::string warning;
  std::string putBack;
  bool unsettled = false;
  bool journalNotFound = false;
  std::string text;
};

Acted actedIn(const fs::path& folder, const Act& act) {
  const fs::path named = folder / act.through;
  const kxhost::SaveOptions options{.asideFolder = *act.home ? folder / act.home : fs::path(),
                                    .readsWhole = filesavetesting::endsWithALineBreak};
  const filesavetesting::Said said = filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        // Set in the child alone: nothing of it reaches the tests after.
        kxhost::fileSystemWithout = act.without;
        if (act.doing == Doing::killedSave) kxhost::saveStepReached = killedWhenTheFileIsEmptied;
        if (act.doing != Doing::open) {
          const SaveAnswer answer = kxhost::saveFile(
              named, [&act](TextOut& out) { out << act.text; }, options);
          // Shown to the test as the child ends.
          kxhost::noticeShown(answer.said);
          return {std::to_string(answer.err), answer.reason, answer.warning, answer.putBack, "", ""};
        }
        try {
          const kxhost::SavedFileOpened opened = kxhost::openSavedFile(named, options);
          kxhost::FileChunks in(opened.fd);
          const std::string text = kxhost::readFileText(in, std::numeric_limits<uint64_t>::max(), "");
          kxhost::noticeShown(opened.said);
          return {std::to_string(kNoErr), "", "", opened.putBack,
                  std::string(opened.unsettled ? "unsettled" : "") + (opened.journalNotFound ? " nowhere" : ""), text};
        } catch (const kxhost::FileReadError& e) {
          return {std::to_string(kIOErr), e.what(), "", "", "", ""};
        }
      },
      {.fileSizeLimit = act.fileSizeLimit, .asNobody = act.asNobody, .asAnotherUser = act.asAnotherUser}));
  Acted acted;
  acted.signal = said.signal;
  if (said.signal != 0 || said.fields.size() != 6) {
    if (acted.signal == 0) acted.signal = -1;
    return acted;
  }
  acted.err = AIErr(std::stol(said.fields[0]));
  acted.reason = said.fields[1];
  acted.warning = said.fields[2];
  acted.putBack = said.fields[3];
  acted.unsettled = said.fields[4].starts_with("unsettled");
  acted.journalNotFound = said.fields[4].ends_with("nowhere");
  acted.text = said.fields[5];
  return acted;
}

// The name of a user, as a notice says it.
std::string nameOf(uid_t uid) {
  const passwd* user = ::getpwuid(uid);
  return user ? user->pw_name : "user " + std::to_string(uid);
}

// When the journal at path was written, as a notice says it.
std::string writtenAt(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "(no journal)";
  struct tm utc {};
  char text[64];
  ::gmtime_r(&info.st_mtim.tv_sec, &utc);
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

// The text with {named} and {journal} as the paths, {journalKept} as where a
// save or open of the name keeps the journal, {folder} as the named file's
// folder, {root} as the test's folder, {journalName} as the journal's own
// name, {journalTime} as when it was written, {saver} as the user,
// {another} as kAnotherUser.
std::string withPaths(std::string text, const fs::path& named, const fs::path& journal) {
  const fs::path kept = keptJournalIn(journal.parent_path(), named);
  for (const auto& [mark, said] : {std::pair{std::string("{journalTime}"), writtenAt(fs::exists(kept) ? kept : journal)},
                                   std::pair{std::string("{named}"), named.string()},
                                   std::pair{std::string("{root}"), named.parent_path().parent_path().string()},
                                   std::pair{std::string("{journalKept}"), kept.string()},
                                   std::pair{std::string("{journal}"), journal.string()},
                                   std::pair{std::string("{folder}"), named.parent_path().string()},
                                   std::pair{std::string("{journalName}"), journal.filename().string()},
                                   std::pair{std::string("{saver}"), nameOf(::geteuid())},
                                   std::pair{std::string("{another}"), nameOf(kAnotherUser)}})
    for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), said);
  return text;
}

// The act run, and all it said checked; journal is where the killed save
// left its journal.
void expectActed(const fs::path& folder, const Act& act, const fs::path& journal) {
  const Acted acted = actedIn(folder, act);
  if (act.doing == Doing::killedSave) {
    EXPECT_EQ(acted.signal, SIGKILL) << acted.reason;
    return;
  }
  ASSERT_EQ(acted.signal, 0);
  const fs::path named = folder / act.through;
  EXPECT_EQ(acted.err, act.err) << acted.reason;
  EXPECT_EQ(acted.reason, withPaths(act.reason, named, journal));
  EXPECT_EQ(acted.warning, withPaths(act.warning, named, journal));
  EXPECT_EQ(acted.putBack, withPaths(act.putBack, named, journal));
  if (act.doing == Doing::open) {
    EXPECT_EQ(acted.unsettled, act.unsettled);
    EXPECT_EQ(acted.journalNotFound, act.journalNotFound);
    EXPECT_EQ(acted.text, act.text);
  }
}

// The file and its link removed and a new file made under its name, which a
// stale journal is then named for, as where the new file took the number.
void newFileTakesTheNumber(const fs::path& folder, const fs::path& journal) {
  const fs::path doc = folder / "in" / "doc.txt";
  fs::remove(doc);
  fs::remove(folder / "in" / "link.txt");
  std::ofstream(doc, std::ios::binary) << kNewFile;
  fs::rename(journal, folder / "in" / journalNameOf(doc));
}

// The killed save's journal, whole, laid back under its name once an open
// put the file back and took its sign off, and the file written since.
void signTakenOffAndTheJournalLaidBack(const fs::path& folder, const fs::path& journal) {
  const std::string whole = contents(journal);
  ASSERT_EQ(actedIn(folder, {.doing = Doing::open}).text, kEarlier);
  std::ofstream(folder / "in" / "doc.txt", std::ios::binary) << kHeldSince;
  writtenWith(journal, whole, 0600);
}

// Under the name the sign gives, the whole journal of an earlier killed save
// of the same file, this user's, but not the sign's.
void anEarlierSavesJournalLaid(const fs::path& folder, const fs::path& journal) {
  const std::string earlier = contents(journal);
  ASSERT_EQ(actedIn(folder, {.doing = Doing::open}).text, kEarlier);
  ASSERT_EQ(actedIn(folder, {.doing = Doing::killedSave}).signal, SIGKILL);
  writtenWith(journal, earlier, 0600);
}

constexpr const char* kSignName = "user.kxhost.unfinished-save";

std::string signOn(const fs::path& file) {
  std::string sign(8192, '\0');
  const ssize_t got = ::getxattr(file.c_str(), kSignName, sign.data(), sign.size());
  sign.resize(got < 0 ? 0 : size_t(got));
  return sign;
}

void signWritten(const fs::path& file, const std::string& sign) {
  ASSERT_EQ(::setxattr(file.c_str(), kSignName, sign.data(), sign.size(), 0), 0);
}

// The sign's journal named by a line break and the escape codes that turn a
// terminal red, where nothing lies, and no folder named; the journal gone.
void signNamingAHostileJournal(const fs::path& folder, const fs::path& journal) {
  fs::remove(journal);
  const fs::path doc = folder / "in" / "doc.txt";
  std::string sign = signOn(doc);
  const size_t name = sign.rfind('\0', sign.rfind('\0') - 1) + 1;
  sign.replace(name, std::string::npos, std::string("x\n\x1b[31m") + '\0');
  signWritten(doc, sign);
}

// in/doc.txt copied, its bytes and its sign, to a new file under its name.
void copiedWithItsSign(const fs::path& folder, const fs::path&) {
  const fs::path doc = folder / "in" / "doc.txt";
  const std::string bytes = contents(doc);
  const std::string sign = signOn(doc);
  fs::remove(doc);
  std::ofstream(doc, std::ios::binary) << bytes;
  signWritten(doc, sign);
}

// An empty file of user's under the name of the journal of in/doc.txt.
void emptyFileUnderTheJournalName(const fs::path& folder, uid_t user) {
  const fs::path path = folder / "in" / journalNameOf(folder / "in" / "doc.txt");
  writtenWith(path, "", 0600);
  ASSERT_EQ(::chown(path.c_str(), user, user), 0);
}

// in/doc.txt, of two links, readable by all, beside an empty file of user's
// under its journal's name.
std::function<void(const fs::path&)> readableBesideAnEmptyJournalNameOf(uid_t user) {
  return [user](const fs::path& folder) {
    withMode(folder, 0755);
    withMode(folder / "in", 0755);
    withMode(folder / "in" / "doc.txt", 0644);
    linkedAt(folder, "in/link.txt");
    emptyFileUnderTheJournalName(folder, user);
  };
}

// in/doc.txt, holding kEarlier, laid, a save of it killed once the file is
// emptied, meddled with, then acted on: each act says what it is to say, and
// at the end the file keeps its owner and permissions, holds what the case
// says, and the folders hold what it lists; whatever is left under the
// journal's name is empty, never a whole journal that could go back over a
// later save.
struct TrustCase {
  const char* name;
  bool needsRoot = false;
  std::function<void(const fs::path& folder)> lay = nullptr;
  std::optional<Act> killed = std::nullopt;
  // The place the killed save's journal is to lie in.
  const char* journalIn = "in";
  std::function<void(const fs::path& folder, const fs::path& journal)> meddle = nullptr;
  std::vector<Act> acts = {};
  std::string holds = kLater;
  std::vector<std::string> left = {"in/doc.txt"};
  // The journal left under the file's journal name is whole (it records
  // another file, or a reader may not put it back), and is left alone.
  bool wholeJournalLeft = false;
};

void PrintTo(const TrustCase& c, std::ostream* os) { *os << c.name; }

const TrustCase kTrustCases[] = {
    // A journal of the file the name held before, laid under the name of
    // the new file's number: never put back into the new file, said once,
    // and removed by the next save of the name.
    {.name = "AStaleJournalNamedForANewFile",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave},
     .meddle = newFileTakesTheNumber,
     .acts = {{.doing = Doing::open, .text = kNewFile, .putBack = kKeptOfTheFileBefore},
              {.doing = Doing::open, .text = kNewFile},
              {.doing = Doing::save},
              {.doing = Doing::open}},
     .left = {"in/doc.txt"}},
    {.name = "AWholeJournalOfItsOwnWithoutTheSign",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave},
     .meddle = signTakenOffAndTheJournalLaidBack,
     .acts = {{.doing = Doing::open, .text = kHeldSince, .putBack = kKept},
              {.doing = Doing::open, .text = kHeldSince},
              {.doing = Doing::save},
              {.doing = Doing::open}},
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "AnEarlierSavesJournalUnderTheSignsName",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave},
     .meddle = anEarlierSavesJournalLaid,
     .acts = {{.doing = Doing::open, .text = "", .putBack = kAnotherSavesJournal, .unsettled = true},
              {.doing = Doing::save, .putBack = kAnotherSavesJournal},
              {.doing = Doing::open, .putBack = kKept},
              {.doing = Doing::save},
              {.doing = Doing::open}},
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "ALaterSaveThroughALinkInAnotherFolder",
     .lay = [](const fs::path& folder) { linkedAt(folder, "other/link.txt"); },
     .killed = Act{.doing = Doing::killedSave, .home = "home1"},
     .acts = {{.doing = Doing::save, .through = "other/link.txt", .home = "home2", .putBack = kPutBack},
              {.doing = Doing::open, .home = "home1"}},
     .left = {"in/doc.txt", "other/link.txt"}},
    // Neither folder may be written: each save's journal goes to its home.
    {.name = "ALaterSaveWithAnotherHome",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "other/link.txt");
           handToNobody(folder);
           withMode(folder / "in", 0555);
           withMode(folder / "other", 0555);
         },
     .killed = Act{.doing = Doing::killedSave, .home = "home1", .asNobody = true},
     .journalIn = "home1",
     .acts =
         {{.doing = Doing::save, .through = "other/link.txt", .home = "home2", .asNobody = true, .putBack = kPutBack},
          {.doing = Doing::open, .home = "home1", .asNobody = true}},
     .left = {"in/doc.txt", "other/link.txt"}},
    // Root's journal is not nobody's to put back; root's next open keeps it
    // over nobody's save, which reads whole, and says so once; root's next
    // save removes it.
    {.name = "ALaterSaveByAnotherUser",
     .needsRoot = true,
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "other/link.txt");
           handToNobody(folder);
         },
     .killed = Act{.doing = Doing::killedSave, .home = "home1"},
     .acts = {{.doing = Doing::save,
               .through = "other/link.txt",
               .home = "home2",
               .asNobody = true,
               .putBack = kNotPutBack},
              {.doing = Doing::open, .home = "home1", .putBack = kKept},
              {.doing = Doing::open, .home = "home1"},
              {.doing = Doing::save, .home = "home1"}},
     .left = {"in/doc.txt", "other/link.txt"}},
    {.name = "AJournalThatCannotBeRemoved",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           handToNobody(folder);
         },
     .killed = Act{.doing = Doing::killedSave, .asNobody = true},
     .meddle = [](const fs::path& folder, const fs::path&) { withMode(folder / "in", 0555); },
     .acts = {{.doing = Doing::open, .asNobody = true, .text = kEarlier, .putBack = kPutBack},
              {.doing = Doing::save, .home = "home1", .asNobody = true},
              {.doing = Doing::open, .asNobody = true}},
     .left = {"in/doc.txt", "in/link.txt", "in/{journal}"}},
    // A reader who may not write the file, beside an empty file under its
    // journal's name: its own, or root's.
    {.name = "AReaderBesideItsOwnEmptyFileUnderTheJournalName",
     .needsRoot = true,
     .lay = readableBesideAnEmptyJournalNameOf(kNobody),
     .acts = {{.doing = Doing::open, .asNobody = true, .text = kEarlier}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "in/link.txt", "in/{journal}"}},
    {.name = "AReaderBesideAnotherUsersEmptyFileUnderTheJournalName",
     .needsRoot = true,
     .lay = readableBesideAnEmptyJournalNameOf(0),
     .acts = {{.doing = Doing::open, .asNobody = true, .text = kEarlier}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "in/link.txt", "in/{journal}"}},
    // A file its owner may write but not read is replaced; written in place,
    // its earlier bytes cannot be kept first, and it is not written.
    {.name = "AWriteOnlyFile",
     .lay =
         [](const fs::path& folder) {
           handToNobody(folder);
           withMode(folder / "in" / "doc.txt", 0200);
         },
     .acts = {{.doing = Doing::save, .asNobody = true}}},
    {.name = "AFileAllMayWriteAndNoneRead",
     .lay =
         [](const fs::path& folder) {
           handToNobody(folder);
           withMode(folder / "in" / "doc.txt", 0222);
         },
     .acts = {{.doing = Doing::save, .asNobody = true}}},
    {.name = "AWriteOnlyFileOfTwoLinks",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           handToNobody(folder);
           withMode(folder / "in" / "doc.txt", 0200);
         },
     .acts = {{.doing = Doing::save, .asNobody = true, .err = kIOErr, .reason = kMayNotRead}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "AFileOfTwoLinksAllMayWriteAndNoneRead",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           handToNobody(folder);
           withMode(folder / "in" / "doc.txt", 0222);
         },
     .acts = {{.doing = Doing::save, .asNobody = true, .err = kIOErr, .reason = kMayNotRead}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "WithoutLocks", .acts = {{.doing = Doing::save, .without = {.locks = true}, .warning = kNoLocks}}},
    {.name = "WithoutLocksInPlace",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .acts = {{.doing = Doing::save, .without = {.locks = true}, .warning = kNoLocks}},
     .left = {"in/doc.txt", "in/link.txt"}},
    // Without the sign, the journal beside the name saved is trusted by the
    // file it records.
    {.name = "WithoutAttributes",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave, .without = {.attributesRead = true, .attributesSet = true}},
     .acts = {{.doing = Doing::open, .without = {.attributesRead = true, .attributesSet = true}, .text = kEarlier, .putBack = kPutBack},
              {.doing = Doing::open, .without = {.attributesRead = true, .attributesSet = true}, .text = kEarlier}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "in/link.txt"}},
    // Two saves killed in turn where the file keeps no sign, the second
    // taking the journal's next name, the file whole between them: the later
    // journal goes back first, and the earlier one, over a file that then
    // reads whole, is kept and said.
    {.name = "WithoutAttributesTwoKilledSavesTheLaterGoesBackFirst",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave, .without = {.attributesRead = true, .attributesSet = true}},
     .meddle =
         [](const fs::path& folder, const fs::path& journal) {
           std::ofstream(folder / "in" / "doc.txt", std::ios::binary) << kHeldSince;
           const struct timespec earlier[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
           ASSERT_EQ(::utimensat(AT_FDCWD, journal.c_str(), earlier, 0), 0);
         },
     .acts = {{.doing = Doing::killedSave, .without = {.attributesRead = true, .attributesSet = true}},
              {.doing = Doing::open,
               .without = {.attributesRead = true, .attributesSet = true},
               .text = kHeldSince,
               .putBack = kPutBack + " " + kKept},
              {.doing = Doing::save, .without = {.attributesRead = true, .attributesSet = true}},
              {.doing = Doing::open, .without = {.attributesRead = true, .attributesSet = true}}},
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "WithoutAttributesAStaleJournalNamedForANewFile",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave, .without = {.attributesRead = true, .attributesSet = true}},
     .meddle = newFileTakesTheNumber,
     .acts = {{.doing = Doing::open,
               .without = {.attributesRead = true, .attributesSet = true},
               .text = kNewFile,
               .putBack = kKeptOfTheFileBefore},
              {.doing = Doing::open, .without = {.attributesRead = true, .attributesSet = true}, .text = kNewFile},
              {.doing = Doing::save, .without = {.attributesRead = true, .attributesSet = true}},
              {.doing = Doing::open, .without = {.attributesRead = true, .attributesSet = true}}},
     .left = {"in/doc.txt"}},
    // The earlier bytes found wherever the journal is, told where they are
    // not found, and a sign that names nothing sound.
    {.name = "AJournalGone",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave},
     .meddle = [](const fs::path&, const fs::path& journal) { fs::remove(journal); },
     .acts = {{.doing = Doing::open, .text = "", .putBack = kFoundNowhere, .unsettled = true, .journalNotFound = true},
              {.doing = Doing::save, .putBack = kFoundNowhere},
              {.doing = Doing::open}},
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "ASignNamingItsJournalWithControlBytes",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave},
     .meddle = signNamingAHostileJournal,
     .acts = {{.doing = Doing::open,
               .text = "",
               .putBack = kHostileNameNowhere,
               .unsettled = true,
               .journalNotFound = true}},
     .holds = "",
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "ASignThatDoesNotReadAsOne",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           signWritten(folder / "in" / "doc.txt", "not a sign\n\x1b[31m");
         },
     .acts = {{.doing = Doing::open,
               .text = kEarlier,
               .putBack = kNotReadingAsOne,
               .unsettled = true,
               .journalNotFound = true},
              {.doing = Doing::save, .putBack = kNotReadingAsOne},
              {.doing = Doing::open}},
     .left = {"in/doc.txt", "in/link.txt"}},
    // A copy that kept the sign is no unfinished save of its own; the save
    // over it leaves it without the sign.
    {.name = "ACopyThatKeptTheSign",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave},
     .meddle = copiedWithItsSign,
     .acts = {{.doing = Doing::open, .text = ""}, {.doing = Doing::save}, {.doing = Doing::open}},
     .left = {"in/doc.txt", "in/link.txt", "in/{journal}"},
     .wholeJournalLeft = true},
    // Another user's save that fails after it settled nothing leaves the
    // sign it found, so the first user's next open puts the earlier bytes
    // back: its write too large, or its journal past the limit.
    {.name = "AnotherUsersSaveThatFailsInItsWrite",
     .needsRoot = true,
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "other/link.txt");
           handToNobody(folder);
         },
     .killed = Act{.doing = Doing::killedSave, .home = "home1"},
     .acts = {{.doing = Doing::save,
               .through = "other/link.txt",
               .home = "home2",
               .asNobody = true,
               .text = std::string(4096, 'x'),
               .err = kIOErr,
               .reason = kPutBackFailed,
               .putBack = kNotPutBack,
               .fileSizeLimit = 1024},
              {.doing = Doing::open, .home = "home1", .text = kEarlier, .putBack = kPutBack}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "other/link.txt"}},
    {.name = "AnotherUsersSaveWhoseJournalPassesTheLimit",
     .needsRoot = true,
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "other/link.txt");
           handToNobody(folder);
         },
     .killed = Act{.doing = Doing::killedSave, .home = "home1"},
     .acts = {{.doing = Doing::save,
               .through = "other/link.txt",
               .home = "home2",
               .asNobody = true,
               .err = kIOErr,
               .reason = "File too large",
               .putBack = kNotPutBack,
               .fileSizeLimit = 64},
              {.doing = Doing::open, .home = "home1", .text = kEarlier, .putBack = kPutBack}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "other/link.txt"}},
    // Where the sign cannot be set, or read, the journal trusts itself and
    // goes back.
    {.name = "ASignThatCannotBeSet",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave, .without = {.attributesSet = true}},
     .acts = {{.doing = Doing::open, .text = kEarlier, .putBack = kPutBack}, {.doing = Doing::open, .text = kEarlier}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "ASignThatCannotBeRead",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave, .without = {.attributesRead = true}},
     .acts = {{.doing = Doing::open, .without = {.attributesRead = true}, .text = kEarlier, .putBack = kPutBack},
              {.doing = Doing::open, .without = {.attributesRead = true}, .text = kEarlier}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "in/link.txt"}},
    // Without attributes, nothing on the file tells of the journal: a later
    // save through another folder and home does not know of it; the next
    // open through the first name finds the file whole and keeps the journal,
    // said once, and the next save through it removes it.
    {.name = "WithoutAttributesALaterSaveThroughALinkInAnotherFolder",
     .lay = [](const fs::path& folder) { linkedAt(folder, "other/link.txt"); },
     .killed = Act{.doing = Doing::killedSave, .home = "home1", .without = {.attributesRead = true, .attributesSet = true}},
     .acts = {{.doing = Doing::save,
               .through = "other/link.txt",
               .home = "home2",
               .without = {.attributesRead = true, .attributesSet = true}},
              {.doing = Doing::open,
               .home = "home1",
               .without = {.attributesRead = true, .attributesSet = true},
               .putBack = kKept},
              {.doing = Doing::open, .home = "home1", .without = {.attributesRead = true, .attributesSet = true}},
              {.doing = Doing::save, .home = "home1", .without = {.attributesRead = true, .attributesSet = true}}},
     .left = {"in/doc.txt", "other/link.txt"}},
    // Without attributes, a save killed by a user who may write the file but
    // does not own it is put back by that user's next open.
    {.name = "WithoutAttributesASaveKilledByAUserWhoIsNotTheOwner",
     .needsRoot = true,
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           handToNobody(folder);
           ASSERT_EQ(::chown((folder / "in" / "doc.txt").c_str(), 0, 0), 0);
           withMode(folder / "in" / "doc.txt", 0666);
         },
     .killed = Act{.doing = Doing::killedSave, .asNobody = true, .without = {.attributesRead = true, .attributesSet = true}},
     .acts = {{.doing = Doing::open,
               .asNobody = true,
               .without = {.attributesRead = true, .attributesSet = true},
               .text = kEarlier,
               .putBack = kPutBack},
              {.doing = Doing::open, .asNobody = true, .without = {.attributesRead = true, .attributesSet = true}, .text = kEarlier}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "in/link.txt"}},
    // The journal's own name held (a link there), the save takes the next
    // number, which the next open finds without a sign.
    {.name = "AJournalNameHeldWhereTheSignCannotBeSet",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           journalNamesHeld(folder, "in", 1, 0);
         },
     .acts = {{.doing = Doing::save, .without = {.attributesSet = true}},
              {.doing = Doing::open, .without = {.attributesSet = true}}},
     .left = {"in/doc.txt", "in/link.txt", "in/{journal}"}},
    // Every name it finds by itself held, the save takes a fresh one the sign
    // is to name; where the sign cannot be set, it stops before the file is
    // cut.
    {.name = "AFreshJournalNameWhereTheSignCannotBeSet",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           journalNamesHeld(folder, "in", kJournalNames, 0);
         },
     .acts = {{.doing = Doing::save, .without = {.attributesSet = true}, .err = kIOErr, .reason = kFreshNameUnsigned},
              {.doing = Doing::open, .without = {.attributesSet = true}, .text = kEarlier}},
     .holds = kEarlier,
     .left = journalNamesLeft({"in/doc.txt", "in/link.txt"}, "in")},
    // The folder may not be written and every name the home gives held: the
    // journal takes a fresh name in the home, which the sign names.
    {.name = "AFreshJournalNameInTheHome",
     .needsRoot = true,
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           journalNamesHeld(folder, "home1", kJournalNames, kNobody);
           handToNobody(folder);
           withMode(folder / "in", 0555);
         },
     .acts = {{.doing = Doing::save, .home = "home1", .asNobody = true},
              {.doing = Doing::killedSave, .home = "home1", .asNobody = true},
              {.doing = Doing::open, .home = "home1", .asNobody = true, .putBack = kPutBack}},
     .left = journalNamesLeft({"in/doc.txt", "in/link.txt"}, "home1")},
    // Every name its journal may take held, beside the file by root and in
    // the home by nobody: the refusal says where, how many and whose.
    {.name = "EveryJournalNameHeld",
     .needsRoot = true,
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           journalNamesHeld(folder, "in", kJournalNames, 0);
           journalNamesHeld(folder, "home1", kJournalNames, kNobody);
         },
     .acts = {{.doing = Doing::save,
               .home = "home1",
               .without = {.attributesRead = true, .attributesSet = true},
               .err = kIOErr,
               .reason = "the 18 names its journal may take in '{folder}' and '{root}/home1' are all held, by what {saver} "
                         "and nobody made there, so nothing is written"}},
     .holds = kEarlier,
     .left = journalNamesLeft(journalNamesLeft({"in/doc.txt", "in/link.txt"}, "in"), "home1")},
    // A mode of the file's own, the sticky bit in it, is kept by a save on
    // either path and by a put back, and tells of nothing.
    {.name = "AFileOfMode1644",
     .lay = [](const fs::path& folder) { withMode(folder / "in" / "doc.txt", 01644); },
     .acts = {{.doing = Doing::open, .text = kEarlier}, {.doing = Doing::save}, {.doing = Doing::open}}},
    {.name = "AFileOfMode1644AndTwoLinks",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           withMode(folder / "in" / "doc.txt", 01644);
         },
     .acts = {{.doing = Doing::open, .text = kEarlier}, {.doing = Doing::save}, {.doing = Doing::open}},
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "AFileOfMode1644KilledInPlace",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           withMode(folder / "in" / "doc.txt", 01644);
         },
     .killed = Act{.doing = Doing::killedSave},
     .acts = {{.doing = Doing::open, .text = kEarlier, .putBack = kPutBack}, {.doing = Doing::save}},
     .left = {"in/doc.txt", "in/link.txt"}},
    {.name = "AFileOfMode1644KilledInPlaceWithoutAttributes",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           withMode(folder / "in" / "doc.txt", 01644);
         },
     .killed = Act{.doing = Doing::killedSave, .without = {.attributesRead = true, .attributesSet = true}},
     .acts = {{.doing = Doing::open, .without = {.attributesRead = true, .attributesSet = true}, .text = kEarlier, .putBack = kPutBack},
              {.doing = Doing::save, .without = {.attributesRead = true, .attributesSet = true}}},
     .left = {"in/doc.txt", "in/link.txt"}},
    // A file system that refuses the sticky bit: the save on either path
    // goes on, and a killed one is put back.
    {.name = "AFileSystemThatRefusesTheStickyBit",
     .lay = [](const fs::path& folder) { linkedAt(folder, "in/link.txt"); },
     .killed = Act{.doing = Doing::killedSave, .without = {.attributesRead = true, .attributesSet = true, .specialModeBits = true}},
     .acts = {{.doing = Doing::open,
               .without = {.attributesRead = true, .attributesSet = true, .specialModeBits = true},
               .text = kEarlier,
               .putBack = kPutBack},
              {.doing = Doing::save, .without = {.attributesRead = true, .attributesSet = true, .specialModeBits = true}}},
     .left = {"in/doc.txt", "in/link.txt"}},
    // A reader who may not write the file, beside a whole journal of its own:
    // refused, the journal telling, the file left as it is.
    {.name = "WithoutAttributesAReaderBesideItsWholeJournal",
     .needsRoot = true,
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           handToNobody(folder);
         },
     .killed = Act{.doing = Doing::killedSave, .asNobody = true, .without = {.attributesRead = true, .attributesSet = true}},
     .meddle = [](const fs::path& folder,
                  const fs::path&) { fs::permissions(folder / "in" / "doc.txt", fs::perms::owner_write, fs::perm_options::remove); },
     .acts = {{.doing = Doing::open,
               .asNobody = true,
               .without = {.attributesRead = true, .attributesSet = true},
               .text = "",
               .err = kIOErr,
               .reason = kMayNotWriteToPutBack}},
     .holds = "",
     .left = {"in/doc.txt", "in/link.txt", "in/{journal}"},
     .wholeJournalLeft = true},
    // The journal's folder may be written but not opened to flush the
    // journal's name: the save stops before the file is cut.
    {.name = "AJournalFolderThatCannotBeFlushed",
     .lay =
         [](const fs::path& folder) {
           linkedAt(folder, "in/link.txt");
           handToNobody(folder);
           withMode(folder / "in", 0300);
         },
     .acts = {{.doing = Doing::save, .asNobody = true, .err = kIOErr, .reason = kJournalFolderUnflushed}},
     .holds = kEarlier,
     .left = {"in/doc.txt", "in/link.txt"}},
};

class TrustCases : public ::testing::TestWithParam<TrustCase> {};

TEST_P(TrustCases, EachActSaysWhatItDidAndTheFileEndsWhole) {
  const TrustCase& c = GetParam();
  if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's file or act as another user";
  const TempFolder temp;
  const fs::path& folder = temp.path();
  const fs::path doc = laidDocument(folder);
  if (c.lay) c.lay(folder);
  if (IsSkipped()) return;
  struct stat laid {};
  ASSERT_EQ(::stat(doc.c_str(), &laid), 0);
  const std::string journalName = journalNameOf(doc);
  fs::path journal;
  if (c.killed) {
    expectActed(folder, *c.killed, {});
    journal = journalLeft(folder);
    ASSERT_EQ(journal, folder / c.journalIn / journalName);
  }
  if (c.meddle) {
    c.meddle(folder, journal);
    ASSERT_EQ(::stat(doc.c_str(), &laid), 0);
  }
  for (size_t k = 0; k < c.acts.size(); ++k) {
    SCOPED_TRACE("act " + std::to_string(k));
    expectActed(folder, c.acts[k], journal);
  }

  everyFolderOpened(folder);
  struct stat after {};
  ASSERT_EQ(::stat(doc.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, laid.st_uid);
  EXPECT_EQ(after.st_mode, laid.st_mode);
  fs::permissions(doc, fs::perms::owner_read, fs::perm_options::add);
  EXPECT_EQ(contents(doc), c.holds);
  std::vector<std::string> left = c.left;
  std::sort(left.begin(), left.end());
  // The journal named as the file was laid, or as the file under its name
  // is now, where a meddling made a new one.
  const std::string namedNow = journalNameOf(doc);
  const std::string& named = fs::exists(folder / c.journalIn / journalName) ? journalName : namedNow;
  EXPECT_EQ(leftIn(folder, named), left);
  for (const char* place : kPlaces)
    if (fs::exists(folder / place / named)) {
      EXPECT_EQ(fs::file_size(folder / place / named) != 0, c.wholeJournalLeft) << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrustCases, ::testing::ValuesIn(kTrustCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that keeps no sign: on a file system without attributes, or beside
// another program's attribute that leaves no room for it.
struct Unsigned {
  const char* name;
  kxhost::FileSystemWithout without;
  bool otherAttribute;
};

const std::string kOtherAttribute(3950, 'a');

// A name made for a case, kept for as long as the tests run.
const char* caseName(std::string name) {
  static std::deque<std::string> names;
  return names.emplace_back(std::move(name)).c_str();
}

// in/doc.txt, and a second link at link, kept from the sign as u says.
std::function<void(const fs::path&)> unsignedWithALink(const Unsigned& u, const char* link,
                                                       std::function<void(const fs::path&)> then = nullptr) {
  return [u, link, then](const fs::path& folder) {
    linkedAt(folder, link);
    if (u.otherAttribute && ::setxattr((folder / "in" / "doc.txt").c_str(), "user.another.program",
                                       kOtherAttribute.data(), kOtherAttribute.size(), 0) != 0)
      GTEST_SKIP() << "the file system here keeps no such attribute";
    if (then) then(folder);
  };
}

// A save killed once it cut a file that keeps no sign, then acts through
// each name, home and user: a later save that finished stays, and the
// journal is said once and removed by its user's next save; where nothing
// saved since, the earlier file comes back.
std::vector<TrustCase> unsignedCases() {
  std::vector<TrustCase> cases;
  for (const Unsigned& u : {Unsigned{"WithoutAttributes", {.attributesRead = true, .attributesSet = true}, false},
                            Unsigned{"NoRoomForTheSign", {}, true}}) {
    const auto named = [&u](const char* what) { return caseName(std::string(u.name) + what); };
    const kxhost::FileSystemWithout w = u.without;
    cases.push_back({.name = named("_KilledThenOpened"),
                     .lay = unsignedWithALink(u, "in/link.txt"),
                     .killed = Act{.doing = Doing::killedSave, .without = w},
                     .acts = {{.doing = Doing::open, .without = w, .text = kEarlier, .putBack = kPutBack},
                              {.doing = Doing::open, .without = w, .text = kEarlier}},
                     .holds = kEarlier,
                     .left = {"in/doc.txt", "in/link.txt"}});
    cases.push_back({.name = named("_ALaterSaveThroughTheOtherLink"),
                     .lay = unsignedWithALink(u, "in/link.txt"),
                     .killed = Act{.doing = Doing::killedSave, .without = w},
                     .acts = {{.doing = Doing::save, .through = "in/link.txt", .without = w, .putBack = kPutBack},
                              {.doing = Doing::open, .without = w}},
                     .left = {"in/doc.txt", "in/link.txt"}});
    cases.push_back(
        {.name = named("_ALaterSaveThroughAnotherFolderAndHome"),
         .lay = unsignedWithALink(u, "other/link.txt"),
         .killed = Act{.doing = Doing::killedSave, .home = "home1", .without = w},
         .acts = {{.doing = Doing::save, .through = "other/link.txt", .home = "home2", .without = w},
                  {.doing = Doing::open, .home = "home1", .without = w, .putBack = kKept},
                  {.doing = Doing::open, .home = "home1", .without = w},
                  {.doing = Doing::save, .home = "home1", .without = w}},
         .left = {"in/doc.txt", "other/link.txt"}});
    // Neither folder may be written: each save's journal goes to its home.
    cases.push_back({.name = named("_ALaterSaveWithAnotherHome"),
                     .lay = unsignedWithALink(u, "other/link.txt",
                                              [](const fs::path& folder) {
                                                handToNobody(folder);
                                                withMode(folder / "in", 0555);
                                                withMode(folder / "other", 0555);
                                              }),
                     .killed = Act{.doing = Doing::killedSave, .home = "home1", .asNobody = true, .without = w},
                     .journalIn = "home1",
                     .acts = {{.doing = Doing::save, .through = "other/link.txt", .home = "home2", .asNobody = true,
                               .without = w},
                              {.doing = Doing::open, .home = "home1", .asNobody = true, .without = w, .putBack = kKept},
                              {.doing = Doing::save, .home = "home1", .asNobody = true, .without = w}},
                     .left = {"in/doc.txt", "other/link.txt"}});
    cases.push_back(
        {.name = named("_ALaterSaveByAnotherUser"),
         .needsRoot = true,
         .lay = unsignedWithALink(u, "other/link.txt", [](const fs::path& folder) { handToNobody(folder); }),
         .killed = Act{.doing = Doing::killedSave, .home = "home1", .without = w},
         .acts = {{.doing = Doing::save, .through = "other/link.txt", .home = "home2", .asNobody = true, .without = w},
                  {.doing = Doing::open, .home = "home1", .without = w, .putBack = kKept},
                  {.doing = Doing::save, .home = "home1", .without = w}},
         .left = {"in/doc.txt", "other/link.txt"}});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Unsigned, TrustCases, ::testing::ValuesIn(unsignedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// What the first of two users whose saves were killed in turn is told while
// the second's sign is on the file: {journal} is its own, {other} the
// second's.
const std::string kSecondUsersSign =
    "A save of '{named}' by {second} did not finish, and this user cannot put its earlier bytes back: the journal "
    "'{other}' is not a file this user made for itself. This user's own journal of another save of it is kept in "
    "'{journal}'.";

// Two users' saves of one file killed in turn once they cut it, the second
// replacing the first's sign, then opened by each in either order: the
// second's open puts back what the first's save left, and the first's own
// earlier file comes back. In a sticky folder anyone may write (the first
// user root, the second nobody) and in a folder neither may write (nobody,
// then another user), each journal in its home.
std::vector<TrustCase> twoUsersCases() {
  struct Folder {
    const char* name;
    std::function<void(const fs::path&)> lay;
    Act first, second;
    const char* journalIn;
    std::string second_, other;
  };
  const Folder folders[] = {
      {"Sticky",
       [](const fs::path& folder) {
         linkedAt(folder, "in/link.txt");
         withMode(folder, 0755);
         withMode(folder / "in", 01777);
         withMode(folder / "in" / "doc.txt", 0666);
         handToNobody(folder / "home2");
       },
       {.doing = Doing::open, .home = "home1"},
       {.doing = Doing::open, .home = "home2", .asNobody = true},
       "in", "nobody", "{journal}-1"},
      {"NeitherMayWrite",
       [](const fs::path& folder) {
         linkedAt(folder, "in/link.txt");
         withMode(folder, 0755);
         withMode(folder / "in" / "doc.txt", 0666);
         handToNobody(folder / "home1");
         ASSERT_EQ(::chown((folder / "home2").c_str(), kAnotherUser, kAnotherUser), 0);
         withMode(folder / "in", 0555);
       },
       {.doing = Doing::open, .home = "home1", .asNobody = true},
       {.doing = Doing::open, .home = "home2", .asAnotherUser = true},
       "home1", "{another}", "{root}/home2/{journalName}"},
  };
  std::vector<TrustCase> cases;
  for (const Folder& f : folders)
    for (const bool firstOpensFirst : {true, false}) {
      Act killedFirst = f.first, killedSecond = f.second;
      killedFirst.doing = killedSecond.doing = Doing::killedSave;
      Act firstOpens = f.first, secondOpens = f.second, firstOpensAgain = f.first;
      secondOpens.text = "";
      secondOpens.putBack = kPutBack;
      firstOpensAgain.text = kEarlier;
      firstOpensAgain.putBack = kPutBack;
      std::vector<Act> acts{killedSecond};
      if (firstOpensFirst) {
        firstOpens.text = "";
        firstOpens.unsettled = true;
        std::string told = kSecondUsersSign;
        told.replace(told.find("{second}"), 8, f.second_);
        told.replace(told.find("{other}"), 7, f.other);
        firstOpens.putBack = told;
        acts.push_back(firstOpens);
      }
      acts.insert(acts.end(), {secondOpens, firstOpensAgain});
      cases.push_back({.name = caseName(std::string(f.name) + (firstOpensFirst ? "_FirstOpensFirst" : "_SecondOpensFirst")),
                       .needsRoot = true,
                       .lay = f.lay,
                       .killed = killedFirst,
                       .journalIn = f.journalIn,
                       .acts = acts,
                       .holds = kEarlier,
                       .left = {"in/doc.txt", "in/link.txt"}});
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(TwoUsers, TrustCases, ::testing::ValuesIn(twoUsersCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Something laid under a name of a save's, holding bytes where it holds any;
// what it points to goes in "kept".
struct Thing {
  const char* name;
  bool needsRoot;
  std::function<void(const fs::path& at, const std::string& bytes, const fs::path& kept)> lay;
};

void PrintTo(const Thing& t, std::ostream* os) { *os << t.name; }

void nobodysFile(const fs::path& at, const std::string& bytes, int mode) {
  writtenWith(at, bytes, mode);
  ASSERT_EQ(::chown(at.c_str(), kNobody, kNobody), 0);
}

const Thing kThings[] = {
    {"AnotherUsersFileAllMayWrite", true,
     [](const fs::path& at, const std::string& bytes, const fs::path&) { nobodysFile(at, bytes, 0666); }},
    {"AnotherUsersPrivateFile", true,
     [](const fs::path& at, const std::string& bytes, const fs::path&) { nobodysFile(at, bytes, 0600); }},
    {"AFileOfTwoLinks", false,
     [](const fs::path& at, const std::string& bytes, const fs::path& kept) {
       writtenWith(at, bytes, 0600);
       fs::create_hard_link(at, kept / "second-link");
     }},
    {"ALinkToAFile", false,
     [](const fs::path& at, const std::string& bytes, const fs::path& kept) {
       writtenWith(kept / "target", bytes, 0600);
       fs::create_symlink(kept / "target", at);
     }},
    {"ADanglingLink", false,
     [](const fs::path& at, const std::string&, const fs::path& kept) { fs::create_symlink(kept / "missing", at); }},
    {"APipe", false,
     [](const fs::path& at, const std::string&, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"AFolder", false, [](const fs::path& at, const std::string&, const fs::path&) { fs::create_directory(at); }},
};

// What lies at a path: its kind and permissions, owner and links, and what it
// holds (a file's bytes, a folder's names) or names (a link, and the bytes of
// what it names). A pipe is never opened.
struct Seen {
  mode_t mode = 0;
  uid_t owner = 0;
  nlink_t links = 0;
  std::string holds;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "mode " << std::oct << s.mode << std::dec << ", owner " << s.owner << ", links " << s.links << ", holding '"
      << s.holds << "'";
}

Seen seenAt(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {};
  Seen seen{info.st_mode, info.st_uid, info.st_nlink, ""};
  if (S_ISREG(info.st_mode)) seen.holds = contents(path);
  if (S_ISLNK(info.st_mode)) seen.holds = fs::read_symlink(path).string() + " holding " + contents(path);
  if (S_ISDIR(info.st_mode))
    for (const std::string& name : othersIn(path, {})) seen.holds += name + "\n";
  return seen;
}

// A file of this user's that others may write could hold what they put in
// it: under the journal's name it is no journal. (Under the new file's name
// it is this user's leftover, which a save removes.)
std::vector<Thing> thingsUnderTheJournalName() {
  std::vector<Thing> things(std::begin(kThings), std::end(kThings));
  things.push_back(
      {"AFileOfItsOwnOthersMayWrite", false,
       [](const fs::path& at, const std::string& bytes, const fs::path&) { writtenWith(at, bytes, 0666); }});
  return things;
}

class AThingUnderTheJournalName : public ::testing::TestWithParam<std::tuple<Thing, bool>> {};

// A killed save's whole journal, copied into the thing laid under the name of
// the journal of in/doc.txt (two links): with the sign of the killed save on
// the file, or once the file was put right and written since. The next open,
// save and open never bring those bytes into the file, nor touch the thing.
TEST_P(AThingUnderTheJournalName, IsNeverReadIntoTheFileNorTouched) {
  const auto& [thing, signedFile] = GetParam();
  if (thing.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's file";
  const TempFolder temp;
  const fs::path& folder = temp.path();
  const fs::path doc = laidDocument(folder);
  linkedAt(folder, "in/link.txt");
  const std::string journalName = journalNameOf(doc);
  expectActed(folder, {.doing = Doing::killedSave}, {});
  const fs::path journal = folder / "in" / journalName;
  ASSERT_EQ(journalLeft(folder), journal);
  const std::string whole = contents(journal);
  std::string held;
  if (signedFile) {
    fs::remove(journal);
  } else {
    expectActed(folder, {.doing = Doing::open, .text = kEarlier, .putBack = kPutBack}, journal);
    held = kHeldSince;
    std::ofstream(doc, std::ios::binary) << held;
  }
  thing.lay(journal, whole, folder / "kept");
  const Seen laid = seenAt(journal);
  const std::vector<std::string> kept = othersIn(folder / "kept", {});

  const std::string notice = signedFile ? kNotPutBack : "";
  const Act acts[] = {{.doing = Doing::open, .text = held, .putBack = notice, .unsettled = signedFile},
                      {.doing = Doing::save, .putBack = notice},
                      {.doing = Doing::open}};
  for (const Act& act : acts) expectActed(folder, act, journal);
  EXPECT_EQ(contents(doc), kLater);
  EXPECT_EQ(seenAt(journal), laid);
  EXPECT_EQ(othersIn(folder / "kept", {}), kept);
  EXPECT_EQ(leftIn(folder, journalName), (std::vector<std::string>{"in/doc.txt", "in/link.txt", "in/{journal}"}));
}

INSTANTIATE_TEST_SUITE_P(EachThing, AThingUnderTheJournalName,
                         ::testing::Combine(::testing::ValuesIn(thingsUnderTheJournalName()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Signed" : "_Unsigned");
                         });

class AThingUnderTheNewFileName : public ::testing::TestWithParam<Thing> {};

// The save of in/doc.txt (one link) meets the thing under its new file's
// name: it saves through a fresh name of its own and leaves the thing as it
// was, and nothing of its fresh name behind.
TEST_P(AThingUnderTheNewFileName, IsLeftAloneAndTheSaveTakesAFreshName) {
  const Thing& thing = GetParam();
  if (thing.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's file";
  const TempFolder temp;
  const fs::path& folder = temp.path();
  const fs::path doc = laidDocument(folder);
  withMode(doc, 0640);
  const fs::path held = folder / "in" / ".doc.txt.kxhost-new";
  thing.lay(held, "another's bytes\n", folder / "kept");
  const Seen laid = seenAt(held);
  const std::vector<std::string> kept = othersIn(folder / "kept", {});
  struct stat before {};
  ASSERT_EQ(::stat(doc.c_str(), &before), 0);

  expectActed(folder, {.doing = Doing::save}, {});
  struct stat after {};
  ASSERT_EQ(::stat(doc.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_nlink, 1u);
  EXPECT_NE(after.st_ino, before.st_ino) << "replaced through a fresh name of its own";
  EXPECT_EQ(contents(doc), kLater);
  EXPECT_EQ(seenAt(held), laid);
  EXPECT_EQ(othersIn(folder / "kept", {}), kept);
  EXPECT_EQ(leftIn(folder, journalNameOf(doc)), (std::vector<std::string>{"in/.doc.txt.kxhost-new", "in/doc.txt"}));
}

INSTANTIATE_TEST_SUITE_P(EachThing, AThingUnderTheNewFileName, ::testing::ValuesIn(kThings),
                         [](const auto& info) { return std::string(info.param.name); });

// A link at the name is refused at once, with a deadline far off.
TEST(LockedFile, NeverFollowsALink) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  fs::create_symlink(file, folder.path() / "link");
  for (const auto& [flags, kind] : {std::pair{O_RDONLY, LOCK_SH}, std::pair{O_RDWR, LOCK_EX}}) {
    kxhost::filesave::Locking locking{std::chrono::steady_clock::now() + std::chrono::minutes(1)};
    int error = 0;
    const kxhost::filesave::Descriptor held =
        kxhost::filesave::lockedFile(folder.path() / "link", flags, kind, locking, error);
    EXPECT_LT(held.fd(), 0);
    EXPECT_EQ(error, ELOOP);
  }
  EXPECT_EQ(contents(file), kEarlier);
}

// A folder removed while it is held open is still reached through the
// descriptor's own path, and is named nowhere: the name opens and locks a
// file that is no longer named, each time. The lock gives up at its deadline.
TEST(LockedFile, GivesUpAtItsDeadlineWhenTheNameNeverKeepsTheFileItGave) {
  const TempFolder folder;
  const fs::path removed = folder.path() / "removed";
  fs::create_directory(removed);
  const kxhost::filesave::Descriptor held(::open(removed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_GE(held.fd(), 0);
  fs::remove(removed);
  const fs::path name = "/proc/self/fd/" + std::to_string(held.fd()) + "/.";
  kxhost::filesave::Locking locking{std::chrono::steady_clock::now()};
  int error = 0;
  const kxhost::filesave::Descriptor got = kxhost::filesave::lockedFile(name, O_RDONLY, LOCK_SH, locking, error);
  EXPECT_LT(got.fd(), 0);
  EXPECT_EQ(error, EWOULDBLOCK);
}

// A save waits for the file's lock; meanwhile a link to another file takes
// the file's name. The save goes round again, through the link to its file,
// which it replaces; the link stays.
TEST(FileSave, ALinkPutAtTheNameWhileTheSaveWaitsIsSavedThrough) {
  const TempFolder temp;
  const fs::path& folder = temp.path();
  const fs::path doc = laidDocument(folder);
  const fs::path target = folder / "kept" / "target.txt";
  std::ofstream(target, std::ios::binary) << "the link's file\n";
  kxhost::filesave::Descriptor holder(::open(doc.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_GE(holder.fd(), 0);
  ASSERT_EQ(::flock(holder.fd(), LOCK_EX), 0);
  const kxhost::filesave::Descriptor opens(::inotify_init1(IN_CLOEXEC));
  ASSERT_GE(opens.fd(), 0);
  ASSERT_GE(::inotify_add_watch(opens.fd(), doc.c_str(), IN_OPEN), 0);

  SaveAnswer answer;
  std::thread saving([&] { answer = kxhost::saveFile(doc, [](TextOut& out) { out << kLater; }); });
  // The save has opened the file, and waits for its lock or soon will.
  pollfd opened{opens.fd(), POLLIN, 0};
  const bool seen = ::poll(&opened, 1, 60000) == 1;
  fs::create_symlink(target, folder / "in" / "link");
  fs::rename(folder / "in" / "link", doc);
  static_cast<void>(holder.close());
  saving.join();

  EXPECT_TRUE(seen) << "the save never opened the file";
  EXPECT_EQ(answer.err, kNoErr) << answer.reason;
  EXPECT_EQ(answer.warning, "");
  EXPECT_EQ(fs::read_symlink(doc), target);
  EXPECT_EQ(contents(target), kLater);
  EXPECT_EQ(othersIn(folder / "kept", {}), std::vector<std::string>{"target.txt"});
  EXPECT_EQ(leftIn(folder, ""), std::vector<std::string>{"in/doc.txt"});
}


// The journal of the save in progress, for a step to find.
fs::path journalOfTheSave;

// The file's immutable flag set or cleared: false where the system refuses.
bool madeImmutable(const fs::path& file, bool immutable) {
  const kxhost::filesave::Descriptor held(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  int flags = 0;
  if (held.fd() < 0 || ::ioctl(held.fd(), FS_IOC_GETFLAGS, &flags) != 0) return false;
  flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  return ::ioctl(held.fd(), FS_IOC_SETFLAGS, &flags) == 0;
}

void journalMadeImmutableOnceTheFileIsWritten(SaveStep step) {
  if (step == SaveStep::fileWritten && !madeImmutable(journalOfTheSave, true)) std::raise(SIGABRT);
}

// Without attributes, a save whose journal cannot be emptied once the file
// is written fails, and puts the earlier bytes back; the next open (the
// journal whole, and open to it again) finds the file whole, keeps the
// journal and says so, and the next save takes it away.
TEST(FileSave, ASaveWhoseJournalCannotBeEmptiedFailsAndPutsTheEarlierFileBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file immutable";
  const TempFolder temp;
  const fs::path& folder = temp.path();
  const fs::path doc = laidDocument(folder);
  linkedAt(folder, "in/link.txt");
  journalOfTheSave = folder / "in" / journalNameOf(doc);
  if (!madeImmutable(doc, true) || !madeImmutable(doc, false)) GTEST_SKIP() << "the file system here keeps no such flag";
  const kxhost::FileSystemWithout without{.attributesRead = true, .attributesSet = true};
  const filesavetesting::Ending saved = filesavetesting::inChild(
      [&] {
        kxhost::fileSystemWithout = without;
        kxhost::saveStepReached = journalMadeImmutableOnceTheFileIsWritten;
        return kxhost::saveFile(doc, [](TextOut& out) { out << kLater; },
                                {.readsWhole = filesavetesting::endsWithALineBreak});
      },
      {});
  EXPECT_EQ(saved.err, kIOErr);
  EXPECT_EQ(saved.reason, "its journal '" + journalOfTheSave.string() +
                              "' could not be emptied once the file was written (Operation not permitted); the earlier "
                              "file is put back");
  EXPECT_EQ(contents(doc), kEarlier);
  ASSERT_TRUE(madeImmutable(journalOfTheSave, false));
  ASSERT_NE(fs::file_size(journalOfTheSave), 0u);
  const Acted opened = actedIn(folder, {.doing = Doing::open, .without = without});
  EXPECT_EQ(opened.text, kEarlier);
  EXPECT_EQ(opened.putBack, withPaths(kKept, doc, journalOfTheSave));
  const Acted savedAgain = actedIn(folder, {.doing = Doing::save, .without = without});
  EXPECT_EQ(savedAgain.err, kNoErr) << savedAgain.reason;
  EXPECT_EQ(savedAgain.putBack, "");
  EXPECT_EQ(contents(doc), kLater);
  EXPECT_FALSE(fs::exists(journalOfTheSave));
}

// The trailer of a journal with the field at index (of the tag's fields
// after the token: device, number, birth seconds, nanoseconds, born,
// generation, generation kept, name check, trust) made value.
void tagFieldRewritten(const fs::path& journal, size_t index, uint64_t value) {
  std::string bytes = contents(journal);
  const std::string_view word = "whole, named: ";
  const size_t tagAt = bytes.rfind(word) + word.size() + 2 * 17 + 32;
  ASSERT_LT(tagAt + 17 * (index + 1), bytes.size());
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
  bytes.replace(tagAt + 17 * index + 1, 16, digits);
  writtenWith(journal, bytes, 0600);
}

uint64_t tagField(const fs::path& journal, size_t index) {
  const std::string bytes = contents(journal);
  const std::string_view word = "whole, named: ";
  const size_t tagAt = bytes.rfind(word) + word.size() + 2 * 17 + 32;
  return std::stoull(bytes.substr(tagAt + 17 * index + 1, 16), nullptr, 16);
}

struct TagCase {
  const char* name;
  kxhost::FileSystemWithout without;
  // The tag's field made to differ, if any, and which field must be kept by
  // the file system for the case to tell anything.
  std::optional<size_t> field = std::nullopt;
  std::optional<size_t> kept = std::nullopt;
  std::string putBack = "";
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

constexpr size_t kDevice = 0, kBornSeconds = 2, kBorn = 4, kGeneration = 5, kGenerationKept = 6, kNameCheck = 7;
const std::string kOfAnotherName =
    "This user's journal '{journal}', found for '{named}', was taken from a file of this number under another name, "
    "and is kept.";

const TagCase kTagCases[] = {
    {.name = "AsRecorded", .without = {.attributesRead = true, .attributesSet = true}, .putBack = kPutBack},
    {.name = "AnotherDevice",
     .without = {.attributesRead = true, .attributesSet = true},
     .field = kDevice,
     .putBack = kKeptOfTheFileBefore},
    {.name = "AnotherBirth",
     .without = {.attributesRead = true, .attributesSet = true},
     .field = kBornSeconds,
     .kept = kBorn,
     .putBack = kKeptOfTheFileBefore},
    {.name = "AnotherGeneration",
     .without = {.attributesRead = true, .attributesSet = true, .birthTimes = true},
     .field = kGeneration,
     .kept = kGenerationKept,
     .putBack = kKeptOfTheFileBefore},
    {.name = "AnotherNameSaved",
     .without = {.attributesRead = true, .attributesSet = true, .birthTimes = true, .generations = true},
     .field = kNameCheck,
     .putBack = kOfAnotherName},
};

class JournalTagOfTheFile : public ::testing::TestWithParam<TagCase> {};

// A killed save's journal of the very file at hand, its number as the file's,
// one other field of its tag rewritten: each of device, birth, generation
// and the name saved (where neither a birth nor a generation is kept) keeps
// it from going back. Saved under the name, it is the journal of the file
// the name held before: said once, kept under the name, and removed by the
// next save of it; saved under another, it stays, whole, said. As recorded,
// it goes back.
TEST_P(JournalTagOfTheFile, KeepsAJournalWhoseRecordDiffersFromGoingBack) {
  const TagCase& c = GetParam();
  const TempFolder temp;
  const fs::path& folder = temp.path();
  const fs::path doc = laidDocument(folder);
  linkedAt(folder, "in/link.txt");
  ASSERT_EQ(actedIn(folder, {.doing = Doing::killedSave, .without = c.without}).signal, SIGKILL);
  const fs::path journal = folder / "in" / journalNameOf(doc);
  ASSERT_TRUE(fs::exists(journal));
  if (c.kept && tagField(journal, *c.kept) == 0) GTEST_SKIP() << "the file system here keeps no such field";
  if (c.field) tagFieldRewritten(journal, *c.field, tagField(journal, *c.field) + 1);
  const Acted opened = actedIn(folder, {.doing = Doing::open, .without = c.without});
  EXPECT_EQ(opened.putBack, withPaths(c.putBack, doc, journal));
  EXPECT_EQ(opened.text, c.field ? "" : kEarlier);
  const bool ofTheName = c.putBack == kKeptOfTheFileBefore;
  const fs::path lies = ofTheName ? keptJournalIn(journal.parent_path(), doc) : journal;
  EXPECT_EQ(fs::exists(lies), c.field.has_value());
  if (c.field) {
    EXPECT_NE(fs::file_size(lies), 0u);
    // Never blocking a save, which takes the next name.
    const Acted saved = actedIn(folder, {.doing = Doing::save, .without = c.without});
    EXPECT_EQ(saved.err, kNoErr) << saved.reason;
    EXPECT_EQ(contents(doc), kLater);
    if (ofTheName)
      EXPECT_FALSE(fs::exists(lies));
    else
      EXPECT_NE(fs::file_size(lies), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, JournalTagOfTheFile, ::testing::ValuesIn(kTagCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A save killed by this user, then another user's save of the file killed
// once it put its own sign: the first user's next open says whose save did
// not finish and where its own journal lies, which stays until the file is
// whole without a sign; a save then writes over both, the open after it
// finds the file whole and says once that the first journal is kept, and the
// next save removes it.
TEST(FileSave, TheFirstUserOfTwoKilledSavesHearsOfItsOwnJournal) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  const TempFolder temp;
  const fs::path& folder = temp.path();
  const fs::path doc = laidDocument(folder);
  linkedAt(folder, "in/link.txt");
  handToNobody(folder);
  ASSERT_EQ(::chown(doc.c_str(), 0, 0), 0);
  withMode(doc, 0666);
  ASSERT_EQ(actedIn(folder, {.doing = Doing::killedSave}).signal, SIGKILL);
  const fs::path own = folder / "in" / journalNameOf(doc);
  ASSERT_TRUE(fs::exists(own));
  const Acted other = actedIn(folder, {.doing = Doing::killedSave, .home = "home2", .asNobody = true});
  ASSERT_EQ(other.signal, SIGKILL);
  const fs::path others = folder / "in" / (journalNameOf(doc) + "-1");
  ASSERT_TRUE(fs::exists(others));
  const std::string said =
      withPaths("A save of '{named}' by nobody did not finish, and this user cannot put its earlier bytes back: the "
                "journal '" + others.string() + "' is not a file this user made for itself. This user's own journal of "
                "another save of it is kept in '{journal}'.",
                doc, own);
  const Acted opened = actedIn(folder, {.doing = Doing::open});
  EXPECT_EQ(opened.putBack, said);
  EXPECT_TRUE(opened.unsettled);
  EXPECT_EQ(contents(own).substr(0, kEarlier.size()), kEarlier);
  const Acted saved = actedIn(folder, {.doing = Doing::save});
  EXPECT_EQ(saved.err, kNoErr) << saved.reason;
  EXPECT_EQ(saved.putBack, said);
  EXPECT_TRUE(fs::exists(own));
  const Acted after = actedIn(folder, {.doing = Doing::open});
  EXPECT_EQ(after.putBack, withPaths(kKept, doc, own));
  EXPECT_EQ(after.text, kLater);
  EXPECT_EQ(actedIn(folder, {.doing = Doing::open}).putBack, "");
  EXPECT_EQ(actedIn(folder, {.doing = Doing::save}).err, kNoErr);
  EXPECT_FALSE(fs::exists(own));
}

// The folders of the home a save in place makes for its journal are its
// user's alone, whatever its umask.
TEST(FileSave, TheJournalsFolderASaveMakesIsPrivate) {
  const TempFolder temp;
  const fs::path& folder = temp.path();
  const fs::path doc = laidDocument(folder);
  linkedAt(folder, "in/link.txt");
  handToNobody(folder);
  withMode(folder / "in", 0555);
  const fs::path home = folder / "home1" / "made" / "journals";
  const filesavetesting::Ending saved = filesavetesting::inChild(
      [&] {
        ::umask(0);
        return kxhost::saveFile(doc, [](TextOut& out) { out << kLater; }, {.asideFolder = home});
      },
      {.asNobody = true});
  EXPECT_EQ(saved.err, kNoErr) << saved.reason;
  EXPECT_EQ(contents(doc), kLater);
  for (const fs::path& made : {home.parent_path(), home}) EXPECT_EQ(fs::status(made).permissions(), fs::perms(0700)) << made;
}

// A file system that refuses the sticky bit: a save that replaces a file of
// mode 1644 gives the new one the permissions, as far as the system lets.
TEST(FileSave, AFileSystemThatRefusesTheStickyBitTakesThePermissions) {
  const TempFolder temp;
  const fs::path doc = laidDocument(temp.path());
  withMode(doc, 01644);
  const filesavetesting::Ending saved = filesavetesting::inChild(
      [&] {
        kxhost::fileSystemWithout = {.specialModeBits = true};
        return kxhost::saveFile(doc, [](TextOut& out) { out << kLater; }, {});
      },
      {});
  EXPECT_EQ(saved.err, kNoErr) << saved.reason;
  EXPECT_EQ(contents(doc), kLater);
  EXPECT_EQ(fs::status(doc).permissions(), fs::perms(0644));
}

// The new file of the save in progress, for a step to find.
fs::path newFileOfTheSave;

// Another save takes the new file for a leftover before this one holds it:
// it removes it and makes its own under the name.
void newFileTakenByAnotherSave(SaveStep step) {
  if (step != SaveStep::newFileOpened || newFileOfTheSave.empty()) return;
  fs::remove(newFileOfTheSave);
  writtenWith(newFileOfTheSave, kNewFile, 0600);
  newFileOfTheSave.clear();
}

// A save whose new file another save took between its making and its lock
// writes its own new file, never the other's, and leaves nothing behind.
TEST(FileSave, ANewFileTakenByAnotherSaveBeforeItsLockIsMadeAgain) {
  const TempFolder temp;
  const fs::path doc = laidDocument(temp.path());
  newFileOfTheSave = temp.path() / "in" / ".doc.txt.kxhost-new";
  const filesavetesting::Ending saved = filesavetesting::inChild(
      [&] {
        kxhost::saveStepReached = newFileTakenByAnotherSave;
        return kxhost::saveFile(doc, [](TextOut& out) { out << kLater; }, {});
      },
      {});
  EXPECT_EQ(saved.err, kNoErr) << saved.reason;
  EXPECT_EQ(contents(doc), kLater);
  EXPECT_EQ(othersIn(temp.path() / "in", {"doc.txt"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace savetrust
