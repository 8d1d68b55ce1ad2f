// A save replaces the file whole or not at all: whatever stops it (a write the
// system refuses, the bound, a signal), the earlier file stays byte for byte;
// a save that failed leaves no file of its own behind, one that was killed at
// most its new file under a name that shows what it was.
#include "FileSave.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/NobodyUser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using kxhost::SaveAnswer;
using kxhost::TextOut;

const char* const kEarlier = "the earlier file\n";
// Four chunks of TextOut's, written a kilobyte a piece.
constexpr size_t kNewBytes = 4 * TextOut::kChunkBytes;

void writeNew(TextOut& out) {
  const std::string piece(1024, 'n');
  for (size_t made = 0; made < kNewBytes; made += piece.size()) {
    out << piece;
    out.pieceEnded();
  }
}

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of the folder other than those named.
std::vector<std::string> othersIn(const fs::path& folder, const std::vector<std::string>& named) {
  std::vector<std::string> others;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(named.begin(), named.end(), name) == named.end()) others.push_back(name);
  }
  return others;
}

// How a save in a process of its own ended: its answer, or the signal that
// ended it.
struct Ending {
  int signal = 0;
  AIErr err = kNoErr;
  std::string reason;
};

// How the child a save runs in is set: its file-size limit, SIGXFSZ ignored
// or left to end it as it does by default, and, when the tests run as root,
// whom permissions do not bind, the user it runs as.
struct Child {
  rlim_t fileSizeLimit = RLIM_INFINITY;
  bool ignoreFileSizeSignal = true;
  bool asNobody = false;
};

Ending inChild(const std::function<SaveAnswer()>& save, Child setting) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {-1, kNoErr, ""};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const rlimit limit{setting.fileSizeLimit, setting.fileSizeLimit};
    std::signal(SIGXFSZ, setting.ignoreFileSizeSignal ? SIG_IGN : SIG_DFL);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    if (setting.asNobody && !becomeNobody()) ::_exit(4);
    const SaveAnswer answer = save();
    const std::string said = std::to_string(answer.err) + "\n" + answer.reason;
    const bool told = ::write(pipeEnds[1], said.data(), said.size()) == ssize_t(said.size());
    ::_exit(told ? 0 : 2);
  }
  ::close(pipeEnds[1]);
  std::string said;
  char buffer[256];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(got));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return {WTERMSIG(status), kNoErr, ""};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.find('\n') == std::string::npos) return {-1, kNoErr, ""};
  return {0, AIErr(std::stol(said.substr(0, said.find('\n')))), said.substr(said.find('\n') + 1)};
}

// A save that failed: the answer it gives, where doc.txt (holding kEarlier
// unless the case removes it) is saved.
struct Failure {
  const char* name;
  std::function<Ending(const fs::path& folder, const fs::path& file)> save;
  AIErr err;
  std::string reason;
};

SaveAnswer plainSave(const fs::path& file) { return kxhost::saveFile(file, writeNew); }

