// kxhost's saves as a person meets them: a first run lays the earlier files,
// a second one (under a file-size limit, through a link, into a folder it may
// not write) saves over them. A save that fails names the system's reason and
// the host's code, exits 1 and leaves the earlier file byte for byte with no
// file of its own beside it; one that succeeds replaces the file a link names
// and keeps its permissions.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// kxhost run in folder on script, the files it writes no larger than
// fileSizeLimit (its output goes to pipes, which the limit does not bind).
KxhostRun runKxhost(const fs::path& folder, const std::string& script, rlim_t fileSizeLimit,
                    const char* displayScale = "1") {
  std::ofstream(folder / "case.kx", std::ios::binary) << script;
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    if (::chdir(folder.c_str()) != 0 || ::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0 ||
        ::setrlimit(RLIMIT_FSIZE, &limit) != 0 || !becomeNobody())
      ::_exit(127);
    ::execl(KX_BIN_DIR "/kxhost", "kxhost", "--quiet", "--root", "home", "--display-scale", displayScale, "--script",
            "case.kx", nullptr);
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  // stderr holds a few lines at most: stdout is drained first.
  KxhostRun run;
  run.out = drained(out[0]);
  run.err = drained(err[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  fs::remove(folder / "case.kx");
  return run;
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
    {"SavedThroughALink", "rect a 0 0 10 10\nsave real/doc.svg\n",
     [](const fs::path& folder) { fs::create_symlink("real/doc.svg", folder / "doc.svg"); },
     "rect a 0 0 10 10\nrect b 20 20 10 10\nsave doc.svg\n", RLIM_INFINITY, 0, "", "real/doc.svg", false,
     [](const fs::path& folder) {
       EXPECT_EQ(fs::read_symlink(folder / "doc.svg"), "real/doc.svg");
       EXPECT_NE(fileBytes(folder / "real/doc.svg").find("s:b"), std::string::npos);
     }},
    {"PermissionsKept", "rect a 0 0 10 10\nsave doc.svg\n",
     [](const fs::path& folder) {
       fs::permissions(folder / "doc.svg", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
     },
     "rect a 0 0 10 10\nrect b 20 20 10 10\nsave doc.svg\n", RLIM_INFINITY, 0, "", "doc.svg", false,
     [](const fs::path& folder) {
       EXPECT_EQ(fs::status(folder / "doc.svg").permissions(),
                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
     }},
    {"FolderWithoutWritePermission", "rect a 0 0 10 10\nsave real/doc.svg\n",
     [](const fs::path& folder) { fs::permissions(folder / "real", fs::perms::owner_write, fs::perm_options::remove); },
     "rect a 0 0 10 10\nrect b 20 20 10 10\nsave real/doc.svg\n", RLIM_INFINITY, 1,
     "line 3: cannot write 'real/doc.svg': Permission denied ('ioEr' (I/O error))", "real/doc.svg", true,
     [](const fs::path& folder) { fs::permissions(folder / "real", fs::perms::owner_write, fs::perm_options::add); }},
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
  if (c.lay) c.lay(folder.path());
  const fs::path file = folder.path() / c.file;
  const std::string earlier = fileBytes(file);
  const std::vector<std::string> names = entriesOf(file.parent_path());
  const rlim_t limit = c.fileSizeLimit ? c.fileSizeLimit : rlim_t(fs::file_size(file) + 1);

  const KxhostRun run = runKxhost(folder.path(), c.script, limit, c.displayScale);
  if (c.check) c.check(folder.path());
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstError) << run.err;
  EXPECT_EQ(fileBytes(file) == earlier, c.kept);
  EXPECT_EQ(entriesOf(file.parent_path()), names);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedByKxhost, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
