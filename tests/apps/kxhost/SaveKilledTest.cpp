// A script's save ended half-way by a signal, as in a process that leaves
// SIGXFSZ to end it (kxhost itself ignores it, and names "File too large"):
// the earlier file stays byte for byte, and what the save had made lies beside
// it under a name that shows what it was.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "Host.h"
#include "script/ScriptRunner.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string savedBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The script run in a child under a file-size limit, SIGXFSZ as by default;
// the signal that ended it, or 0.
int signalEndingScript(kxhost::Host& host, const std::string& script, rlim_t fileSizeLimit) {
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    std::signal(SIGXFSZ, SIG_DFL);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    std::istringstream in(script);
    std::ostringstream out;
    ::_exit(kxscript::ScriptRunner(host, out).run(in) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

TEST(SaveKilled, ByThePassedFileSizeLimitKeepsTheEarlierFile) {
  const TempFolder folder;
  kxhost::Host host{{folder.path() / "home"}};
  const fs::path file = folder.path() / "doc.svg";
  std::string script = "rect a 0 0 10 10\nsave " + file.string() + "\n";
  std::istringstream first(script);
  std::ostringstream said;
  ASSERT_TRUE(kxscript::ScriptRunner(host, said).run(first)) << said.str();
  const std::string earlier = savedBytes(file);

  std::string data = "M 0 0";
  for (int i = 1; i < 6000; ++i) data += " L " + std::to_string(i) + " 0";
  EXPECT_EQ(signalEndingScript(host, "path big \"" + data + "\"\nsave " + file.string() + "\n", 256 << 10), SIGXFSZ);
  EXPECT_EQ(savedBytes(file), earlier);
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "doc.svg" || name == "home" || name.starts_with(".doc.svg.")) << name;
  }
}

}  // namespace
