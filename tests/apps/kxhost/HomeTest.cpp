// kxhost's home as other users meet it: closed to them, so none can read the
// preferences or hold a lock on them that would stall the host's saves; and
// as a killed start leaves it: the next start removes what the killed one's
// write check left, and nothing another user put under that name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/filesave/SaveTesting.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// kxhost run in folder with the home "home" on a script that does nothing,
// under the umask most users have; its exit code.
int startedAndQuit(const fs::path& folder) {
  std::ofstream(folder / "case.kx") << "echo a\n";
  const std::string command = "cd " + folder.string() + " && " KX_BIN_DIR
                              "/kxhost --quiet --no-flush --root home --script case.kx >out 2>&1";
  const mode_t umask = ::umask(022);
  const int status = std::system(command.c_str());
  ::umask(umask);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int modeOf(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names = filesavetesting::othersIn(folder, {});
  std::sort(names.begin(), names.end());
  return names;
}

TEST(KxhostHome, IsItsUsersAloneSoNoOtherUserCanOpenThePreferences) {
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms(0755));
  ASSERT_EQ(startedAndQuit(folder.path()), 0) << filesavetesting::contents(folder.path() / "out");
  const fs::path home = folder.path() / "home", preferences = home / "Preferences" / "KXHost Preferences.txt";
  EXPECT_EQ(modeOf(home), 0700);
  EXPECT_EQ(modeOf(home / "Preferences"), 0700);
  EXPECT_EQ(modeOf(preferences), 0600);
  EXPECT_EQ(modeOf(home / "User Support"), 0700);
  if (::geteuid() != 0) GTEST_SKIP() << "only root can try the preferences as another user";
  const filesavetesting::Said tried = filesavetesting::saidBy(filesavetesting::startSaying(
      [&]() -> std::vector<std::string> {
        const int fd = ::open(preferences.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return {std::strerror(errno)};
        ::close(fd);
        return {"opened"};
      },
      {.asNobody = true}));
  EXPECT_EQ(tried.fields, std::vector<std::string>{"Permission denied"});
}

// The write check of a start killed in the home and in one of its folders
// left its file; another user's file lies under that name in another folder.
TEST(KxhostHome, TheNextStartLeavesNothingOfAKilledStartsWriteCheck) {
  TempFolder folder;
  const fs::path home = folder.path() / "home";
  fs::create_directories(home / "User Support");
  fs::create_directories(home / "Plug-ins");
  std::ofstream(home / ".kxhost-write-check");
  std::ofstream(home / "User Support" / ".kxhost-write-check");
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    std::ofstream(home / "Plug-ins" / ".kxhost-write-check") << "another user's";
    handToNobody(home / "Plug-ins");
    ASSERT_EQ(::chown((home / "Plug-ins").c_str(), 0, 0), 0);
  }
  ASSERT_EQ(startedAndQuit(folder.path()), 0) << filesavetesting::contents(folder.path() / "out");
  EXPECT_EQ(namesIn(home), (std::vector<std::string>{"Plug-ins", "Preferences", "User Support"}));
  for (const std::string& name : namesIn(home / "User Support")) EXPECT_FALSE(name.starts_with(".kxhost")) << name;
  if (!asRoot) return;
  EXPECT_EQ(namesIn(home / "Plug-ins"), std::vector<std::string>{".kxhost-write-check"});
  EXPECT_EQ(filesavetesting::contents(home / "Plug-ins" / ".kxhost-write-check"), "another user's");
}

}  // namespace
