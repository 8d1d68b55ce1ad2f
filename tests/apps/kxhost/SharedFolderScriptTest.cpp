// A script's save or open of another user's file or pipe in a shared folder
// (sticky, anyone may write it), which its owner opens to all (0444, then
// 0666) once the name has been looked at, is judged on what was opened: the
// line fails, saying whose it is, and the file, or the pipe's other end, is
// neither written nor read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Host.h"
#include "UserName.h"
#include "filesave/FileSaveLock.h"
#include "host/filesave/SaveTesting.h"
#include "script/ScriptRunner.h"
#include "support/NobodyUser.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kFolderOwner = kNobody - 1;
constexpr uid_t kFileOwner = kNobody - 2;
const std::string kPlanted = "planted\n";

struct ChangedCase {
  const char* name;
  bool pipe;
  bool save;
};

const ChangedCase kChangedCases[] = {
    {"FileSaved", false, true},
    {"FileOpened", false, false},
    {"PipeSaved", true, true},
    {"PipeOpened", true, false},
};

void PrintTo(const ChangedCase& c, std::ostream* os) { *os << c.name; }

class AScriptInASharedFolder : public ::testing::TestWithParam<ChangedCase> {};

TEST_P(AScriptInASharedFolder, IsRefusedWhatWasOpenedWhateverTheNameLookedLike) {
  const ChangedCase& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "only root can lay another user's file";
  const TempFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  const fs::path home = folder.path() / "home";
  fs::create_directory(home);
  handToNobody(home);
  const fs::path shared = filesavetesting::sharedFolderIn(folder.path(), kFolderOwner, 01777);
  ASSERT_FALSE(shared.empty());
  const fs::path file = shared / "x.svg";
  if (c.pipe)
    ASSERT_EQ(::mkfifo(file.c_str(), 0444), 0);
  else
    std::ofstream(file, std::ios::binary) << kPlanted;
  ASSERT_EQ(::chown(file.c_str(), kFileOwner, kFileOwner), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  // A reader for the save; for the open, a writer that wrote, open to read
  // too so that it never waits.
  const kxhost::filesave::Descriptor otherEnd(
      !c.pipe ? -1 : ::open(file.c_str(), (c.save ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_CLOEXEC));
  ASSERT_EQ(otherEnd.fd() >= 0, c.pipe);
  if (c.pipe && !c.save) {
    ASSERT_EQ(::write(otherEnd.fd(), kPlanted.data(), kPlanted.size()), ssize_t(kPlanted.size()));
  }
  const std::string script = c.save ? "rect a 0 0 10 10\nsave " + file.string() + "\n" : "open " + file.string() + "\n";

  bool changed = false;
  const filesavetesting::Said said = filesavetesting::saidWithTheNameChanged(
      [&] {
        kxhost::Host host{testHostOptions({.root = home, .wait = std::chrono::milliseconds(200)})};
        std::ostringstream output;
        std::istringstream in(script);
        const bool ran = kxscript::ScriptRunner(host, output).run(in);
        return std::vector<std::string>{ran ? "ran" : "failed", output.str()};
      },
      {.asNobody = true, .alarmSeconds = 20}, [&] { changed = ::chmod(file.c_str(), 0666) == 0; });

  EXPECT_TRUE(changed);
  ASSERT_EQ(said.signal, 0);
  ASSERT_EQ(said.fields.size(), 2u);
  EXPECT_EQ(said.fields[0], "failed");
  const std::string refusal = std::string(c.save ? "cannot write '" : "cannot open '") + file.string() + "': '" +
                              file.string() + "' is a " + (c.pipe ? "pipe" : "file") +
                              " in a folder anyone may write, made by another user, " + kxhost::userName(kFileOwner) +
                              ": it is neither written nor read";
  EXPECT_NE(said.fields[1].find(refusal), std::string::npos) << said.fields[1];
  if (c.pipe) {
    char got[64];
    const ssize_t left = ::read(otherEnd.fd(), got, sizeof got);
    EXPECT_EQ(std::string(got, size_t(std::max<ssize_t>(left, 0))), c.save ? std::string() : kPlanted);
  } else {
    EXPECT_EQ(filesavetesting::contents(file), kPlanted);
  }
  EXPECT_EQ(filesavetesting::othersIn(shared, {"x.svg"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, AScriptInASharedFolder, ::testing::ValuesIn(kChangedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
