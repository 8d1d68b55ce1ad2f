// What the tests of saves share: a file's bytes, what else a folder holds,
// and a save run in a process of its own, as a user's other program or a
// killed save would be.
#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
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
#include "support/NobodyUser.h"

namespace filesavetesting {

namespace fs = std::filesystem;
using kxhost::SaveAnswer;

inline std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of the folder other than those named.
inline std::vector<std::string> othersIn(const fs::path& folder, const std::vector<std::string>& named) {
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
  std::string warning;
};

// How the child a save runs in is set: its file-size limit, SIGXFSZ ignored
// or left to end it as it does by default, and, when the tests run as root,
// whom permissions do not bind, the user it runs as.
struct Child {
  rlim_t fileSizeLimit = RLIM_INFINITY;
  bool ignoreFileSizeSignal = true;
  bool asNobody = false;
};

// A save started in a child, running on while the test goes on.
struct RunningChild {
  pid_t pid = -1;
  int said = -1;
};

inline RunningChild startInChild(const std::function<SaveAnswer()>& save, Child setting) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const rlimit limit{setting.fileSizeLimit, setting.fileSizeLimit};
    std::signal(SIGXFSZ, setting.ignoreFileSizeSignal ? SIG_IGN : SIG_DFL);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    if (setting.asNobody && !becomeNobody()) ::_exit(4);
    const SaveAnswer answer = save();
    const std::string said = std::to_string(answer.err) + "\n" + answer.reason + "\n" + answer.warning;
    const bool told = ::write(pipeEnds[1], said.data(), said.size()) == ssize_t(said.size());
    ::_exit(told ? 0 : 2);
  }
  ::close(pipeEnds[1]);
  return {child, pipeEnds[0]};
}

// How the child ended, once it has.
inline Ending endOf(RunningChild child) {
  if (child.pid < 0) return {-1, kNoErr, "", ""};
  std::string said;
  char buffer[256];
  for (ssize_t got; (got = ::read(child.said, buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(got));
  ::close(child.said);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  if (WIFSIGNALED(status)) return {WTERMSIG(status), kNoErr, "", ""};
  const size_t first = said.find('\n');
  const size_t second = first == std::string::npos ? first : said.find('\n', first + 1);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || second == std::string::npos) return {-1, kNoErr, "", ""};
  return {0, AIErr(std::stol(said.substr(0, first))), said.substr(first + 1, second - first - 1),
          said.substr(second + 1)};
}

inline Ending inChild(const std::function<SaveAnswer()>& save, Child setting) {
  return endOf(startInChild(save, setting));
}

}  // namespace filesavetesting