const Failure kFailures[] = {
    {"PastTheFileSizeLimit",
     [](const fs::path&, const fs::path& file) {
       return inChild([&] { return plainSave(file); }, {.fileSizeLimit = 300000});
     },
     kIOErr, "File too large"},
    {"PastTheBound",
     [](const fs::path&, const fs::path& file) {
       const SaveAnswer answer = kxhost::saveFile(file, writeNew, 300000, "the file would be too large");
       return Ending{0, answer.err, answer.reason};
     },
     kIOErr, "the file would be too large (it reached 524288 bytes, past the bound of 300000)"},
    {"InAFolderWithoutWritePermission",
     [](const fs::path& folder, const fs::path& file) {
       handToNobody(folder);
       fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
       const Ending ending = inChild([&] { return plainSave(file); }, {.asNobody = true});
       fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
       return ending;
     },
     kIOErr, "Permission denied"},
    {"OverAFileWithoutWritePermission",
     [](const fs::path& folder, const fs::path& file) {
       handToNobody(folder);
       fs::permissions(file, fs::perms::owner_read);
       return inChild([&] { return plainSave(file); }, {.asNobody = true});
     },
     kIOErr, "Permission denied"},
    {"InAMissingFolder",
     [](const fs::path& folder, const fs::path&) {
       const SaveAnswer answer = plainSave(folder / "no-such-folder" / "doc.txt");
       return Ending{0, answer.err, answer.reason};
     },
     kFileNotFoundErr, "No such file or directory"},
    {"OverAFolder",
     [](const fs::path& folder, const fs::path&) {
       const SaveAnswer answer = plainSave(folder);
       return Ending{0, answer.err, answer.reason};
     },
     kFileNotFoundErr, "Is a directory"},
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class FailedSave : public ::testing::TestWithParam<Failure> {};

TEST_P(FailedSave, KeepsTheEarlierFileAndLeavesNothing) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  const Ending ending = GetParam().save(folder.path(), file);
  EXPECT_EQ(ending.signal, 0);
  EXPECT_EQ(ending.err, GetParam().err);
  EXPECT_EQ(ending.reason, GetParam().reason);
  EXPECT_EQ(contents(file), kEarlier);
  EXPECT_EQ(othersIn(folder.path(), {"doc.txt"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSave, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A save ended half-way by a signal: the earlier file stays whole, and what
// the save had made is named after it.
struct Killing {
  const char* name;
  std::function<Ending(const fs::path& file)> save;
  int signal;
};

const Killing kKillings[] = {
    {"ByThePassedFileSizeLimit",
     [](const fs::path& file) {
       return inChild([&] { return plainSave(file); }, {.fileSizeLimit = 300000, .ignoreFileSizeSignal = false});
     },
     SIGXFSZ},
    {"ByAKill",
     [](const fs::path& file) {
       return inChild(
           [&] {
             return kxhost::saveFile(file, [](TextOut& out) {
               writeNew(out);
               std::raise(SIGKILL);
             });
           },
           {.ignoreFileSizeSignal = false});
     },
     SIGKILL},
};

void PrintTo(const Killing& k, std::ostream* os) { *os << k.name; }

class KilledSave : public ::testing::TestWithParam<Killing> {};

TEST_P(KilledSave, KeepsTheEarlierFile) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  EXPECT_EQ(GetParam().save(file).signal, GetParam().signal);
  EXPECT_EQ(contents(file), kEarlier);
  for (const std::string& left : othersIn(folder.path(), {"doc.txt"})) EXPECT_TRUE(left.starts_with(".doc.txt.")) << left;
}

INSTANTIATE_TEST_SUITE_P(Cases, KilledSave, ::testing::ValuesIn(kKillings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileSave, ReplacesTheFileKeepingItsPermissions) {
  const TempFolder folder;
  const fs::path file = folder.path() / "doc.txt";
  std::ofstream(file, std::ios::binary) << kEarlier;
  const fs::perms unusual = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
  fs::permissions(file, unusual);
  ASSERT_EQ(plainSave(file), kNoErr);
  EXPECT_EQ(contents(file), std::string(kNewBytes, 'n'));
  EXPECT_EQ(fs::status(file).permissions(), unusual);
  EXPECT_EQ(othersIn(folder.path(), {"doc.txt"}), std::vector<std::string>{});
}

TEST(FileSave, ANewFileGetsWhatAPlainOpenGives) {
  const TempFolder folder;
  const mode_t mask = ::umask(022);
  const SaveAnswer answer = plainSave(folder.path() / "new.txt");
  ::umask(mask);
  ASSERT_EQ(answer, kNoErr);
  EXPECT_EQ(fs::status(folder.path() / "new.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// Through a chain of links, relative and absolute: the links stay, the file
// they name in the end is replaced.
TEST(FileSave, ALinkIsSavedThroughToItsFile) {
  const TempFolder folder;
  fs::create_directory(folder.path() / "real");
  const fs::path target = folder.path() / "real" / "doc.txt";
  std::ofstream(target, std::ios::binary) << kEarlier;
  fs::create_symlink("real/doc.txt", folder.path() / "near");
  fs::create_symlink(folder.path() / "near", folder.path() / "far");
  ASSERT_EQ(plainSave(folder.path() / "far"), kNoErr);
  EXPECT_EQ(fs::read_symlink(folder.path() / "far"), folder.path() / "near");
  EXPECT_EQ(fs::read_symlink(folder.path() / "near"), "real/doc.txt");
  EXPECT_EQ(contents(target), std::string(kNewBytes, 'n'));
  EXPECT_EQ(othersIn(folder.path() / "real", {"doc.txt"}), std::vector<std::string>{});
}

TEST(FileSave, ALinkToItselfIsRefused) {
  const TempFolder folder;
  fs::create_symlink("loop", folder.path() / "loop");
  const SaveAnswer answer = plainSave(folder.path() / "loop");
  EXPECT_EQ(answer.err, kIOErr);
  EXPECT_EQ(answer.reason, std::strerror(ELOOP));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "loop"));
}

// A device cannot be replaced: it is written as it is, its failure answered.
TEST(FileSave, ADeviceIsWrittenInPlace) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no such device here";
  const SaveAnswer answer = plainSave("/dev/full");
  EXPECT_EQ(answer.err, kIOErr);
  EXPECT_EQ(answer.reason, "No space left on device");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
