// kxhost's saves as a person meets them: a first run lays the earlier files,
// a second one saves over them. What the process adds to FileSave's cases:
// a save that fails names the system's reason and the host's code, exits 1
// and leaves the earlier file byte for byte with no file of its own beside
// it (kxhost ignores SIGXFSZ, so a file-size limit fails the line rather than
// ending the run, and SIGPIPE, so a pipe's reader that closes fails the line);
// the preferences' failure is the host's alert; a save done but not flushed is
// said where it happens and the run exits 0.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "filesave/FileSave.h"
#include "filesave/FileSaveLock.h"
#include "host/filesave/SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A path of many anchors: a document file of about a megabyte.
std::string largePathLine() {
  std::string data = "M 0 0";
  for (int i = 1; i < 6000; ++i) data += " L " + std::to_string(i) + " " + std::to_string(i % 7);
  return "path big \"" + data + "\"\n";
}

struct KxhostRun {
  int exitCode = -1;
  std::string out, err;
};

// What a pipe carries until it closes.
std::string drained(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(got));
  ::close(fd);
  return text;
}

// A kxhost started in folder on the script written there under name, the
// files it writes no larger than fileSizeLimit (its output goes to pipes,
// which the limit does not bind), as user (where the tests run as root).
struct StartedKxhost {
  pid_t pid = -1;
  int out = -1, err = -1;
  fs::path script;
};

// A run given --wait MS, as every run on a pipe, a device or a lock is, is
// ended by SIGALRM after a few waits past a start-up: a bound lost in kxhost
// fails its test at once rather than holding it for the minute it waits
// unless given one, or for ever.
unsigned secondsBound(const std::vector<std::string>& options) {
  const auto wait = std::find(options.begin(), options.end(), "--wait");
  if (wait == options.end() || wait + 1 == options.end()) return 0;
  constexpr unsigned kStartUpSeconds = 10, kWaits = 5;
  return kStartUpSeconds + unsigned((kWaits * std::stoull(*(wait + 1)) + 999) / 1000);
}

// An empty script leaves what stands at the name (a pipe) to the test.
StartedKxhost startKxhost(const fs::path& folder, const std::string& name, const std::string& script,
                          rlim_t fileSizeLimit, const char* displayScale = "1",
                          std::vector<std::string> options = {"--root", "home"}, uid_t user = kNobody) {
  if (!script.empty()) std::ofstream(folder / name, std::ios::binary) << script;
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  std::vector<std::string> words{"kxhost", "--quiet", "--display-scale", displayScale};
  words.insert(words.end(), options.begin(), options.end());
  words.insert(words.end(), {"--script", name});
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    if (::chdir(folder.c_str()) != 0 || ::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0 ||
        ::setrlimit(RLIMIT_FSIZE, &limit) != 0 || !becomeUser(user))
      ::_exit(127);
    // Kept across the exec.
    ::alarm(secondsBound(options));
    ::execv(KX_BIN_DIR "/kxhost", argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  return {child, out[0], err[0], folder / name};
}

KxhostRun finished(const StartedKxhost& started) {
  if (started.pid < 0) return {};
  // stderr holds a few lines at most: stdout is drained first.
  KxhostRun run;
  run.out = drained(started.out);
  run.err = drained(started.err);
  int status = 0;
  ::waitpid(started.pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  fs::remove(started.script);
  return run;
}

KxhostRun runKxhost(const fs::path& folder, const std::string& script, rlim_t fileSizeLimit,
                    const char* displayScale = "1", std::vector<std::string> options = {"--root", "home"},
                    uid_t user = kNobody) {
  return finished(startKxhost(folder, "case.kx", script, fileSizeLimit, displayScale, std::move(options), user));
}

// The files and folders of folder, links as themselves.
std::vector<std::string> entriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

const char* const kPreferencesFile = "home/Preferences/KXHost Preferences.txt";

struct SaveCase {
  const char* name;
  std::string before;  // the first run's script
  std::function<void(const fs::path& folder)> lay = nullptr;  // after the first run
  std::string script;
  rlim_t fileSizeLimit = RLIM_INFINITY;
  int exitCode = 0;
  std::string firstError = "";
  // The file kept byte for byte, or the one replaced, of the folder (or out).
  std::string file = "doc.svg";
  bool kept = true;
  std::function<void(const fs::path& folder)> check = nullptr;
  const char* displayScale = "1";  // the second run's
  std::string said = "";           // a line the second run prints
};

const SaveCase kSaveCases[] = {
    {"DocumentPastTheFileSizeLimit", "rect a 0 0 10 10\nsave doc.svg\n", nullptr,
     "rect a 0 0 10 10\n" + largePathLine() + "save doc.svg\n", 256 << 10, 1,
     "line 3: cannot write 'doc.svg': File too large ('ioEr' (I/O error))"},
    // The home's other files fit; the display scale written as the host starts,
    // longer than the one before, does not.
    {"PreferencesPastTheFileSizeLimit", "echo first\n", nullptr, "echo second\n", 0, 1,
     std::string("kxhost: start-up: error alert 'ioEr' (I/O error): Cannot write the preferences '") +
         kPreferencesFile + "': File too large",
     kPreferencesFile, true, nullptr, "1.2345678901234567"},
    // Written in place, the file being one of two links: the earlier bytes come back.
    {"DocumentInPlacePastTheFileSizeLimit", "rect a 0 0 10 10\nsave real/doc.svg\n",
     [](const fs::path& folder) { fs::create_hard_link(folder / "real/doc.svg", folder / "link.svg"); },
     "rect a 0 0 10 10\n" + largePathLine() + "save real/doc.svg\n", 256 << 10, 1,
     "line 3: cannot write 'real/doc.svg': File too large; the earlier file is put back ('ioEr' (I/O error))",
     "real/doc.svg"},
    // A folder that can be written but not listed cannot be flushed.
    {"DocumentSavedInAFolderItCannotList", "rect a 0 0 10 10\nsave real/doc.svg\n",
     [](const fs::path& folder) { fs::permissions(folder / "real", fs::perms::owner_read, fs::perm_options::remove); },
     "rect a 0 0 10 10\nrect b 20 20 10 10\nsave real/doc.svg\n", RLIM_INFINITY, 0, "", "real/doc.svg", false,
     [](const fs::path& folder) { fs::permissions(folder / "real", fs::perms::owner_read, fs::perm_options::add); },
     "1",
     "line 3: message alert: 'real/doc.svg' is saved, but its folder could not be flushed to the disk: Permission "
     "denied"},
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SavedByKxhost : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SavedByKxhost, KeepsOrReplacesTheFileWhole) {
  const SaveCase& c = GetParam();
  const TempFolder folder;
  fs::create_directory(folder.path() / "real");
  handToNobody(folder.path());
  const KxhostRun first = runKxhost(folder.path(), c.before, RLIM_INFINITY);
  ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
  const fs::path file = folder.path() / c.file;
  const std::string earlier = fileBytes(file);
  const std::vector<std::string> names = entriesOf(file.parent_path());
  if (c.lay) c.lay(folder.path());
  const rlim_t limit = c.fileSizeLimit ? c.fileSizeLimit : rlim_t(fs::file_size(file) + 1);

  const KxhostRun run = runKxhost(folder.path(), c.script, limit, c.displayScale);
  if (c.check) c.check(folder.path());
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstError) << run.err;
  EXPECT_EQ(fileBytes(file) == earlier, c.kept);
  EXPECT_EQ(entriesOf(file.parent_path()), names);
  EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedByKxhost, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A document whose mode carries the sticky bit for reasons of its own is
// opened and saved, alone (replaced) or as one of two links (written in
// place), without a word, and keeps its mode.
class AStickyDocument : public ::testing::TestWithParam<bool> {};

TEST_P(AStickyDocument, IsOpenedAndSavedWithoutAWordAndKeepsItsMode) {
  const bool linked = GetParam();
  const TempFolder folder;
  handToNobody(folder.path());
  ASSERT_EQ(runKxhost(folder.path(), "rect a 0 0 10 10\nsave doc.svg\n", RLIM_INFINITY).exitCode, 0);
  const fs::path doc = folder.path() / "doc.svg";
  fs::permissions(doc, fs::perms(01644));
  if (linked) fs::create_hard_link(doc, folder.path() / "link.svg");
  const KxhostRun run =
      runKxhost(folder.path(), "open doc.svg\nrect b 20 20 10 10\nsave doc.svg\nopen doc.svg\nsave doc.svg\n",
                RLIM_INFINITY);
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.find("alert"), std::string::npos) << run.out;
  EXPECT_EQ(fs::status(doc).permissions(), fs::perms(01644));
  EXPECT_EQ(fs::hard_link_count(doc), linked ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(AloneAndLinked, AStickyDocument, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OfTwoLinks" : "Alone"; });

// A link another user made in a shared folder (sticky, anyone may write it)
// to the user's own document is not followed: the save through it fails,
// saying so, an open through it is refused the same, and the document keeps
// its bytes.
TEST(KxhostInASharedFolder, ALinkAnotherUserMadeIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's link";
  const passwd* const daemon = ::getpwnam("daemon");
  ASSERT_NE(daemon, nullptr);
  const TempFolder folder;
  fs::create_directory(folder.path() / "real");
  handToNobody(folder.path());
  ASSERT_EQ(runKxhost(folder.path(), "rect a 0 0 10 10\nsave real/doc.svg\n", RLIM_INFINITY).exitCode, 0);
  const fs::path shared = folder.path() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  fs::create_symlink("../real/doc.svg", shared / "x.svg");
  ASSERT_EQ(::lchown((shared / "x.svg").c_str(), daemon->pw_uid, daemon->pw_gid), 0);
  const std::string earlier = fileBytes(folder.path() / "real/doc.svg");
  const std::string refusal =
      "'shared/x.svg' is a link in a folder anyone may write, made by another user: it is not followed";

  const KxhostRun saved = runKxhost(folder.path(), "rect a 0 0 10 10\nrect b 20 20 10 10\nsave shared/x.svg\n",
                                    RLIM_INFINITY);
  EXPECT_EQ(saved.exitCode, 1) << saved.out << saved.err;
  EXPECT_EQ(saved.err.substr(0, saved.err.find('\n')),
            "line 3: cannot write 'shared/x.svg': " + refusal + " ('ioEr' (I/O error))");
  const KxhostRun opened =
      runKxhost(folder.path(), "echo opened\n", RLIM_INFINITY, "1", {"--root", "home", "--open", "shared/x.svg"});
  EXPECT_NE(opened.exitCode, 0) << opened.out << opened.err;
  EXPECT_EQ(opened.err.substr(0, opened.err.find('\n')), "kxhost: cannot open 'shared/x.svg': " + refusal);
  EXPECT_EQ(fileBytes(folder.path() / "real/doc.svg"), earlier);
  EXPECT_EQ(entriesOf(folder.path() / "real"), std::vector<std::string>{"doc.svg"});
  EXPECT_EQ(entriesOf(shared), std::vector<std::string>{"x.svg"});
}

// Another user's file anyone may write, or pipe with a reader, at the name
// in a shared folder (sticky, anyone may write it) of a third user receives
// nothing of the document: the save fails, saying whose it is.
class KxhostPlantedInASharedFolder : public ::testing::TestWithParam<bool> {};

TEST_P(KxhostPlantedInASharedFolder, ReceivesNothingOfTheDocument) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's file";
  const bool pipe = GetParam();
  const passwd* const daemon = ::getpwnam("daemon");
  ASSERT_NE(daemon, nullptr);
  const TempFolder folder;
  handToNobody(folder.path());
  const fs::path shared = folder.path() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const fs::path planted = shared / "x.svg";
  if (pipe)
    ASSERT_EQ(::mkfifo(planted.c_str(), 0666), 0);
  else
    std::ofstream(planted, std::ios::binary) << "planted\n";
  fs::permissions(planted, fs::perms(0666));
  ASSERT_EQ(::lchown(planted.c_str(), daemon->pw_uid, daemon->pw_gid), 0);
  const kxhost::filesave::Descriptor reader(pipe ? ::open(planted.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1);

  const KxhostRun saved = runKxhost(folder.path(), "rect a 0 0 10 10\nsave shared/x.svg\n", RLIM_INFINITY, "1",
                                    {"--root", "home", "--wait", "2000"});
  EXPECT_EQ(saved.exitCode, 1) << saved.out << saved.err;
  EXPECT_EQ(saved.err.substr(0, saved.err.find('\n')),
            std::string("line 2: cannot write 'shared/x.svg': 'shared/x.svg' is a ") + (pipe ? "pipe" : "file") +
                " in a folder anyone may write, made by another user, daemon: it is neither written nor read ('ioEr' "
                "(I/O error))");
  if (pipe) {
    char got = 0;
    EXPECT_LE(::read(reader.fd(), &got, 1), 0);
  } else {
    EXPECT_EQ(fileBytes(planted), "planted\n");
  }
}

INSTANTIATE_TEST_SUITE_P(FileAndPipe, KxhostPlantedInASharedFolder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "APipeWithAReader" : "AFileAllMayWrite"; });

// A pipe of the user's own whose reader takes ten bytes of a document and
// closes fails that save, saying so (kxhost ignores SIGPIPE); the run goes on
// as after any line that fails: the script stops there, the plug-in quits,
// and the run exits 1.
TEST(KxhostSavingToAPipe, AReaderThatClosesFailsTheSaveAndTheRunGoesOn) {
  const TempFolder folder;
  ASSERT_EQ(::mkfifo((folder.path() / "pipe.svg").c_str(), 0600), 0);
  handToNobody(folder.path());
  kxhost::filesave::Descriptor reader(::open((folder.path() / "pipe.svg").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_GE(reader.fd(), 0);

  const StartedKxhost started =
      startKxhost(folder.path(), "case.kx", "rect a 0 0 10 10\n" + largePathLine() + "save doc.svg\nsave pipe.svg\n",
                  RLIM_INFINITY, "1", {"--root", "home", "--wait", "10000"});
  pollfd ready{reader.fd(), POLLIN, 0};
  ASSERT_EQ(::poll(&ready, 1, 60000), 1);
  char ten[10];
  ASSERT_EQ(::read(reader.fd(), ten, sizeof ten), ssize_t(sizeof ten));
  ASSERT_EQ(reader.close(), 0);
  const KxhostRun run = finished(started);

  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
            "line 4: cannot write 'pipe.svg': 'pipe.svg' is a pipe whose reader closed it: the document is not "
            "written whole ('ioEr' (I/O error))");
  EXPECT_EQ(std::string(ten, sizeof ten), fileBytes(folder.path() / "doc.svg").substr(0, sizeof ten)) << run.out << run.err;
  EXPECT_NE(run.out.find("quitting\nno leaked blocks\n"), std::string::npos) << run.out;
}

// --wait bounds a script's save of the document as it bounds its reads: a
// pipe whose reader never reads, and a file another program holds locked,
// fail the save at the wait, saying so, where the run's own bound (a few
// waits) would end a save that waits the minute it waits unless given one.
struct WaitedSave {
  const char* name;
  bool pipe;  // else the file, locked
  std::string firstError;
};

const WaitedSave kWaitedSaves[] = {
    {"IntoAPipeNeverRead", true,
     "line 3: cannot write 'doc.svg': 'doc.svg' is a pipe whose reader did not read the whole document within 1000 "
     "ms: the document is not written whole ('ioEr' (I/O error))"},
    {"OfAFileAnotherProgramHoldsLocked", false,
     "line 3: cannot write 'doc.svg': the file is locked by another save or program (waited 1000 ms for it); nothing "
     "is written ('ioEr' (I/O error))"},
};

void PrintTo(const WaitedSave& c, std::ostream* os) { *os << c.name; }

class KxhostSavingWithinTheWait : public ::testing::TestWithParam<WaitedSave> {};

TEST_P(KxhostSavingWithinTheWait, EndsAtTheWaitSayingWhy) {
  const WaitedSave& c = GetParam();
  const TempFolder folder;
  handToNobody(folder.path());
  const fs::path doc = folder.path() / "doc.svg";
  if (c.pipe) {
    ASSERT_EQ(::mkfifo(doc.c_str(), 0600), 0);
    ASSERT_EQ(::chown(doc.c_str(), kNobody, kNobody), 0);
  } else {
    ASSERT_EQ(runKxhost(folder.path(), "rect a 0 0 10 10\nsave doc.svg\n", RLIM_INFINITY).exitCode, 0);
  }
  const std::string earlier = c.pipe ? "" : fileBytes(doc);
  // The pipe's reader, or the other program's lock.
  const kxhost::filesave::Descriptor held(::open(doc.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_GE(held.fd(), 0);
  if (!c.pipe) {
    ASSERT_EQ(::flock(held.fd(), LOCK_EX), 0);
  }

  const KxhostRun run = runKxhost(folder.path(), "rect a 0 0 10 10\n" + largePathLine() + "save doc.svg\n",
                                  RLIM_INFINITY, "1", {"--root", "home", "--wait", "1000"});
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstError);
  if (!c.pipe) {
    EXPECT_EQ(fileBytes(doc), earlier);
  }
  EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"doc.svg", "home"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, KxhostSavingWithinTheWait, ::testing::ValuesIn(kWaitedSaves),
                         [](const auto& info) { return std::string(info.param.name); });

// A document given to --open through a pipe a writer filled is read once, as
// it opens: the check before start-up leaves the pipe's bytes to it.
TEST(KxhostOpeningAPipe, ReadsItOnceAndTheDocumentOpens) {
  const TempFolder folder;
  handToNobody(folder.path());
  ASSERT_EQ(runKxhost(folder.path(), "rect a 0 0 10 10\nsave doc.svg\n", RLIM_INFINITY).exitCode, 0);
  const std::string document = fileBytes(folder.path() / "doc.svg");
  const fs::path pipe = folder.path() / "in.svg";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(::chown(pipe.c_str(), kNobody, kNobody), 0);
  // The end the test holds keeps the bytes once their writer has gone.
  const kxhost::filesave::Descriptor keeper(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  ASSERT_GE(keeper.fd(), 0);
  {
    const kxhost::filesave::Descriptor writer(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_EQ(::write(writer.fd(), document.data(), document.size()), ssize_t(document.size()));
  }

  const KxhostRun run =
      runKxhost(folder.path(), "save again.svg\n", RLIM_INFINITY, "1",
                {"--root", "home", "--wait", "2000", "--open", "in.svg"});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("opened in.svg"), std::string::npos) << run.out;
  EXPECT_EQ(fileBytes(folder.path() / "again.svg"), document);
}

// What kxhost reads from a pipe, or a device, is bounded on the whole by
// --wait: a --script, a copy's source or an --open document that is a pipe
// nothing writes to is refused at once, one whose writer writes nothing, or a
// device that never ends, at the bound; another user's pipe at a script's
// name in a shared folder is refused as a save or an open refuses it.
struct ReadCase {
  const char* name;
  // What stands at "s.kx" or "shared/s.kx" (the script), "home/User
  // Support/p.txt" (the copy's source, a pipe or a link to a device) or
  // "z.svg" (the document).
  enum class At { script, scriptInASharedFolder, copied, copiedDevice, opened } at;
  // A writer the test holds that never writes; else nothing writes.
  bool writer;
  int exitCode;
  std::string firstError;
};

const ReadCase kReadCases[] = {
    {"AScriptPipeNothingWritesTo", ReadCase::At::script, false, 2,
     "kxhost: cannot read the script s.kx: 's.kx' is a pipe that nothing writes to: nothing is read"},
    {"AScriptPipeWhoseWriterWritesNothing", ReadCase::At::script, true, 2,
     "kxhost: cannot read the script s.kx: 's.kx' is a pipe whose writer wrote nothing for 200 ms: nothing is read"},
    {"AnotherUsersScriptPipeInASharedFolder", ReadCase::At::scriptInASharedFolder, true, 2,
     "kxhost: cannot read the script shared/s.kx: 'shared/s.kx' is a pipe in a folder anyone may write, made by "
     "another user, daemon: it is neither written nor read"},
    {"ACopyFromAPipeNothingWritesTo", ReadCase::At::copied, false, 1,
     "line 1: cannot copy 'p.txt' into 'out': 'home/User Support/p.txt' is a pipe that nothing writes to: nothing is "
     "read"},
    {"ACopyFromAPipeWhoseWriterWritesNothing", ReadCase::At::copied, true, 1,
     "line 1: cannot copy 'p.txt' into 'out': 'home/User Support/p.txt' is a pipe whose writer wrote nothing for 200 "
     "ms: nothing is read"},
    {"ACopyFromADeviceThatNeverEnds", ReadCase::At::copiedDevice, false, 1,
     "line 1: cannot copy 'p.txt' into 'out': the file is larger than 256 MiB"},
    {"ADocumentThatIsADeviceThatNeverEnds", ReadCase::At::opened, false, 2,
     "kxhost: cannot open 'z.svg': the device did not end within 200 ms: nothing is read"},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class KxhostReadingAPipeOrADevice : public ::testing::TestWithParam<ReadCase> {};

TEST_P(KxhostReadingAPipeOrADevice, EndsWithinTheWaitSayingWhatTheOtherEndDid) {
  const ReadCase& c = GetParam();
  if (c.at == ReadCase::At::scriptInASharedFolder && ::geteuid() != 0)
    GTEST_SKIP() << "only root can lay another user's pipe";
  const TempFolder folder;
  handToNobody(folder.path());
  ASSERT_EQ(runKxhost(folder.path(), "echo first\n", RLIM_INFINITY).exitCode, 0);
  fs::create_directory(folder.path() / "shared");
  fs::permissions(folder.path() / "shared", fs::perms::all | fs::perms::sticky_bit);
  const fs::path at = c.at == ReadCase::At::script                  ? fs::path("s.kx")
                      : c.at == ReadCase::At::scriptInASharedFolder ? fs::path("shared/s.kx")
                      : c.at == ReadCase::At::opened                ? fs::path("z.svg")
                                                                    : fs::path("home/User Support/p.txt");
  const fs::path made = folder.path() / at;
  if (c.at == ReadCase::At::opened || c.at == ReadCase::At::copiedDevice) {
    fs::create_symlink("/dev/zero", made);
  } else {
    ASSERT_EQ(::mkfifo(made.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(made.c_str(), 0666), 0);
    const passwd* const daemon = ::getpwnam("daemon");
    ASSERT_NE(daemon, nullptr);
    const uid_t owner = c.at == ReadCase::At::scriptInASharedFolder ? daemon->pw_uid : kNobody;
    ASSERT_EQ(::chown(made.c_str(), owner, owner), 0);
  }
  // Open to read too, so that its open never waits.
  const kxhost::filesave::Descriptor writer(c.writer ? ::open(made.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC) : -1);
  ASSERT_EQ(writer.fd() >= 0, c.writer);
  // A device is read at the speed of memory: the copy's bound on size, not
  // the wait, ends it.
  std::vector<std::string> options{"--root", "home", "--wait", c.at == ReadCase::At::copiedDevice ? "20000" : "200"};
  if (c.at == ReadCase::At::opened) options.insert(options.end(), {"--open", "z.svg"});
  const bool scripted = c.at == ReadCase::At::script || c.at == ReadCase::At::scriptInASharedFolder;

  const KxhostRun run = finished(startKxhost(folder.path(), scripted ? at.string() : "case.kx",
                                             scripted ? "" : "copy p.txt out\n", RLIM_INFINITY, "1", options));
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstError);
  EXPECT_FALSE(fs::exists(folder.path() / "out" / "p.txt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, KxhostReadingAPipeOrADevice, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A script that makes count shapes of a kind and saves them: over the file
// both runs save, several times so that the two runs' saves meet, then alone,
// for the test to compare.
std::string shapesSaved(const char* shape, int count, const char* alone) {
  std::string script;
  for (int i = 0; i < count; ++i) {
    const std::string at = std::to_string(i % 50 * 12) + " " + std::to_string(i / 50 * 12);
    script += std::string(shape) + " s" + std::to_string(i) + " " + at + " 5 4\n";
  }
  for (int save = 0; save < 8; ++save) script += "save doc.svg\n";
  return script + "save " + alone + "\n";
}

class TwoKxhostSavingOneFile : public ::testing::TestWithParam<bool> {};

// Two runs save one file at the same moment, a few rounds, as one link of two
// (written in place) or alone (replaced): it holds one of the two documents,
// whole, and both runs end well.
TEST_P(TwoKxhostSavingOneFile, LeaveOneOfTheTwoDocumentsWhole) {
  const TempFolder folder;
  handToNobody(folder.path());
  const std::string ellipses = shapesSaved("ellipse", 1200, "a.svg");
  const std::string rectangles = shapesSaved("rect", 1500, "b.svg");
  for (int round = 0; round < 3; ++round) {
    const std::vector<std::string> options{"--root", "home", "--wait", "30000"};
    const StartedKxhost runs[] = {startKxhost(folder.path(), "a.kx", ellipses, RLIM_INFINITY, "1", options),
                                  startKxhost(folder.path(), "b.kx", rectangles, RLIM_INFINITY, "1", options)};
    for (const StartedKxhost& started : runs) {
      const KxhostRun run = finished(started);
      EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    }
    const std::string saved = fileBytes(folder.path() / "doc.svg");
    EXPECT_TRUE(saved == fileBytes(folder.path() / "a.svg") || saved == fileBytes(folder.path() / "b.svg"))
        << "round " << round << ": " << saved.size() << " bytes";
    if (GetParam() && round == 0) {
      fs::create_hard_link(folder.path() / "doc.svg", folder.path() / "link.svg");
      handToNobody(folder.path());
    }
  }
  std::vector<std::string> expected{"a.svg", "b.svg", "doc.svg", "home"};
  if (GetParam()) expected.push_back("link.svg");
  EXPECT_EQ(entriesOf(folder.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, TwoKxhostSavingOneFile, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "InPlace" : "Replaced"); });

// real/doc.svg, saved by a run with a link to it in other/, then saved again
// and killed at killedAt (once it has cut the file, unless told otherwise),
// by the user the runs are (nobody, where the tests run as root) or by
// another (root): it leaves its journal and the file's sign.
void killedWithALinkInAnotherFolder(const fs::path& folder, bool byAnotherUser,
                                    kxhost::SaveStep killedAt = kxhost::SaveStep::fileEmptied,
                                    const std::function<void(const fs::path& file)>& beforeKill = nullptr) {
  fs::create_directories(folder / "real");
  fs::create_directories(folder / "other");
  handToNobody(folder);
  ASSERT_EQ(runKxhost(folder, "rect a 0 0 10 10\nsave real/doc.svg\n", RLIM_INFINITY).exitCode, 0);
  fs::create_hard_link(folder / "real/doc.svg", folder / "other/link.svg");
  handToNobody(folder);
  if (beforeKill) beforeKill(folder / "real/doc.svg");
  if (::testing::Test::IsSkipped()) return;
  const fs::path file = folder / "real/doc.svg";
  static kxhost::SaveStep killing;
  killing = killedAt;
  const filesavetesting::Ending killed = filesavetesting::inChild(
      [&] {
        kxhost::saveStepReached = [](kxhost::SaveStep step) {
          if (step == killing) std::raise(SIGKILL);
        };
        return kxhost::saveFile(file, [](kxhost::TextOut& out) { out << "never whole"; });
      },
      {.asNobody = !byAnotherUser});
  ASSERT_EQ(killed.signal, SIGKILL);
  if (killedAt == kxhost::SaveStep::fileEmptied) {
    ASSERT_EQ(fs::file_size(file), 0u);
  }
}

size_t timesSaid(const std::string& text, const std::string& said) {
  size_t times = 0;
  for (size_t at = text.find(said); at != std::string::npos; at = text.find(said, at + 1)) ++times;
  return times;
}

// A run with home saving its document b through savedThrough, which says
// said, then a run with the first home opening through openedThrough: that
// open says nothing of an unfinished save and reads the later save's file.
void savedAgainThenOpenedQuietly(const fs::path& folder, const std::string& savedThrough, const std::string& home,
                                 const std::string& said, const std::string& openedThrough) {
  const KxhostRun later =
      runKxhost(folder, "rect b 20 20 10 10\nsave " + savedThrough + "\n", RLIM_INFINITY, "1", {"--root", home});
  EXPECT_EQ(later.exitCode, 0) << later.out << later.err;
  EXPECT_NE(later.out.find(said), std::string::npos) << later.out;
  const std::string saved = fileBytes(folder / "real/doc.svg");
  EXPECT_NE(saved.find(" s:b s:"), std::string::npos);
  const KxhostRun opened =
      runKxhost(folder, "echo opened\n", RLIM_INFINITY, "1", {"--root", "home", "--open", openedThrough});
  EXPECT_EQ(opened.exitCode, 0) << opened.out << opened.err;
  EXPECT_EQ(opened.out.find("did not finish"), std::string::npos) << opened.out;
  EXPECT_EQ(fileBytes(folder / "real/doc.svg"), saved);
}

// After a save killed while it wrote the file in place, the next save through
// another name, in another folder and with another home, puts the earlier
// document back first and says so, then saves; an open through the first
// name and home then finds nothing to put back over that save.
TEST(KxhostAfterAKilledSave, TheNextSaveThroughAnyNameSettlesItAndNothingIsPutBackOverIt) {
  const TempFolder folder;
  killedWithALinkInAnotherFolder(folder.path(), false);

  savedAgainThenOpenedQuietly(folder.path(), "other/link.svg", "home2",
                              "line 2: message alert: A save of 'other/link.svg' did not finish: the file is put back "
                              "as it was before it.",
                              "real/doc.svg");
  EXPECT_EQ(entriesOf(folder.path() / "real"), std::vector<std::string>{"doc.svg"});
}

// Another user's unfinished save is not this user's to put back: the save
// says where its earlier bytes are and goes on, the file then holds its
// document whole, and that user's journal is never read into it.
TEST(KxhostAfterAKilledSave, AnotherUsersUnfinishedSaveIsSaidAndItsJournalNeverPutBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run a save as another user";
  const TempFolder folder;
  killedWithALinkInAnotherFolder(folder.path(), true);
  const std::vector<std::string> left = entriesOf(folder.path() / "real");
  ASSERT_EQ(left.size(), 2u);
  const std::string journal = (folder.path() / "real" / left[0]).string();
  const std::string journalBytes = fileBytes(journal);

  savedAgainThenOpenedQuietly(folder.path(), "real/doc.svg", "home",
                              "line 2: message alert: A save of 'real/doc.svg' by root did not finish, and this user cannot "
                              "put its earlier bytes back: the journal '" + journal +
                                  "' is not a file this user made for itself.",
                              "other/link.svg");
  EXPECT_EQ(fileBytes(journal), journalBytes);
}

// Where the document keeps no sign: beside another program's attribute that
// leaves no room for it, or on a file system without attributes (ramfs,
// where the system lets it be mounted).
enum class Unsigned { noRoomForTheSign, withoutAttributes };

void PrintTo(Unsigned u, std::ostream* os) {
  *os << (u == Unsigned::noRoomForTheSign ? "NoRoomForTheSign" : "WithoutAttributes");
}

// The case's folder, on ramfs for a file system without attributes.
class UnsignedFolder {
 public:
  explicit UnsignedFolder(Unsigned kind) : path_(temp_.path()) {
    if (kind != Unsigned::withoutAttributes) return;
    path_ = temp_.path() / "ram";
    fs::create_directory(path_);
    // Root's, for the runs to reach the folder below.
    fs::permissions(temp_.path(), fs::perms(0755));
    mounted_ = ::mount("none", path_.c_str(), "ramfs", 0, nullptr) == 0;
  }
  ~UnsignedFolder() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  UnsignedFolder(const UnsignedFolder&) = delete;
  UnsignedFolder& operator=(const UnsignedFolder&) = delete;
  // Empty where the file system could not be made.
  fs::path path() const { return mounted_ || path_ == temp_.path() ? path_ : fs::path(); }

 private:
  TempFolder temp_;
  fs::path path_;
  bool mounted_ = false;
};

void noRoomForTheSign(const fs::path& file) {
  const std::string other(3950, 'a');
  if (::setxattr(file.c_str(), "user.another.program", other.data(), other.size(), 0) != 0)
    GTEST_SKIP() << "the file system here keeps no such attribute";
}

class KxhostWithoutTheSign : public ::testing::TestWithParam<Unsigned> {
 protected:
  // real/doc.svg, of two links, saved in place by a save killed once it cut
  // the file; false where the case cannot be laid here.
  bool killed(const fs::path& folder, bool byAnotherUser = false) {
    if (folder.empty()) return false;
    killedWithALinkInAnotherFolder(folder, byAnotherUser, kxhost::SaveStep::fileEmptied,
                                   GetParam() == Unsigned::noRoomForTheSign ? noRoomForTheSign : nullptr);
    return !IsSkipped() && !HasFatalFailure();
  }
};

// A killed save, then an open through the first name: the earlier document
// comes back where the file was cut, said once.
TEST_P(KxhostWithoutTheSign, TheNextOpenPutsTheEarlierDocumentBackWhereTheFileWasCut) {
  const UnsignedFolder folder(GetParam());
  if (folder.path().empty()) GTEST_SKIP() << "the system refuses to mount ramfs here";
  const fs::path root = folder.path();
  fs::create_directories(root / "real");
  handToNobody(root);
  ASSERT_EQ(runKxhost(root, "rect a 0 0 10 10\nsave earlier.svg\n", RLIM_INFINITY).exitCode, 0);
  if (!killed(root)) return;
  const KxhostRun opened =
      runKxhost(root, "echo opened\n", RLIM_INFINITY, "1", {"--root", "home", "--open", "real/doc.svg"});
  EXPECT_EQ(opened.exitCode, 0) << opened.out << opened.err;
  EXPECT_EQ(timesSaid(opened.out, "A save of 'real/doc.svg' did not finish: the file is put back as it was before it."),
            1u)
      << opened.out;
  EXPECT_EQ(fileBytes(root / "real/doc.svg"), fileBytes(root / "earlier.svg"));
  EXPECT_EQ(entriesOf(root / "real"), std::vector<std::string>{"doc.svg"});
}

// A killed save, then a save that finishes through another link, in another
// folder, with another home, then an open through the first name: the
// finished save stays, and the journal is said once; the next save through
// that name removes it.
TEST_P(KxhostWithoutTheSign, ASaveThatFinishedSinceStaysAndTheJournalIsSaidOnce) {
  const UnsignedFolder folder(GetParam());
  if (folder.path().empty()) GTEST_SKIP() << "the system refuses to mount ramfs here";
  const fs::path root = folder.path();
  if (!killed(root)) return;
  const KxhostRun later =
      runKxhost(root, "rect b 20 20 10 10\nsave other/link.svg\n", RLIM_INFINITY, "1", {"--root", "home2"});
  EXPECT_EQ(later.exitCode, 0) << later.out << later.err;
  EXPECT_EQ(later.out.find("did not finish"), std::string::npos) << later.out;
  const std::string saved = fileBytes(root / "real/doc.svg");
  EXPECT_NE(saved.find(" s:b s:"), std::string::npos);
  const std::string kept = "is kept: the file reads whole without it, so it is not put back.";
  for (const size_t times : {1u, 0u}) {
    const KxhostRun opened =
        runKxhost(root, "echo opened\n", RLIM_INFINITY, "1", {"--root", "home", "--open", "real/doc.svg"});
    EXPECT_EQ(opened.exitCode, 0) << opened.out << opened.err;
    EXPECT_EQ(timesSaid(opened.out, kept), times) << opened.out;
    EXPECT_EQ(fileBytes(root / "real/doc.svg"), saved);
    EXPECT_EQ(entriesOf(root / "real").size(), 2u);
  }
  const KxhostRun savedAgain =
      runKxhost(root, "save real/doc.svg\n", RLIM_INFINITY, "1", {"--root", "home", "--open", "real/doc.svg"});
  EXPECT_EQ(savedAgain.exitCode, 0) << savedAgain.out << savedAgain.err;
  EXPECT_EQ(fileBytes(root / "real/doc.svg"), saved);
  EXPECT_EQ(entriesOf(root / "real"), std::vector<std::string>{"doc.svg"});
}

// A save killed by root, then one by nobody that finishes through another
// link, in another folder, with another home: root's next open through the
// first name, with a home of its own, reads nobody's document and says once
// that its journal is kept.
TEST_P(KxhostWithoutTheSign, AnotherUsersSaveThatFinishedStaysAndTheJournalIsSaidOnce) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run a save as another user";
  const UnsignedFolder folder(GetParam());
  if (folder.path().empty()) GTEST_SKIP() << "the system refuses to mount ramfs here";
  const fs::path root = folder.path();
  if (!killed(root, true)) return;
  const KxhostRun later =
      runKxhost(root, "rect b 20 20 10 10\nsave other/link.svg\n", RLIM_INFINITY, "1", {"--root", "home2"});
  EXPECT_EQ(later.exitCode, 0) << later.out << later.err;
  const std::string saved = fileBytes(root / "real/doc.svg");
  EXPECT_NE(saved.find(" s:b s:"), std::string::npos);
  const TempFolder rootsHome;
  const KxhostRun opened = runKxhost(root, "echo opened\n", RLIM_INFINITY, "1",
                                     {"--root", (rootsHome.path() / "home").string(), "--open", "real/doc.svg"}, 0);
  EXPECT_EQ(opened.exitCode, 0) << opened.out << opened.err;
  EXPECT_EQ(timesSaid(opened.out, "is kept: the file reads whole without it, so it is not put back."), 1u)
      << opened.out;
  EXPECT_EQ(fileBytes(root / "real/doc.svg"), saved);
}

INSTANTIATE_TEST_SUITE_P(Cases, KxhostWithoutTheSign,
                         ::testing::Values(Unsigned::noRoomForTheSign, Unsigned::withoutAttributes),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// An --open after another user's save of the file was killed says once that
// the save did not finish and where its earlier bytes are: beside the
// document where it reads, with the reader's refusal where it does not.
TEST(KxhostAfterAKilledSave, AnOpenSaysOnceWhatAnUnfinishedSaveLeft) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run a save as another user";
  struct Case {
    kxhost::SaveStep killedAt;
    int exitCode;
    const char* refusal;
  };
  for (const Case& c : {Case{kxhost::SaveStep::journalWritten, 0, ""},
                        Case{kxhost::SaveStep::fileEmptied, 2, "kxhost: cannot open 'real/doc.svg': "}}) {
    SCOPED_TRACE(c.exitCode);
    const TempFolder folder;
    killedWithALinkInAnotherFolder(folder.path(), true, c.killedAt);
    const KxhostRun opened =
        runKxhost(folder.path(), "echo opened\n", RLIM_INFINITY, "1", {"--root", "home", "--open", "real/doc.svg"});
    EXPECT_EQ(opened.exitCode, c.exitCode) << opened.out << opened.err;
    EXPECT_EQ(timesSaid(opened.out + opened.err, "did not finish"), 1u) << opened.out << opened.err;
    if (*c.refusal) {
      const size_t refused = opened.err.find(c.refusal);
      ASSERT_NE(refused, std::string::npos) << opened.err;
      EXPECT_NE(opened.err.find("did not finish", refused), std::string::npos) << opened.err;
    }
  }
}

}  // namespace
